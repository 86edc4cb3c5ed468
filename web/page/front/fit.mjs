// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: ?zoom=N, or the largest that fits the viewport below
// the toolbar; with the screen's device pixel ratio that gives the scale the
// drawing areas and labels are drawn at afresh when it changes. Where the
// window would be shown at under 0.8 times its size (a phone, a small
// tablet), the page arranges its controls for the screen instead
// (arrange.mjs), each area and label at a scale of its own.
import { arrange, chooseLayout, sizeParts, viewport } from "./arrange.mjs";
import { repaintAll } from "./canvases.mjs";
import { px } from "./dom.mjs";
import { controls, params, scales, state } from "./state.mjs";
import { drawStatic, placeFollowers } from "./static_text.mjs";

let designed = null; // the window's size as designed, and the toolbar's height above it
let drawnAt = ""; // the scales the areas and labels were last drawn at,
let drawnFor = null; // and the form they were drawn for (a new one is built afresh)

// The window's zoom for the viewport, with the toolbar's buttons at that
// zoom (at least their own size) above it.
function fittingZoom(toolbar) {
  const { width, height } = viewport();
  const zoomAt = (tb) => Math.max(0.25, Math.min((width - 8) / designed.w, (height - tb - 8) / designed.h));
  toolbar.style.setProperty("--zoom", "1");
  const zoom = zoomAt(toolbar.offsetHeight);
  if (zoom <= 1) return zoom;
  toolbar.style.setProperty("--zoom", String(zoom));
  return zoomAt(toolbar.offsetHeight);
}

export function fit() {
  const win = document.getElementById("window");
  const stage = document.getElementById("stage");
  const toolbar = document.getElementById("toolbar");
  win.style.transform = "";
  if (state.layout === "window" || !designed) {
    arrange("window");
    designed = { w: win.offsetWidth, h: win.offsetHeight };
  }
  const z = params.get("zoom");
  const asked = Boolean(z && Number(z) > 0);
  const zoom = asked ? Math.min(8, Number(z)) : fittingZoom(toolbar);
  arrange(chooseLayout(zoom, asked));
  let s;
  if (state.layout === "window") {
    state.zoom = zoom;
    toolbar.style.setProperty("--zoom", String(Math.max(1, zoom)));
    win.style.transform = `scale(${zoom})`;
    stage.style.width = px(Math.ceil(designed.w * zoom));
    stage.style.height = px(Math.ceil(designed.h * zoom));
    s = Math.round(devicePixelRatio * zoom * 1000) / 1000;
  } else {
    state.zoom = 1;
    toolbar.style.removeProperty("--zoom");
    stage.style.width = stage.style.height = "";
    s = devicePixelRatio;
    sizeParts();
  }
  const at = `${s} ${[...scales].join(" ")}`;
  if (at !== drawnAt || drawnFor !== state.form) {
    drawnAt = at;
    drawnFor = state.form;
    state.scale = s;
    for (const c of state.form.controls) {
      if (c.kind !== "image") continue;
      const canvas = controls[c.name].canvas;
      canvas.style.width = px(c.width);
      canvas.style.height = px(c.height);
    }
    repaintAll();
    for (const name in controls) if (controls[name].label) drawStatic(controls[name]);
  }
  placeFollowers();
  document.body.setAttribute("data-zoom", String(state.zoom));
}
