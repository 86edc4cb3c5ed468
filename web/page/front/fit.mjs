// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: ?zoom=N, or the largest that fits the viewport below
// the toolbar; with the screen's device pixel ratio that gives the scale the
// drawing areas and labels are drawn at afresh when it changes.
import { repaintAll } from "./canvases.mjs";
import { px } from "./dom.mjs";
import { controls, params, state } from "./state.mjs";
import { drawStatic, placeFollowers } from "./static_text.mjs";

export function fit() {
  const win = document.getElementById("window");
  const stage = document.getElementById("stage");
  win.style.transform = "";
  const w = win.offsetWidth, h = win.offsetHeight;
  const z = params.get("zoom");
  if (z && Number(z) > 0) state.zoom = Math.min(8, Number(z));
  else {
    const tb = document.getElementById("toolbar").offsetHeight;
    state.zoom = Math.max(0.25, Math.min((innerWidth - 8) / w, (innerHeight - tb - 8) / h));
  }
  const zoom = state.zoom;
  win.style.transform = `scale(${zoom})`;
  stage.style.width = px(Math.ceil(w * zoom));
  stage.style.height = px(Math.ceil(h * zoom));
  const s = Math.round(devicePixelRatio * zoom * 1000) / 1000;
  if (s !== state.scale) {
    state.scale = s;
    for (const c of state.form.controls) {
      if (c.kind !== "image") continue;
      const canvas = controls[c.name].canvas;
      canvas.style.width = px(c.width);
      canvas.style.height = px(c.height);
    }
    repaintAll();
    for (const name in controls) if (controls[name].label) drawStatic(controls[name]);
    placeFollowers();
  }
  document.body.setAttribute("data-zoom", String(zoom));
}
