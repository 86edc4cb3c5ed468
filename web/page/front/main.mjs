// SPDX-License-Identifier: GPL-3.0-or-later
// The browser front end: builds the main window from the app layer's form,
// forwards bar moves, menu commands and timer ticks to the WebAssembly
// module and applies the changes each input returns, in order. Drawing
// areas are canvases fed from the app's bitmaps (only the repainted
// rectangles); static texts are drawn by the same text engine as the
// drawings. The lesson menu's commands go to a toolbar outside the window.
// What every front end shows alike (the lesson menu, the tempos, the keys
// that leave full screen, the save choices, the kinds of change) comes from
// the module (web_front_end), not from here.
//
// URL parameters: zoom=N fixes the window's scale (default: fit the
// viewport); clock=manual stops the timer, so ticks come only from
// demo.tick() (the tests' control); lang=pl|en|uk the language (otherwise
// the one last picked in the toolbar's language menu, then the browser's).
//
// This is the entry of the page's modules, one job each (their headers say
// which); make_page.py bundles them into the page. They call each other's
// functions freely, some in a circle (a bar's move applies changes, a
// change of language builds the window again), which ES modules allow as
// long as no module calls another while they load: only this one does,
// once every module is loaded.
import { installDemoApi } from "./demo_api.mjs";
import { start } from "./start.mjs";

start();
installDemoApi();
