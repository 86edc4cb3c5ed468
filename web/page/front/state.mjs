// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's modules share: the WebAssembly module, the app layer's
// choices, the main window's form, its controls and menu items by name, the
// timer, the scale, the language, and what the tests and the budget script
// measure. Every module reads and sets these fields, never a copy of them.

// The address's parameters: zoom=N, clock=manual, lang=CODE (main.mjs).
export const params = new URLSearchParams(location.search);
// The timer does not run: ticks come only from demo.tick() (the tests').
export const manualClock = params.get("clock") === "manual";

export const state = {
  M: null, // the module
  frontEnd: null, // the app layer's choices (web_front_end)
  form: null, // the main window's form (web_form)
  timer: { enabled: false, interval: 1000 },
  nextTick: 0, // when the timer's next tick is due (performance.now())
  ended: false, // the program ended ("Koniec"): nothing more goes in
  scale: 1, // device pixels per window pixel (dpr x zoom)
  zoom: 1,
  layout: "window", // the arrangement (arrange.mjs): "window", or for a small screen "portrait", "beside", "below"
  language: "pl",
  tempo: null, // the last tempo command, kept across a change of language
};

export const controls = {}; // name -> {control, element, ...}
// The scale of each drawing area and label the phone arrangement shows at
// a scale of its own (arrange.mjs); the others are at state.scale.
export const scales = new Map(); // name -> device pixels per window pixel
export const scaleOf = (name) => scales.get(name) ?? state.scale;
export const menuItems = {}; // name -> element
export const movedBars = new Set(); // bars moved since the start or the last reset

// What the tests and the budget script read (demo.stats()).
export const stats = {
  ticks: 0,
  tickTime: 0, // inputs and canvas updates of the ticks
  scaledTime: 0, // the areas drawn afresh at a scale other than 1
  firstFrame: null,
  tickRepaints: [], // the sizes of the rectangles the last tick put on canvases
  putRects: [],
  tickRects: [], // the sizes of the rectangles the last tick's app repainted
  repaintRects: [],
  scriptStart: performance.now(),
  moduleReady: null,
};
