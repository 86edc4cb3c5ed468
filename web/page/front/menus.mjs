// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar from the form's menu: top-level items, their drop-downs, the
// keyboard inside them (arrows, Escape), and opening and closing. The lesson
// menu's items are not in the bar: they are buttons of the toolbar above the
// window, each titled with its key (the page runs in classroom mode with
// the window as designed).
import { $, px } from "./dom.mjs";
import { command } from "./inputs.mjs";
import { ariaKeys } from "./keys.mjs";
import { menuItems, state } from "./state.mjs";

export function buildMenu(bar) {
  const { form, frontEnd } = state;
  bar.setAttribute("role", "menubar");
  const top = form.menu.filter((m) => !m.parent && m.name !== frontEnd.lessonMenu);
  const toolbar = document.getElementById("toolbar");
  for (const m of form.menu) {
    if (m.parent === frontEnd.lessonMenu) {
      const b = $("button", { type: "button", id: m.name, title: m.shortcut ? `${m.caption} (${m.shortcut})` : m.caption, text: m.caption.replace(/…$/, "…") }, toolbar);
      if (m.shortcut) b.setAttribute("aria-keyshortcuts", ariaKeys(m.shortcut));
      b.addEventListener("click", () => command(m.name));
      menuItems[m.name] = b;
    }
  }
  for (const m of top) {
    const item = $("button", { type: "button", role: "menuitem", id: m.name, tabindex: "-1", text: m.caption }, bar);
    menuItems[m.name] = item;
    if (m.opensMenu) {
      item.setAttribute("aria-haspopup", "menu");
      item.setAttribute("aria-expanded", "false");
      const list = $("div", { role: "menu", class: "dropdown", "aria-label": m.caption }, bar);
      for (const sub of form.menu.filter((s) => s.parent === m.name)) {
        const si = $("button", { type: "button", role: "menuitem", id: sub.name, tabindex: "-1", text: sub.caption }, list);
        menuItems[sub.name] = si;
        si.addEventListener("click", () => { closeMenus(); command(sub.name); });
        si.addEventListener("keydown", (ev) => menuKey(ev, list));
      }
      item.addEventListener("click", () => openMenu(item, list));
      item.addEventListener("keydown", (ev) => {
        if (ev.key === "ArrowDown" || ev.key === "Enter" || ev.key === " ") {
          ev.preventDefault();
          openMenu(item, list);
        } else menuBarKey(ev);
      });
    } else {
      item.addEventListener("click", () => { closeMenus(); command(m.name); });
      item.addEventListener("keydown", menuBarKey);
    }
  }
  const first = bar.querySelector("[role=menuitem]");
  if (first) first.tabIndex = 0;
  document.addEventListener("pointerdown", (ev) => {
    if (!ev.target.closest(".menubar")) closeMenus();
  });
}
function menuBarKey(ev) {
  const items = [...document.querySelectorAll(".menubar > [role=menuitem]")];
  const i = items.indexOf(ev.target);
  if (ev.key === "ArrowRight" || ev.key === "ArrowLeft") {
    ev.preventDefault();
    const n = items[(i + (ev.key === "ArrowRight" ? 1 : items.length - 1)) % items.length];
    closeMenus();
    n.focus();
  } else if (ev.key === "Escape") closeMenus();
}
function menuKey(ev, list) {
  const items = [...list.querySelectorAll("[role=menuitem]")];
  const i = items.indexOf(ev.target);
  if (ev.key === "ArrowDown" || ev.key === "ArrowUp") {
    ev.preventDefault();
    items[(i + (ev.key === "ArrowDown" ? 1 : items.length - 1)) % items.length].focus();
  } else if (ev.key === "Escape") {
    ev.preventDefault();
    const owner = list.previousElementSibling;
    closeMenus();
    owner.focus();
  }
}
export function openMenu(item, list) {
  const open = list.classList.contains("open");
  closeMenus();
  if (open) return;
  list.classList.add("open");
  // Under its item, also where the bar wraps into rows (a small screen),
  // and within the bar's width (an item at the end of a narrow bar).
  const bar = list.offsetParent;
  const room = bar ? bar.clientWidth - list.offsetWidth : item.offsetLeft;
  list.style.left = px(Math.max(0, Math.min(item.offsetLeft, room)));
  list.style.top = px(item.offsetTop + item.offsetHeight);
  item.setAttribute("aria-expanded", "true");
  const first = list.querySelector("[role=menuitem]:not([disabled])");
  if (first) first.focus();
}
export function closeMenus() {
  for (const l of document.querySelectorAll(".dropdown.open")) l.classList.remove("open");
  for (const i of document.querySelectorAll("[aria-expanded=true]")) i.setAttribute("aria-expanded", "false");
}
