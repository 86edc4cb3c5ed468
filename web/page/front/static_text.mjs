// SPDX-License-Identifier: GPL-3.0-or-later
// The static texts (labels), drawn by the core's text engine as the
// drawings draw text: on a canvas, at the window's scale (or the label's own
// in the phone arrangement, or the information window's), on the colour of
// a drawing area they lie on, and placed after the label they follow.
import { ptr, rgba } from "./calls.mjs";
import { px } from "./dom.mjs";
import { arrangeLabels } from "./arrange.mjs";
import { controls, scaleOf, state } from "./state.mjs";

function fontStyle(font) {
  return (font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0);
}
// `text` in a form's font record on `background` ("#rrggbb"), as RGBA.
export function textBitmap(text, font, background) {
  const address = ptr("web_text", text, font.name, font.height, fontStyle(font),
    parseInt(font.color.slice(1), 16), parseInt(background.slice(1), 16));
  const w = state.M.ccall("web_result_width", "number", [], []);
  const h = state.M.ccall("web_result_height", "number", [], []);
  return { data: rgba(address, w, h), w, h };
}
export function drawStatic(entry) {
  const c = entry.control;
  const bg = c.background || entry.under || "#f0f0f0";
  const t = entry.text;
  const canvas = entry.canvas;
  if (!t) {
    canvas.width = 1;
    canvas.height = 1;
    canvas.style.width = px(0);
    return;
  }
  const scale = entry.scale ?? scaleOf(c.name);
  const b = textBitmap(t, c.font, bg);
  // On a scaled window the text is written again at the scaled size, so it
  // stays crisp; its place and size are those of the window's own text.
  let shown = b;
  if (scale !== 1) shown = textBitmap(t, { ...c.font, height: Math.round(c.font.height * scale) }, bg);
  canvas.width = shown.w;
  canvas.height = shown.h;
  canvas.style.width = px(scale !== 1 ? shown.w / scale : b.w);
  canvas.style.height = px(scale !== 1 ? shown.h / scale : b.h);
  canvas.getContext("2d").putImageData(shown.data, 0, 0);
  entry.element.style.width = px(Math.max(c.width, b.w));
  entry.width = b.w;
  entry.label.textContent = t;
}

// A label lying on a drawing area shows the drawing around its letters,
// as the window's labels do (they have no background of their own): its
// text is written on the area's colour at the label's corner.
export function colourUnder(c) {
  for (const o of state.form.controls) {
    if (o.kind !== "image" || !o.visible) continue;
    const x = c.left - o.left, y = c.top - o.top;
    if (x < 0 || y < 0 || x >= o.width || y >= o.height) continue;
    const rgb = state.M.ccall("web_picture_pixel", "number", ["string", "number", "number"], [o.name, x, y]);
    if (rgb >= 0) return "#" + rgb.toString(16).padStart(6, "0");
  }
  return null;
}

// A label that follows another's text is placed where that text ends as
// it is shown: on a scaled window the lead is written at the scaled size,
// whose width is not exactly the scale times the window's own.
// Each label's place in window coordinates is kept as its `left`; the phone
// arrangement places the labels from it.
export function placeFollowers() {
  for (const c of state.form.controls) {
    if (!c.followsControl) continue;
    const lead = controls[c.followsControl];
    if (!lead) continue;
    const scale = scaleOf(lead.control.name);
    const font = lead.control.font;
    const b = textBitmap(c.followsText, scale !== 1 ? { ...font, height: Math.round(font.height * scale) } : font,
      "#f0f0f0");
    const left = Math.max(c.left, lead.control.left + b.w / scale);
    controls[c.name].left = left;
    controls[c.name].element.style.left = px(left);
  }
  arrangeLabels();
}
