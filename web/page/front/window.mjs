// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built from the app layer's form (web_form): its caption,
// the menu bar, and every control by kind at its place (drawing areas as
// canvases, bars as range inputs, the readout as a box of lines, labels
// drawn by the text engine); then the followers, the labels' bars, the tab
// order and the timer as the form gives them.
import { describeBarsByLabels } from "./accessibility.mjs";
import { unarrange } from "./arrange.mjs";
import { repaint } from "./canvases.mjs";
import { $, px } from "./dom.mjs";
import { barKey, barMoved } from "./inputs.mjs";
import { buildMenu } from "./menus.mjs";
import { controls, state } from "./state.mjs";
import { colourUnder, drawStatic, placeFollowers } from "./static_text.mjs";

export function build(mainForm) {
  unarrange(); // the window as designed; fit() arranges it again for a small screen
  const form = state.form = mainForm;
  const win = document.getElementById("window");
  document.title = form.caption;
  win.querySelector(".caption").textContent = form.caption;
  win.setAttribute("aria-label", form.caption);
  buildMenu(win.querySelector(".menubar"));
  const client = win.querySelector(".client");
  client.style.width = px(form.width);
  client.style.height = px(form.height);
  for (const c of form.controls) {
    const entry = { control: c };
    controls[c.name] = entry;
    let e;
    if (c.kind === "image") {
      e = $("canvas", { id: c.name, role: "img", "aria-label": c.accessibleName || c.name }, client);
      e.width = c.width;
      e.height = c.height;
      entry.canvas = e;
      // A canvas the browser had to drop comes back blank: all of it again.
      e.addEventListener("contextrestored", () => {
        state.M.ccall("web_forget_shown", null, ["string"], [c.name]);
        repaint(c.name, { left: 0, top: 0, right: c.width, bottom: c.height });
      });
    } else if (c.kind === "scrollbar" || c.kind === "trackbar") {
      e = $("input", {
        id: c.name, type: "range", min: c.min, max: c.max, step: 1, value: c.position,
        "aria-label": c.accessibleName || c.name, class: c.kind,
      }, client);
      if (c.accessibleDescription) e.setAttribute("aria-description", c.accessibleDescription);
      e.addEventListener("keydown", (ev) => barKey(c.name, ev));
      e.addEventListener("input", () => barMoved(c.name, Number(e.value)));
    } else if (c.kind === "memo") {
      // A read-only text box of one element a line, so that a tick's new
      // figures change only the texts of its lines: a text area rebuilds
      // and lays out its whole contents on every change of its value.
      e = $("div", {
        id: c.name, class: "memo", role: "textbox", "aria-readonly": "true", "aria-multiline": "true",
        "aria-label": c.accessibleName || c.name,
      }, client);
      entry.lines = [];
      writeMemo(entry, e, c.caption ? c.caption.split("\n") : []);
      e.style.font = `${c.font.bold ? "bold " : ""}${-c.font.height}px "${c.font.family}"`;
    } else {
      e = $("div", { id: c.name, class: "static" }, client);
      entry.canvas = $("canvas", { "aria-hidden": "true" }, e);
      entry.label = $("span", { class: "sr" }, e);
      if (c.buddy) e.setAttribute("data-buddy", c.buddy);
      entry.text = c.caption;
      entry.canvas.addEventListener("pointerdown", (ev) => ev.preventDefault());
    }
    Object.assign(e.style, { left: px(c.left), top: px(c.top), width: px(c.width), height: px(c.height) });
    if (!c.visible) e.style.display = "none";
    entry.element = e;
  }
  for (const c of form.controls) {
    const entry = controls[c.name];
    if (!entry.label) continue;
    entry.under = colourUnder(c);
    drawStatic(entry);
  }
  placeFollowers();
  describeBarsByLabels(form);
  // Tab order as the form gives it; everything else is out of it.
  for (const c of form.controls) {
    const i = form.tabOrder.indexOf(c.name);
    const e = controls[c.name].element;
    if (i >= 0) e.tabIndex = 0;
    else e.tabIndex = c.kind === "memo" ? 0 : -1;
  }
  for (const name of form.tabOrder) {
    const e = controls[name] && controls[name].element;
    if (e) client.appendChild(e); // DOM order is the tab order
  }
  state.timer = { enabled: form.timer.enabled, interval: form.timer.interval };
}

// The memo `box` shows `lines`: only the lines whose text changed are
// written.
export function writeMemo(entry, box, lines) {
  while (entry.lines.length < lines.length) {
    const text = document.createTextNode("");
    $("div", {}, box).appendChild(text);
    entry.lines.push(text);
  }
  while (entry.lines.length > lines.length) {
    box.lastChild.remove();
    entry.lines.pop();
  }
  lines.forEach((line, i) => {
    if (entry.lines[i].nodeValue !== line) entry.lines[i].nodeValue = line;
  });
}
