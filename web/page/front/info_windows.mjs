// SPDX-License-Identifier: GPL-3.0-or-later
// The information windows, Description and About, built from the module's
// form of them (web_info_form): the banner, the Description's rich text as
// runs (sub- and superscripts as <sub>/<sup>), the About notice, the link,
// the labels and OK.
import { callJson, rgba } from "./calls.mjs";
import { dialogShell } from "./dialogs.mjs";
import { $, px } from "./dom.mjs";
import { state } from "./state.mjs";
import { drawStatic } from "./static_text.mjs";

export function showInfo(about) {
  const info = callJson("web_info_form", about);
  const f = info.form;
  const { d, client } = dialogShell(f.caption, f.width, f.height);
  d.id = about ? "about" : "description";
  let okButton = null;
  for (const c of f.controls) {
    let e;
    if (c.kind === "picture") {
      e = $("canvas", { role: "img", "aria-label": c.accessibleName }, client);
      e.width = c.width;
      e.height = c.height;
      const address = state.M.ccall("web_banner", "number", [], []);
      if (address) e.getContext("2d").putImageData(rgba(address, c.width, c.height), 0, 0);
    } else if (c.kind === "richtext") {
      e = $("div", { class: "richtext", role: "document", tabindex: "0", "aria-label": c.accessibleName }, client);
      writeRuns(e, info.text);
    } else if (c.kind === "button") {
      e = $("button", { type: "button", class: "ok", text: c.caption, "aria-label": c.accessibleName || c.caption }, client);
      e.addEventListener("click", () => d.close());
      okButton = e;
    } else if (c.kind === "link") {
      e = $("a", { href: info.linkTarget || "#", target: "_blank", rel: "noopener", text: c.caption, class: "link" }, client);
      e.style.font = cssFont(c.font);
      e.style.color = c.font.color;
    } else if (c.kind === "memo") {
      // The About window's notice: its lines in a read-only box that wraps
      // them, as the native window's.
      e = $("textarea", { class: "notice", readonly: "", spellcheck: "false" }, client);
      e.value = c.caption;
      e.style.font = cssFont(c.font);
      if (c.background) e.style.background = c.background;
    } else if (c.kind === "note") {
      e = $("div", { class: "note", text: c.caption }, client);
      e.style.font = cssFont(c.font);
      e.style.color = c.font.color;
    } else {
      e = $("div", { class: "static" }, client);
      const entry = { control: c, text: c.caption, element: e };
      entry.canvas = $("canvas", { "aria-hidden": "true" }, e);
      entry.label = $("span", { class: "sr" }, e);
      drawStatic(entry);
    }
    if (c.accessibleName && !e.getAttribute("aria-label") && c.kind !== "static") e.setAttribute("aria-label", c.accessibleName);
    Object.assign(e.style, { position: "absolute", left: px(c.left), top: px(c.top) });
    if (c.kind !== "static") Object.assign(e.style, { width: px(c.width), height: px(c.height) });
  }
  d.showModal();
  if (okButton) okButton.focus();
}
function cssFont(font) {
  return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${-font.height > 0 ? -font.height : font.cell}px "${font.family}"`;
}
// The Description's runs: sub- and superscripts as <sub>/<sup> (which
// assistive technology reads as such) at the run's own size and offset.
function writeRuns(box, paragraphs) {
  for (const runs of paragraphs) {
    const p = $("p", {}, box);
    if (!runs.length) p.appendChild(document.createElement("br"));
    for (const r of runs) {
      const tag = r.offset > 0 ? "sup" : r.offset < 0 ? "sub" : "span";
      const s = $(tag, { text: r.text }, p);
      s.style.font = cssFont(r.font);
      s.style.color = r.font.color;
      if (r.font.underline) s.style.textDecoration = "underline";
      if (r.offset) s.style.verticalAlign = px(r.offset);
    }
  }
}
