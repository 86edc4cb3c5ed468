// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's language menu: the languages the page offers, each in its
// own name, and the menu's keyboard. Picking one switches the page in place
// (language.mjs).
import { call, callJson } from "./calls.mjs";
import { $ } from "./dom.mjs";
import { switchLanguage } from "./language.mjs";
import { closeMenus, openMenu } from "./menus.mjs";
import { state } from "./state.mjs";

// The menu: a button naming the present language, and a list of the
// module's languages, each [code, its name in itself], the present one checked.
export function buildLanguageMenu(toolbar) {
  const old = toolbar.querySelector(".langmenu");
  if (old) old.remove();
  const menuName = call("web_language_menu");
  const kLanguages = callJson("web_languages");
  const current = kLanguages.find(([code]) => code === state.language);
  const box = $("div", { class: "langmenu" }, toolbar);
  const button = $("button", {
    type: "button", id: "language", "aria-haspopup": "menu", "aria-expanded": "false",
    "aria-label": `${menuName}: ${current[1]}`, title: menuName,
  }, box);
  $("span", { lang: current[0], text: current[1] }, button);
  $("span", { "aria-hidden": "true", class: "arrow", text: " ▾" }, button);
  const list = $("div", { role: "menu", class: "dropdown", "aria-label": menuName }, box);
  for (const [code, name] of kLanguages) {
    const item = $("button", {
      type: "button", role: "menuitemradio", lang: code, "data-lang": code, tabindex: "-1",
      "aria-checked": String(code === state.language), text: name,
    }, list);
    item.addEventListener("click", () => {
      closeMenus();
      switchLanguage(code);
    });
    item.addEventListener("keydown", (ev) => languageKey(ev, list, button));
  }
  // A press outside the menu bar closes every menu; a press inside this
  // one is its own.
  box.addEventListener("pointerdown", (ev) => ev.stopPropagation());
  const open = () => {
    openMenu(button, list);
    const checked = list.querySelector("[aria-checked=true]");
    if (list.classList.contains("open") && checked) checked.focus();
  };
  button.addEventListener("click", open);
  button.addEventListener("keydown", (ev) => {
    if (ev.key === "ArrowDown") {
      ev.preventDefault();
      if (!list.classList.contains("open")) open();
    }
  });
}
function languageKey(ev, list, button) {
  const items = [...list.querySelectorAll("[role=menuitemradio]")];
  const i = items.indexOf(ev.target);
  const to = { ArrowDown: i + 1, ArrowUp: i - 1 + items.length, Home: 0, End: items.length - 1 }[ev.key];
  if (to !== undefined) {
    ev.preventDefault();
    items[to % items.length].focus();
  } else if (ev.key === "Escape") {
    ev.preventDefault();
    closeMenus();
    button.focus();
  } else if (ev.key === "Tab") closeMenus();
}
