// SPDX-License-Identifier: GPL-3.0-or-later
// The timer, run by the browser's frames: a tick when the interval has
// passed (in the interval's own rhythm; a late frame ticks once and never
// catches up with a burst), then the drawing afresh of the areas a scale
// other than 1 left to this frame. ?clock=manual stops it.
import { flushScaled } from "./canvases.mjs";
import { tick } from "./inputs.mjs";
import { manualClock, state } from "./state.mjs";

export function frame(now) {
  // The next frame first: a fault in this one does not stop the clock.
  requestAnimationFrame(frame);
  if (!manualClock && state.timer.enabled && !state.ended && now >= state.nextTick) {
    tick();
    // The interval's own rhythm between frames; a late timer fires once and
    // never catches up with a burst of ticks.
    state.nextTick += state.timer.interval;
    if (state.nextTick < now) state.nextTick = now + state.timer.interval;
  }
  flushScaled();
}
