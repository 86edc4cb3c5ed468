// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's "save the drawing" and "copy the values": a dialog of the
// app layer's save choices (web_front_end's saveChoices) whose pick is
// downloaded as the figure's file (web_figure_file), and plain text put on
// the clipboard, confirmed by a short line; where the browser gives the
// page no clipboard (not a secure context: a page over plain HTTP) or
// refuses it, a box holds the text, selected, for the user to copy.
import { callJson } from "./calls.mjs";
import { dialogShell } from "./dialogs.mjs";
import { $, px } from "./dom.mjs";
import { state } from "./state.mjs";

const kCopiedShownFor = 2500; // ms

export function copyText(text) {
  const texts = callJson("web_page_texts");
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(text).then(() => confirmCopied(texts.valuesCopied),
      () => copyByHand(text, texts.copyByHand));
  } else copyByHand(text, texts.copyByHand);
}
// The confirmation: a line over the page for a moment, read out as a status.
function confirmCopied(line) {
  const note = document.getElementById("copied") || $("div", { id: "copied", role: "status" }, document.body);
  note.textContent = line;
  clearTimeout(note.hideTimer);
  note.hideTimer = setTimeout(() => note.remove(), kCopiedShownFor);
}
// The box of the text, selected, titled with the copy command's caption.
function copyByHand(text, line) {
  const item = state.form.menu.find((m) => m.name === "CopyValues");
  const { d, client } = dialogShell(item ? item.caption : "", 440, 200);
  d.classList.add("copy-box");
  d.id = "copy-box";
  client.style.width = client.style.height = "";
  const p = $("p", { id: "copy-box-text", text: line, style: { margin: "0" } }, client);
  d.setAttribute("aria-describedby", p.id);
  const box = $("textarea", { readonly: "", spellcheck: "false", "aria-labelledby": p.id }, client);
  box.value = text;
  const ok = $("button", { type: "button", class: "ok", text: "OK" }, client);
  ok.addEventListener("click", () => d.close());
  d.showModal();
  box.focus();
  box.select();
}

function download(name, type, bytes) {
  const a = $("a", { download: name, href: URL.createObjectURL(new Blob([bytes], { type })) }, document.body);
  a.click();
  setTimeout(() => { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
}
// The figure's file: SVG, or PNG at `factor` times the size.
export function figureFile(svg, factor) {
  const M = state.M;
  const address = M.ccall("web_figure_file", "number", ["number", "number"], [svg ? 1 : 0, factor]);
  const size = M.ccall("web_result_size", "number", [], []);
  return M.HEAPU8.slice(address, address + size);
}
export function saveDrawing(name) {
  const frontEnd = state.frontEnd;
  const { d, client } = dialogShell(frontEnd.saveTitle, 260, 44);
  frontEnd.saveChoices.forEach((choice, i) => {
    const b = $("button", { type: "button", text: choice.label, title: choice.caption, class: "choice" }, client);
    b.style.left = px(8 + i * 62);
    b.addEventListener("click", () => {
      download(name + choice.extension, choice.type, figureFile(choice.svg, choice.scale));
      d.close();
    });
  });
  d.showModal();
}
