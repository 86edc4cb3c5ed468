// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar above the window: named after the lesson menu, whose items
// buildMenu (menus.mjs) put there, with the language menu at its end; hidden
// when it holds nothing.
import { buildLanguageMenu } from "./language_menu.mjs";
import { state } from "./state.mjs";

export function buildToolbar() {
  const toolbar = document.getElementById("toolbar");
  toolbar.setAttribute("aria-label", state.form.menu.find((m) => m.name === state.frontEnd.lessonMenu)?.caption || "");
  buildLanguageMenu(toolbar);
  toolbar.style.display = toolbar.children.length ? "" : "none";
}
