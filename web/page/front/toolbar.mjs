// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar above the window: named after the lesson menu, whose items
// buildMenu (menus.mjs) put there, with the language menu at its end; hidden
// when it holds nothing. The tempo the timer runs at shows pressed.
import { buildLanguageMenu } from "./language_menu.mjs";
import { menuItems, state } from "./state.mjs";

// The tempo buttons as toggles, the present one pressed: the last tempo
// command's, or tempo 1 until one is given.
export function showTempo() {
  const tempos = state.frontEnd.tempos;
  const current = state.tempo || Object.keys(tempos).find((name) => tempos[name] === 1);
  for (const name of Object.keys(tempos)) {
    if (menuItems[name]) menuItems[name].setAttribute("aria-pressed", String(name === current));
  }
}

export function buildToolbar() {
  const toolbar = document.getElementById("toolbar");
  toolbar.setAttribute("aria-label", state.form.menu.find((m) => m.name === state.frontEnd.lessonMenu)?.caption || "");
  buildLanguageMenu(toolbar);
  toolbar.style.display = toolbar.children.length ? "" : "none";
  showTempo();
}
