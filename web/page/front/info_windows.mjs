// SPDX-License-Identifier: GPL-3.0-or-later
// The information windows, Description and About, built from the module's
// form of them (web_info_form): the banner, the Description's rich text as
// runs (sub- and superscripts as <sub>/<sup>), the About notice, the link,
// the labels and OK. They open at the window's factor; on a small screen
// they fill it, their text wrapped and scrolled (the page's style), written
// at kInfoTextZoom times its size.
import { callJson, rgba } from "./calls.mjs";
import { dialogShell } from "./dialogs.mjs";
import { $, px } from "./dom.mjs";
import { state } from "./state.mjs";
import { drawStatic } from "./static_text.mjs";

const kInfoTextZoom = 1.25;

export function showInfo(about) {
  const info = callJson("web_info_form", about);
  const f = info.form;
  const { d, client, factor } = dialogShell(f.caption, f.width, f.height);
  d.id = about ? "about" : "description";
  d.classList.add("info");
  // The texts' own size on a small screen; the window's factor otherwise
  // scales the whole dialog, and its labels are written at that scale.
  const text = state.layout === "window" ? 1 : kInfoTextZoom;
  const cssFont = (font) => fontOf(font, text);
  let okButton = null;
  // On a small screen, in the order they are read there: the labels, the
  // text, the link and the notes, OK.
  const rank = { static: 0, picture: 1, richtext: 2, memo: 2, link: 3, note: 3, button: 4 };
  const shown = text === 1 ? f.controls : [...f.controls].sort((a, b) => (rank[a.kind] ?? 0) - (rank[b.kind] ?? 0));
  for (const c of shown) {
    let e;
    if (c.kind === "picture") {
      e = $("canvas", { role: "img", "aria-label": c.accessibleName }, client);
      e.width = c.width;
      e.height = c.height;
      const address = state.M.ccall("web_banner", "number", [], []);
      if (address) e.getContext("2d").putImageData(rgba(address, c.width, c.height), 0, 0);
    } else if (c.kind === "richtext") {
      e = $("div", { class: "richtext", role: "document", tabindex: "0", "aria-label": c.accessibleName }, client);
      writeRuns(e, info.text, cssFont, text);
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
      const entry = { control: c, text: c.caption, element: e, scale: devicePixelRatio * factor * text };
      entry.canvas = $("canvas", { "aria-hidden": "true" }, e);
      entry.label = $("span", { class: "sr" }, e);
      drawStatic(entry);
      if (text !== 1) {
        for (const k of ["width", "height"]) entry.canvas.style[k] = px(parseFloat(entry.canvas.style[k]) * text);
      }
    }
    if (c.accessibleName && !e.getAttribute("aria-label") && c.kind !== "static") e.setAttribute("aria-label", c.accessibleName);
    Object.assign(e.style, { position: "absolute", left: px(c.left), top: px(c.top) });
    if (c.kind !== "static") Object.assign(e.style, { width: px(c.width), height: px(c.height) });
  }
  d.showModal();
  if (okButton) okButton.focus();
}
// A font record as CSS, `zoom` times its size.
function fontOf(font, zoom) {
  const size = (-font.height > 0 ? -font.height : font.cell) * zoom;
  return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${size}px "${font.family}"`;
}
// The Description's runs: sub- and superscripts as <sub>/<sup> (which
// assistive technology reads as such) at the run's own size and offset.
function writeRuns(box, paragraphs, cssFont, zoom) {
  for (const runs of paragraphs) {
    const p = $("p", {}, box);
    if (!runs.length) p.appendChild(document.createElement("br"));
    for (const r of runs) {
      const tag = r.offset > 0 ? "sup" : r.offset < 0 ? "sub" : "span";
      const s = $(tag, { text: r.text }, p);
      s.style.font = cssFont(r.font);
      s.style.color = r.font.color;
      if (r.font.underline) s.style.textDecoration = "underline";
      if (r.offset) s.style.verticalAlign = px(r.offset * zoom);
    }
  }
}
