// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs the page forwards to the app layer, each applied before the
// next: a bar's move (web_bar; a page step is one position, as natively), a
// menu command (web_command) and a timer tick (web_tick). After the program
// has ended nothing more goes in.
import { callJson } from "./calls.mjs";
import { apply } from "./changes.mjs";
import { controls, movedBars, state, stats } from "./state.mjs";
import { showTempo } from "./toolbar.mjs";

export function barKey(name, ev) {
  // A page step is one position, as natively.
  if (ev.key === "PageUp" || ev.key === "PageDown") {
    ev.preventDefault();
    const e = controls[name].element;
    const v = Number(e.value) + (ev.key === "PageDown" ? 1 : -1);
    const c = controls[name].control;
    const nv = Math.min(c.max, Math.max(c.min, v));
    if (nv !== Number(e.value) && !e.disabled) {
      e.value = nv;
      barMoved(name, nv);
    }
  }
}
export function barMoved(name, position) {
  if (state.ended) return;
  movedBars.add(name);
  apply(callJson("web_bar", name, position));
}
export function command(name) {
  if (state.ended) return;
  if (Object.hasOwn(state.frontEnd.tempos, name)) state.tempo = name;
  const active = document.activeElement;
  apply(callJson("web_command", name));
  if (Object.hasOwn(state.frontEnd.tempos, name)) showTempo();
  if (active && active.closest && active.closest(".client") && !document.querySelector("dialog[open]")) active.focus();
}
export function tick() {
  const t0 = performance.now();
  stats.putRects = [];
  stats.repaintRects = [];
  apply(callJson("web_tick"));
  stats.tickRepaints = stats.putRects;
  stats.tickRects = stats.repaintRects;
  stats.tickTime += performance.now() - t0;
  stats.ticks++;
}
