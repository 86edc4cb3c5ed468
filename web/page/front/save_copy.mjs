// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's "save the drawing" and "copy the values": a dialog of the
// app layer's save choices (web_front_end's saveChoices) whose pick is
// downloaded as the figure's file (web_figure_file), and plain text put on
// the clipboard.
import { dialogShell } from "./dialogs.mjs";
import { $, px } from "./dom.mjs";
import { state } from "./state.mjs";

export function copyText(text) {
  if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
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
