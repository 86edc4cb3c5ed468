// SPDX-License-Identifier: GPL-3.0-or-later
// Modal windows over the page: the shell every dialog is built in (a caption
// and a client area of a fixed size, removed once closed) and the message
// box (one line of text and OK), titled with the form's message title or,
// for an error, the program's name.
import { $, px } from "./dom.mjs";
import { state } from "./state.mjs";

export function dialogShell(title, width, height) {
  const d = $("dialog", { class: "win", "aria-label": title }, document.body);
  const cap = $("div", { class: "caption", text: title }, d);
  cap.setAttribute("aria-hidden", "true");
  const client = $("div", { class: "client" }, d);
  client.style.width = px(width);
  client.style.height = px(height);
  d.addEventListener("close", () => d.remove());
  return { d, client };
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
