// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: chosen at the start by the module's rule (the
// address's ?lang=, then the one last picked in the menu, then the
// browser's languages), remembered where the browser allows, and switched
// in place, keeping what the user set; and the program started again after
// "Koniec" in the same way.
import { call, callJson } from "./calls.mjs";
import { apply } from "./changes.mjs";
import { fit } from "./fit.mjs";
import { barMoved, command } from "./inputs.mjs";
import { controls, menuItems, movedBars, params, state } from "./state.mjs";
import { buildToolbar } from "./toolbar.mjs";
import { build } from "./window.mjs";

const kLanguageKey = "demos.lang";

// The language picked last in the menu; storage may be refused (a page
// from file:// in some browsers, blocked storage): then nothing is kept.
export function rememberedLanguage() {
  try {
    return localStorage.getItem(kLanguageKey) || "";
  } catch {
    return "";
  }
}
function rememberLanguage(code) {
  try {
    localStorage.setItem(kLanguageKey, code);
  } catch {
    // not kept
  }
}
// Chooses the language with the program's texts (the module's rule: the
// address's, then the remembered one, then the browser's languages).
export function chooseLanguage(asked, remembered) {
  const browser = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""]);
  state.language = call("web_choose_language", asked || "", remembered || "", browser.join("\n"));
  document.documentElement.lang = state.language;
}

// Switches the page to `code` in place: the program is made again in that
// language and the window built again from its form; the bars the user
// moved go back to their positions through the bars' own path (so the
// labels, drawings and readout follow), and the tempo and a pause are
// kept. A kinetrak run in progress ends (its bars stay where they were).
export function switchLanguage(code) {
  if (state.ended || code === state.language) return;
  rememberLanguage(code);
  const bars = [...movedBars].map((name) => [name, Number(controls[name].element.value)]);
  const running = state.timer.enabled;
  chooseLanguage(code, "");
  remake();
  for (const [name, position] of bars) {
    if (!controls[name]) continue;
    controls[name].element.value = position;
    barMoved(name, position);
  }
  if (state.tempo) command(state.tempo);
  if (!running && state.timer.enabled && menuItems.Pauza1) command("Pauza1");
  state.nextTick = performance.now() + state.timer.interval;
  fit();
  // An address that names the language names the new one, for a reload.
  if (params.has("lang")) {
    params.set("lang", code);
    try {
      history.replaceState(history.state, "", `?${params}${location.hash}`);
    } catch {
      // an address the browser will not change (some file:// pages)
    }
  }
  document.getElementById("language").focus();
}

// The program made again in the present language, as just started, and the
// window built again from its form.
function remake() {
  state.M.ccall("web_start", null, ["number"], [1]);
  state.frontEnd = callJson("web_front_end");
  const win = document.getElementById("window");
  win.querySelector(".client").replaceChildren();
  win.querySelector(".menubar").replaceChildren();
  const toolbar = document.getElementById("toolbar");
  for (const e of [...toolbar.children]) if (!e.classList.contains("langmenu")) e.remove();
  for (const name of Object.keys(controls)) delete controls[name];
  for (const name of Object.keys(menuItems)) delete menuItems[name];
  movedBars.clear();
  build(callJson("web_form"));
  buildToolbar();
  apply(callJson("web_shown"));
}

// After "Koniec": the program started again, as the page starts it, in the
// language it had.
export function startAgain() {
  if (!state.ended) return;
  document.getElementById("ended")?.remove();
  state.ended = false;
  state.tempo = null;
  document.body.classList.remove("ended");
  document.body.removeAttribute("data-exit-code");
  for (const e of document.querySelectorAll("#toolbar .langmenu button")) e.disabled = false;
  remake();
  state.nextTick = performance.now() + state.timer.interval;
  fit();
  const focus = controls[state.form.focus];
  if (focus) focus.element.focus();
}
