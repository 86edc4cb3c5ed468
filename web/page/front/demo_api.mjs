// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests and the budget script use: window.demo, the page's
// inputs, its state and its pixels, and the core's own drawing at a scale.
import { flushScaled } from "./canvases.mjs";
import { apply, unappliedKinds } from "./changes.mjs";
import { barMoved, command, tick } from "./inputs.mjs";
import { switchLanguage } from "./language.mjs";
import { figureFile } from "./save_copy.mjs";
import { controls, scaleOf, state, stats } from "./state.mjs";
import { textBitmap } from "./static_text.mjs";

export function installDemoApi() {
  window.demo = {
    // n timer intervals pass; a disabled timer does not tick.
    tick(n = 1) { for (let i = 0; i < n && state.timer.enabled && !state.ended; i++) tick(); },
    command,
    apply,
    frontEnd: () => state.frontEnd,
    unappliedKinds,
    bar(name, position) {
      const e = controls[name].element;
      e.value = position;
      barMoved(name, position);
    },
    form: () => state.form,
    language: () => state.language,
    setLanguage: switchLanguage,
    // The characters of `text` that the built-in fonts draw as the box of a
    // missing glyph in `font` (a form's font record).
    missingGlyphs(text, font) {
      const draw = (t) => {
        const b = textBitmap(t, font, "#ffffff");
        return `${b.w}x${b.h}:${Array.from(b.data.data).join(",")}`;
      };
      const box = draw("\uE000");
      return [...new Set(text)].filter((ch) => ch.trim() && draw(ch) === box);
    },
    pixels(name) {
      const c = controls[name].canvas;
      return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
    },
    timer: () => state.timer,
    // The arrangement shown (arrange.mjs), and the scale an area or label
    // is drawn at (device pixels per window pixel).
    layout: () => state.layout,
    scaleOf,
    // tickTime: inputs and canvas updates of the ticks; scaledTime: the areas
    // drawn afresh at a scale other than 1 (at the frames after ticks).
    stats: () => ({
      ticks: stats.ticks, tickTime: stats.tickTime, scaledTime: stats.scaledTime, firstFrame: stats.firstFrame,
      scale: state.scale, zoom: state.zoom, repaints: stats.tickRepaints, repainted: stats.tickRects,
      scriptStart: stats.scriptStart, moduleReady: stats.moduleReady,
    }),
    // What the next frame would draw, drawn now.
    flush: flushScaled,
    figure: figureFile,
    // The core's own drawing of an image control's present state at scale
    // `s` (RGBA).
    playback(s, name) {
      const M = state.M;
      M.ccall("web_render_scaled", null, ["string", "number"], [name, s]);
      const width = M.ccall("web_result_width", "number", [], []);
      const height = M.ccall("web_result_height", "number", [], []);
      const address = M.ccall("web_result_rgba", "number", ["number", "number", "number", "number"], [0, 0, width, height]);
      return { width, height, data: M.HEAPU8.slice(address, address + width * height * 4) };
    },
  };
}
