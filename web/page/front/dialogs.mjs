// SPDX-License-Identifier: GPL-3.0-or-later
// Modal windows over the page: the shell every dialog is built in (a caption
// and a client area of a fixed size, shown at the window's factor, removed
// once closed) and the message box (one line of text and OK), titled with
// the form's message title or, for an error, the program's name. On a small
// screen the page's style lays a dialog's contents out in the flow.
import { dialogFactor } from "./arrange.mjs";
import { $, px } from "./dom.mjs";
import { state } from "./state.mjs";

// `factor`: the dialog's size, times its own (the window's factor by default).
export function dialogShell(title, width, height, factor = dialogFactor(width, height)) {
  const d = $("dialog", { class: "win", "aria-label": title }, document.body);
  const cap = $("div", { class: "caption", text: title }, d);
  cap.setAttribute("aria-hidden", "true");
  const client = $("div", { class: "client" }, d);
  client.style.width = px(width);
  client.style.height = px(height);
  if (factor !== 1) d.style.transform = `scale(${factor})`;
  d.dataset.factor = String(factor);
  d.addEventListener("close", () => d.remove());
  return { d, client, factor };
}
export function showMessage(text, title = state.form.messageTitle) {
  const { d, client } = dialogShell(title, Math.max(260, Math.min(520, text.length * 7 + 80)), 96);
  d.setAttribute("role", "alertdialog");
  d.id = "message";
  const p = $("p", { class: "message-text", text }, client);
  p.id = "message-text";
  d.setAttribute("aria-describedby", "message-text");
  const ok = $("button", { type: "button", class: "ok", text: "OK" }, client);
  ok.addEventListener("click", () => d.close());
  d.showModal();
  ok.focus();
}
