// SPDX-License-Identifier: GPL-3.0-or-later
// The menu items' keys, as they come with the form ("F11", "Ctrl+R",
// "Ctrl+Shift+C"): their names for assistive technology, and the one
// keydown listener that runs an item by its key and leaves full screen by
// the app layer's keys (leaveFullScreenKeys).
import { command } from "./inputs.mjs";
import { closeMenus } from "./menus.mjs";
import { menuItems, state } from "./state.mjs";

export function ariaKeys(shortcut) {
  return shortcut.split("+").map((k) => (k === "Ctrl" ? "Control" : k)).join("+");
}
function keyMatcher(shortcut) {
  const parts = shortcut.split("+");
  const key = parts.pop();
  const ctrl = parts.includes("Ctrl"), shift = parts.includes("Shift"), alt = parts.includes("Alt");
  const code = /^[A-Z]$/.test(key) ? "Key" + key : /^[0-9]$/.test(key) ? "Digit" + key : key;
  return (ev) => ev.ctrlKey === ctrl && ev.shiftKey === shift && ev.altKey === alt && !ev.metaKey &&
    (ev.code === code || ev.key.toUpperCase() === key.toUpperCase());
}
// A key runs its item when the item is there to click: not while a dialog
// is open, nor when the item is disabled or the program has ended. Only
// then is the browser's own meaning of the key (reload, save page) held back.
export function installKeys() {
  const keyed = state.form.menu.filter((m) => m.shortcut && !m.opensMenu)
    .map((m) => ({ name: m.name, matches: keyMatcher(m.shortcut) }));
  const leaving = state.frontEnd.leaveFullScreenKeys.map(keyMatcher);
  document.addEventListener("keydown", (ev) => {
    if (leaving.some((matches) => matches(ev)) && document.fullscreenElement &&
      !document.querySelector("dialog[open], .dropdown.open")) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    const k = keyed.find((k) => k.matches(ev));
    if (!k || state.ended || document.querySelector("dialog[open]")) return;
    const item = menuItems[k.name];
    if (item && item.disabled) return;
    ev.preventDefault();
    ev.stopPropagation();
    closeMenus();
    command(k.name);
  }, true);
}
