// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a small screen (a phone, a small tablet): where the window as
// designed would be shown at under kCompactBelow times its size, the same
// controls are arranged for the screen instead. The same elements (the app
// layer's forms and texts drive them as ever) are moved into parts and back:
//
//   portrait  the menu commands as a row of large buttons; each drawing area
//             alone at the full width, one under another; each bar at the
//             full width with its labels above and below it; the readout;
//             the lesson commands and the language menu as large buttons
//   beside    (landscape, when the design has the controls beside the
//             drawings) the drawings in a column as tall as the screen,
//             the menu, bars, readout and lesson commands beside them
//   below     (landscape, when the design has the controls under the
//             drawings) each row of drawing areas of the design at the full
//             width, the bars side by side under them
//
// A drawing area is played back crisp at its own scale (scales in
// state.mjs), with the labels lying on it at the same scale; the labels of
// a bar are written at kTextZoom times the window's size, each at the same
// place along the bar as designed. The order in the page (so the screen
// reader's and the focus's) is the window's: the menu, the drawings, the
// controls in the tab order, then the lesson commands.
import { $, px } from "./dom.mjs";
import { controls, params, scales, state } from "./state.mjs";

export const kCompactBelow = 0.8; // the window's zoom under which the page is arranged for the screen
const kTextZoom = 1.5; // the labels of the bars and the readout, times the window's size
const kGap = 8; // CSS pixels around and between the parts
const kSideMin = 300; // the column beside the drawings, at least (CSS pixels)
const kReadoutMin = 14; // the readout's text, at least (CSS pixels)
const kTouching = 8; // labels of a line this close (window pixels) are one caption

let parts = null; // what the arrangement made, while it is shown

const visibleAreas = () => state.form.controls.filter((c) => c.kind === "image" && c.visible);
const isBar = (c) => c.kind === "scrollbar" || c.kind === "trackbar";
const box = (list) => {
  const left = Math.min(...list.map((c) => c.left)), top = Math.min(...list.map((c) => c.top));
  return { left, top, width: Math.max(...list.map((c) => c.left + c.width)) - left,
    height: Math.max(...list.map((c) => c.top + c.height)) - top };
};

// The viewport's size in CSS pixels: the page's own box (on a phone the
// layout viewport the page was laid out for, which innerWidth is not while
// wider content makes the browser zoom out).
export const viewport = () => ({ width: document.documentElement.clientWidth, height: document.documentElement.clientHeight });

// The arrangement for a window that would be shown at `zoom` (`asked`: the
// address fixed it): ?layout=window or compact chooses; otherwise the
// window as designed where it is shown at kCompactBelow or more, or where
// the address asks a zoom.
export function chooseLayout(zoom, asked) {
  const wanted = params.get("layout");
  if (wanted === "window") return "window";
  if (wanted !== "compact" && (asked || zoom >= kCompactBelow)) return "window";
  if (viewport().width <= viewport().height) return "portrait";
  const right = Math.max(...visibleAreas().map((c) => c.left + c.width));
  const beside = state.form.controls.filter((c) => isBar(c) || c.kind === "memo").every((c) => c.left >= right);
  return beside ? "beside" : "below";
}

// The areas grouped as they are shown: each alone (portrait), all in one
// column (beside), or in the rows of the design (below: areas whose heights
// overlap share a row).
function areaGroups(layout) {
  const areas = visibleAreas();
  if (layout === "beside") return [areas];
  if (layout === "portrait") return areas.map((a) => [a]);
  const rows = [];
  for (const a of [...areas].sort((x, y) => x.top - y.top)) {
    const row = rows.find((r) => r.some((b) => a.top < b.top + b.height && b.top < a.top + a.height));
    if (row) row.push(a);
    else rows.push([a]);
  }
  return rows;
}

// The area a label lies on (its corner inside it), if any.
function areaUnder(c, areas) {
  return areas.find((a) => c.left >= a.left && c.top >= a.top && c.left < a.left + a.width && c.top < a.top + a.height);
}

// Shows `layout`; nothing changes when it is the one shown.
export function arrange(layout) {
  if (layout === state.layout && (layout === "window" || parts)) return;
  // The focus stays where it was: an element moved loses it.
  const focused = document.activeElement;
  try {
    rearrange(layout);
  } finally {
    if (focused && focused !== document.activeElement && focused.isConnected) focused.focus({ preventScroll: true });
  }
}
function rearrange(layout) {
  unarrange();
  state.layout = layout;
  if (layout === "window") return;
  const form = state.form;
  const win = document.getElementById("window");
  const client = win.querySelector(".client");
  document.body.dataset.layout = layout;
  // A page that grows a scroll bar would be wider than the width measured.
  document.documentElement.style.overflowY = "scroll";
  const areasBox = $("div", { class: "c-areas" }, client);
  const controlsBox = $("div", { class: "c-controls" }, client);
  parts = { areasBox, controlsBox, groups: [], rows: [], loose: null, memos: [] };
  const areas = visibleAreas();
  const groups = areaGroups(layout).map((list) => {
    const b = box(list);
    const el = $("div", { class: "c-area" }, areasBox);
    const layer = $("div", { class: "c-layer" }, el);
    layer.style.width = px(b.width);
    layer.style.height = px(b.height);
    for (const a of list) place(controls[a.name], layer, a.left - b.left, a.top - b.top);
    const group = { el, layer, box: b, areas: list.map((a) => a.name), labels: [] };
    parts.groups.push(group);
    return group;
  });
  const rowOf = {};
  const loose = [];
  // The window's own order: what is out of the tab order in creation
  // order, then the tab order (window.mjs:build).
  const order = form.controls.filter((c) => !form.tabOrder.includes(c.name))
    .concat(form.tabOrder.map((name) => form.controls.find((c) => c.name === name)).filter(Boolean));
  for (const c of order) {
    const entry = controls[c.name];
    if (isBar(c)) {
      const row = { el: $("div", { class: "c-bar" }, controlsBox), bar: c, labels: [] };
      row.above = band(row.el);
      row.el.appendChild(entry.element);
      row.below = band(row.el);
      clearPlace(entry.element);
      rowOf[c.name] = row;
      parts.rows.push(row);
    } else if (c.kind === "memo") {
      controlsBox.appendChild(entry.element);
      clearPlace(entry.element);
      entry.element.classList.add("c-memo");
      parts.memos.push(entry);
    }
  }
  for (const c of order) {
    if (!controls[c.name].label) continue;
    const on = areaUnder(c, areas);
    const group = on && groups.find((g) => g.areas.includes(on.name));
    if (group) {
      group.labels.push(c.name);
      group.layer.appendChild(controls[c.name].element);
    } else if (rowOf[c.buddy]) rowOf[c.buddy].labels.push(c.name);
    else loose.push(c.name);
  }
  for (const row of parts.rows) {
    const middle = row.bar.top + row.bar.height / 2;
    for (const name of row.labels) {
      const c = controls[name].control;
      (c.top + c.height / 2 < middle ? row.above : row.below).layer.appendChild(controls[name].element);
    }
  }
  if (loose.length) {
    parts.loose = { names: loose, band: band(controlsBox) };
    controlsBox.prepend(parts.loose.band.el);
    for (const name of loose) parts.loose.band.layer.appendChild(controls[name].element);
  }
  // The lesson commands after the window's controls.
  win.appendChild(document.getElementById("toolbar"));
}

// A band of labels: a box whose layer is in window coordinates at kTextZoom.
function band(parent) {
  const el = $("div", { class: "c-band" }, parent);
  return { el, layer: $("div", { class: "c-layer" }, el) };
}
function place(entry, parent, left, top) {
  parent.appendChild(entry.element);
  entry.element.style.left = px(left);
  entry.element.style.top = px(top);
}
function clearPlace(e) {
  for (const k of ["left", "top", "width", "height"]) e.style[k] = "";
}

// Back to the window as designed: every element in the client area in the
// window's order at its place, the toolbar above the window.
export function unarrange() {
  state.layout = "window";
  scales.clear();
  if (!parts) return;
  const form = state.form;
  const win = document.getElementById("window");
  const client = win.querySelector(".client");
  document.body.insertBefore(document.getElementById("toolbar"), document.getElementById("stage"));
  for (const c of form.controls) {
    const entry = controls[c.name];
    if (!entry) continue;
    client.appendChild(entry.element);
    const left = entry.label ? entry.left ?? c.left : c.left;
    Object.assign(entry.element.style, { left: px(left), top: px(c.top), height: px(c.height) });
    if (!entry.label) entry.element.style.width = px(c.width);
    entry.element.classList.remove("c-memo");
    if (c.kind === "memo") entry.element.style.fontSize = px(-c.font.height);
  }
  for (const name of form.tabOrder) if (controls[name]) client.appendChild(controls[name].element);
  parts.areasBox.remove();
  parts.controlsBox.remove();
  parts = null;
  delete document.body.dataset.layout;
  document.documentElement.style.overflowY = "";
}

// The sizes of the parts for the screen's width and height, and the scale
// of each area and label: called after arrange and whenever the viewport
// changes. The caller draws the areas and labels afresh at their scales.
export function sizeParts() {
  if (!parts) return;
  const dpr = devicePixelRatio;
  const width = viewport().width - 2 * kGap;
  const round = (s) => Math.round(s * 1000) / 1000;
  scales.clear();
  let column = width;
  if (state.layout === "beside") {
    const b = parts.groups[0].box;
    const k = Math.min((viewport().height - 2 * kGap) / b.height, (width - kSideMin - kGap) / b.width);
    column = Math.max(1, Math.floor(b.width * k));
  }
  for (const g of parts.groups) {
    const k = column / g.box.width;
    g.el.style.width = px(column);
    g.el.style.height = px(Math.round(g.box.height * k));
    g.layer.style.transform = `scale(${k})`;
    for (const name of g.areas.concat(g.labels)) scales.set(name, round(dpr * k));
  }
  for (const row of parts.rows) for (const name of row.labels) scales.set(name, round(dpr * kTextZoom));
  if (parts.loose) for (const name of parts.loose.names) scales.set(name, round(dpr * kTextZoom));
  for (const entry of parts.memos) {
    entry.element.style.fontSize = px(Math.max(kReadoutMin, Math.round(-entry.control.font.height * kTextZoom)));
  }
}

// The labels at their places in the arrangement: those on an area at their
// place in it; those of a bar in bands above and below it, each group of
// labels that touch (a caption and its unit, a label and its follower) at
// the same place along the bar as designed, its middle at the same fraction
// of the bar's length. Called whenever a label's text changed.
export function arrangeLabels() {
  if (!parts) return;
  const leftOf = (name) => controls[name].left ?? controls[name].control.left;
  for (const g of parts.groups) {
    for (const name of g.labels) {
      const e = controls[name].element;
      e.style.left = px(leftOf(name) - g.box.left);
      e.style.top = px(controls[name].control.top - g.box.top);
    }
  }
  for (const row of parts.rows) {
    const units = row.el.clientWidth / kTextZoom;
    const bar = row.bar;
    for (const b of [row.above, row.below]) {
      const names = [...b.layer.children].map((e) => e.id);
      layOut(b, names, units, (group, w) => {
        const middle = (group.left + group.right) / 2;
        return ((middle - bar.left) / bar.width) * units - w / 2;
      });
    }
  }
  if (parts.loose) {
    const b = box(parts.loose.names.map((n) => controls[n].control));
    layOut(parts.loose.band, parts.loose.names, parts.controlsBox.clientWidth / kTextZoom, (group) => group.left - b.left);
  }

  // The labels `names` of band `b`, `units` window pixels wide: in groups
  // of touching labels, each group's left where `at` puts it (kept inside).
  function layOut(b, names, units, at) {
    if (!names.length) {
      b.el.style.height = "0px";
      return;
    }
    const items = names.map((name) => {
      const entry = controls[name];
      const shown = parseFloat(entry.canvas.style.width) || 0;
      return { name, left: leftOf(name), right: leftOf(name) + shown, top: entry.control.top,
        bottom: entry.control.top + Math.max(entry.control.height, parseFloat(entry.canvas.style.height) || 0) };
    }).sort((x, y) => x.left - y.left);
    const top = Math.min(...items.map((i) => i.top)), bottom = Math.max(...items.map((i) => i.bottom));
    const groups = [];
    for (const i of items) {
      const last = groups[groups.length - 1];
      if (last && i.left <= last.right + kTouching && i.top < last.bottom && last.top < i.bottom) {
        last.items.push(i);
        last.right = Math.max(last.right, i.right);
        last.top = Math.min(last.top, i.top);
        last.bottom = Math.max(last.bottom, i.bottom);
      } else groups.push({ left: i.left, right: i.right, top: i.top, bottom: i.bottom, items: [i] });
    }
    for (const g of groups) {
      const w = g.right - g.left;
      const left = Math.max(0, Math.min(units - w, at(g, w)));
      for (const i of g.items) {
        const e = controls[i.name].element;
        e.style.left = px(left + i.left - g.left);
        e.style.top = px(i.top - top);
      }
    }
    b.layer.style.width = px(units);
    b.layer.style.height = px(bottom - top);
    b.layer.style.transform = `scale(${kTextZoom})`;
    b.el.style.height = px(Math.ceil((bottom - top) * kTextZoom));
  }
}

// The factor a dialog opens at: the window's zoom, or on a small screen
// the arrangement's text size; never so large that it leaves the viewport.
export function dialogFactor(width, height) {
  const wanted = state.layout === "window" ? state.zoom : kTextZoom;
  const { width: w, height: h } = viewport();
  return Math.max(0.25, Math.min(wanted, (w - 16) / (width + 2), (h - 16) / (height + 24)));
}
