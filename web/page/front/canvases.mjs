// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing areas' canvases: brought up to date after the app repainted a
// rectangle of a bitmap (only the bands whose pixels changed are put), and,
// at a scale other than 1 (the window's, or the area's own in the phone
// arrangement), drawn afresh by the core at that scale at the next frame,
// never stretched.
import { ptr, rgba } from "./calls.mjs";
import { controls, scaleOf, state, stats } from "./state.mjs";

const scaledDirty = new Set(); // the areas to draw afresh at the next frame

// Brings an image control's canvas up to date after the app repainted the
// rectangle `r` of its bitmap.
export function repaint(name, r) {
  const entry = controls[name];
  if (!entry || !entry.canvas) return;
  stats.repaintRects.push([r.right - r.left, r.bottom - r.top]);
  if (scaleOf(name) !== 1) {
    scaledDirty.add(name);
    return;
  }
  put(entry, ptr("web_update_shown", name, r.left, r.top, r.right, r.bottom));
}
// Puts the answer of web_update_shown or web_update_scaled on the
// canvas: the changed bands, or all of it when the canvas has to change
// its size (which clears it).
function put(entry, address) {
  const heap = state.M.HEAP32;
  const at = address >> 2;
  const w = heap[at], h = heap[at + 1], n = heap[at + 3];
  const canvas = entry.canvas;
  const resized = canvas.width !== w || canvas.height !== h;
  if (resized) {
    canvas.width = w;
    canvas.height = h;
  }
  if (!n && !resized) return;
  const image = rgba(heap[at + 2], w, h);
  const context = entry.context || (entry.context = canvas.getContext("2d"));
  if (resized) {
    context.putImageData(image, 0, 0);
    stats.putRects.push([w, h]);
  } else {
    for (let i = at + 4; i < at + 4 + 4 * n; i += 4) {
      const left = heap[i], top = heap[i + 1];
      const bw = heap[i + 2] - left, bh = heap[i + 3] - top;
      context.putImageData(image, 0, 0, left, top, bw, bh);
      stats.putRects.push([bw, bh]);
    }
  }
  noteFirstFrame();
}

function repaintScaled() {
  const t0 = performance.now();
  for (const name of scaledDirty) {
    const entry = controls[name];
    if (entry.control.visible) {
      put(entry, state.M.ccall("web_update_scaled", "number", ["string", "number"], [name, scaleOf(name)]));
    }
  }
  scaledDirty.clear();
  stats.scaledTime += performance.now() - t0;
}
// What the next frame would draw afresh, drawn now.
export function flushScaled() {
  if (scaledDirty.size) repaintScaled();
}

// The first full frame is the one the browser draws after the drawing
// areas are first put on their canvases.
let firstFrameAsked = false;
function noteFirstFrame() {
  if (firstFrameAsked) return;
  firstFrameAsked = true;
  requestAnimationFrame(() => { stats.firstFrame = performance.now(); });
}

// A new scale: every area afresh (at scale 1 from its bitmap).
export function repaintAll() {
  for (const c of state.form.controls) {
    if (c.kind !== "image") continue;
    if (scaleOf(c.name) === 1) repaint(c.name, { left: 0, top: 0, right: c.width, bottom: c.height });
    else scaledDirty.add(c.name);
  }
  if (scaledDirty.size) repaintScaled();
}
