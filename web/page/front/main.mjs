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
(function () {
  const params = new URLSearchParams(location.search);
  let frontEnd = null; // the app layer's choices (web_front_end)
  const manualClock = params.get("clock") === "manual";
  let M = null; // the module
  let form = null;
  const controls = {}; // name -> {control, element, ...}
  const menuItems = {}; // name -> element
  let timer = { enabled: false, interval: 1000 };
  let nextTick = 0;
  let ended = false;
  let scale = 1; // device pixels per window pixel (dpr x zoom)
  let zoom = 1;
  let ticks = 0;
  let tickTime = 0;
  let firstFrame = null;
  let tickRepaints = []; // the sizes of the rectangles the last tick put on canvases
  let putRects = [];
  let tickRects = []; // the sizes of the rectangles the last tick's app repainted
  let repaintRects = [];

  const $ = (tag, attrs, parent) => {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attrs || {})) {
      if (k === "style") Object.assign(e.style, v);
      else if (k === "text") e.textContent = v;
      else e.setAttribute(k, v);
    }
    if (parent) parent.appendChild(e);
    return e;
  };
  const px = (v) => v + "px";

  function call(name, ...args) {
    const types = args.map((a) => (typeof a === "string" ? "string" : "number"));
    return M.ccall(name, "string", types, args);
  }
  function callJson(name, ...args) {
    return JSON.parse(call(name, ...args));
  }
  function ptr(name, ...args) {
    const types = args.map((a) => (typeof a === "string" ? "string" : "number"));
    return M.ccall(name, "number", types, args);
  }

  // RGBA bytes at `address` (from the module's memory) as an ImageData.
  function rgba(address, w, h) {
    return new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, address, w * h * 4), w, h);
  }

  // ---- static texts, drawn by the core's text engine ---------------------
  function fontStyle(font) {
    return (font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0);
  }
  function textBitmap(text, font, background) {
    const address = ptr("web_text", text, font.name, font.height, fontStyle(font),
      parseInt(font.color.slice(1), 16), parseInt(background.slice(1), 16));
    const w = M.ccall("web_result_width", "number", [], []);
    const h = M.ccall("web_result_height", "number", [], []);
    return { data: rgba(address, w, h), w, h };
  }
  function drawStatic(entry) {
    const c = entry.control;
    const bg = c.background || entry.under || "#f0f0f0";
    const t = entry.text;
    const canvas = entry.canvas;
    if (!t) {
      canvas.width = 1;
      canvas.height = 1;
      canvas.style.width = px(0);
      return;
    }
    const b = textBitmap(t, c.font, bg);
    // On a scaled window the text is written again at the scaled size, so it
    // stays crisp; its place and size are those of the window's own text.
    let shown = b;
    if (scale !== 1) shown = textBitmap(t, { ...c.font, height: Math.round(c.font.height * scale) }, bg);
    canvas.width = shown.w;
    canvas.height = shown.h;
    canvas.style.width = px(scale !== 1 ? shown.w / scale : b.w);
    canvas.style.height = px(scale !== 1 ? shown.h / scale : b.h);
    canvas.getContext("2d").putImageData(shown.data, 0, 0);
    entry.element.style.width = px(Math.max(c.width, b.w));
    entry.width = b.w;
    entry.label.textContent = t;
  }

  // ---- building the window ------------------------------------------------
  function build(mainForm) {
    form = mainForm;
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
          M.ccall("web_forget_shown", null, ["string"], [c.name]);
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
    // Labels tell assistive technology which bar they belong to.
    for (const c of form.controls) {
      if (c.buddy && controls[c.buddy]) {
        const bar = controls[c.buddy].element;
        const ids = (bar.getAttribute("aria-describedby") || "").split(" ").filter(Boolean);
        ids.push(c.name);
        bar.setAttribute("aria-describedby", ids.join(" "));
      }
    }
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
    timer = { enabled: form.timer.enabled, interval: form.timer.interval };
  }

  // A label lying on a drawing area shows the drawing around its letters,
  // as the window's labels do (they have no background of their own): its
  // text is written on the area's colour at the label's corner.
  function colourUnder(c) {
    for (const o of form.controls) {
      if (o.kind !== "image" || !o.visible) continue;
      const x = c.left - o.left, y = c.top - o.top;
      if (x < 0 || y < 0 || x >= o.width || y >= o.height) continue;
      const rgb = M.ccall("web_picture_pixel", "number", ["string", "number", "number"], [o.name, x, y]);
      if (rgb >= 0) return "#" + rgb.toString(16).padStart(6, "0");
    }
    return null;
  }

  // A label that follows another's text is placed where that text ends as
  // it is shown: on a scaled window the lead is written at the scaled size,
  // whose width is not exactly the scale times the window's own.
  function placeFollowers() {
    for (const c of form.controls) {
      if (!c.followsControl) continue;
      const lead = controls[c.followsControl];
      if (!lead) continue;
      const font = lead.control.font;
      const b = textBitmap(c.followsText, scale !== 1 ? { ...font, height: Math.round(font.height * scale) } : font,
        "#f0f0f0");
      const left = Math.max(c.left, lead.control.left + b.w / scale);
      controls[c.name].element.style.left = px(left);
    }
  }

  function buildMenu(bar) {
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
  function openMenu(item, list) {
    const open = list.classList.contains("open");
    closeMenus();
    if (open) return;
    list.classList.add("open");
    list.style.left = px(item.offsetLeft);
    item.setAttribute("aria-expanded", "true");
    const first = list.querySelector("[role=menuitem]:not([disabled])");
    if (first) first.focus();
  }
  function closeMenus() {
    for (const l of document.querySelectorAll(".dropdown.open")) l.classList.remove("open");
    for (const i of document.querySelectorAll("[aria-expanded=true]")) i.setAttribute("aria-expanded", "false");
  }

  // ---- keys -----------------------------------------------------------------
  // The menu items' keys come with the form ("F11", "Ctrl+R", "Ctrl+Shift+C").
  function ariaKeys(shortcut) {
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
  function installKeys() {
    const keyed = form.menu.filter((m) => m.shortcut && !m.opensMenu)
      .map((m) => ({ name: m.name, matches: keyMatcher(m.shortcut) }));
    const leaving = frontEnd.leaveFullScreenKeys.map(keyMatcher);
    document.addEventListener("keydown", (ev) => {
      if (leaving.some((matches) => matches(ev)) && document.fullscreenElement &&
        !document.querySelector("dialog[open], .dropdown.open")) {
        document.exitFullscreen().catch(() => {});
        return;
      }
      const k = keyed.find((k) => k.matches(ev));
      if (!k || ended || document.querySelector("dialog[open]")) return;
      const item = menuItems[k.name];
      if (item && item.disabled) return;
      ev.preventDefault();
      ev.stopPropagation();
      closeMenus();
      command(k.name);
    }, true);
  }

  // ---- inputs -------------------------------------------------------------
  function barKey(name, ev) {
    // A page step is one position, as natively.
    if (ev.key === "PageUp" || ev.key === "PageDown") {
      ev.preventDefault();
      const e = controls[name].element;
      const v = Number(e.value) + (ev.key === "PageDown" ? 1 : -1);
      const c = controls[name].control;
      const nv = Math.min(c.max, Math.max(c.min, v));
      if (nv !== Number(e.value) && !e.disabled) {
        e.value = nv;
        barMoved(name, nv);
      }
    }
  }
  function barMoved(name, position) {
    if (ended) return;
    movedBars.add(name);
    apply(callJson("web_bar", name, position));
  }
  function command(name) {
    if (ended) return;
    if (Object.hasOwn(frontEnd.tempos, name)) tempo = name;
    const active = document.activeElement;
    apply(callJson("web_command", name));
    if (active && active.closest && active.closest(".client") && !document.querySelector("dialog[open]")) active.focus();
  }
  function tick() {
    const t0 = performance.now();
    putRects = [];
    repaintRects = [];
    apply(callJson("web_tick"));
    tickRepaints = putRects;
    tickRects = repaintRects;
    tickTime += performance.now() - t0;
    ticks++;
  }

  // The memo `box` shows `lines`: only the lines whose text changed are
  // written.
  function writeMemo(entry, box, lines) {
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

  // ---- changes ------------------------------------------------------------
  const live = () => document.getElementById("live");
  function announce(text) {
    const l = live();
    l.textContent = "";
    l.textContent = text;
  }
  // How each kind of change is applied, by the name the module gives it
  // (web_front_end's changeKinds).
  const appliers = {
    caption(c, entry) {
      if (entry && entry.label) {
        entry.text = c.text;
        drawStatic(entry);
        placeFollowers();
      }
    },
    enabled(c, entry) {
      const e = entry ? entry.element : menuItems[c.target];
      if (e) {
        if (e.tagName === "INPUT" || e.tagName === "BUTTON") e.disabled = !c.flag;
        e.setAttribute("aria-disabled", String(!c.flag));
        if (e.tagName === "INPUT") e.setAttribute("aria-readonly", String(!c.flag));
      }
    },
    description(c, entry) {
      if (entry) {
        if (entry.description !== c.text) entry.element.setAttribute("aria-description", c.text);
        entry.description = c.text;
        if (c.flag) announce(c.text);
      }
    },
    reading(c, entry) {
      if (entry) entry.element.setAttribute("aria-valuetext", c.text);
    },
    memo(c, entry) {
      if (entry) {
        writeMemo(entry, entry.element, c.lines);
        if (c.flag) announce(c.lines.join(", "));
      }
    },
    timer(c) {
      if (!timer.enabled && c.enabled) nextTick = performance.now() + c.interval;
      else if (timer.interval !== c.interval) nextTick = performance.now() + c.interval;
      timer = { enabled: c.enabled, interval: c.interval };
    },
    repaint(c) {
      repaint(c.target, c);
    },
    message(c) {
      showMessage(c.text);
    },
    error(c) { // an error ended the handler; the program goes on
      showMessage(c.text, document.body.dataset.program);
    },
    openWindow(c) {
      showInfo(c.window === "about" ? 1 : 0);
    },
    exit(c) {
      end(c.code);
    },
    position(c, entry) {
      if (entry) entry.element.value = c.code;
      movedBars.delete(c.target);
    },
    clipboard(c) {
      if (navigator.clipboard) navigator.clipboard.writeText(c.text).catch(() => {});
    },
    fullScreen() {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(() => {});
    },
    saveDrawing(c) {
      saveDrawing(c.text);
    },
  };
  // A change the page cannot apply (the page's script and its module out of
  // step) is a fault of the page: the error box says so, and it throws.
  function apply(changes) {
    for (const c of changes) {
      if (!Object.hasOwn(appliers, c.kind)) throw fault(`the page cannot apply a change of kind "${c.kind}"`);
      appliers[c.kind](c, controls[c.target]);
    }
  }
  // Shows a fault of the page in the error box titled with the program's
  // name; the error to throw.
  function fault(text) {
    const program = document.body.dataset.program;
    showMessage(`${program}: ${text}`, program);
    return new Error(`${program}: ${text}`);
  }
  // The kinds the module may send that the page has no way to apply.
  const unappliedKinds = () => frontEnd.changeKinds.filter((kind) => !Object.hasOwn(appliers, kind));

  // Brings an image control's canvas up to date after the app repainted a
  // rectangle of its bitmap: only the bands whose pixels changed are put. At
  // another scale the area is drawn afresh at that scale at the next frame.
  function repaint(name, r) {
    const entry = controls[name];
    if (!entry || !entry.canvas) return;
    repaintRects.push([r.right - r.left, r.bottom - r.top]);
    if (scale !== 1) {
      scaledDirty.add(name);
      return;
    }
    put(entry, ptr("web_update_shown", name, r.left, r.top, r.right, r.bottom));
  }
  // Puts the answer of web_update_shown or web_update_scaled on the
  // canvas: the changed bands, or all of it when the canvas has to change
  // its size (which clears it).
  function put(entry, address) {
    const heap = M.HEAP32;
    const at = address >> 2;
    const w = heap[at], h = heap[at + 1], n = heap[at + 3];
    const canvas = entry.canvas;
    const resized = canvas.width !== w || canvas.height !== h;
    if (resized) {
      canvas.width = w;
      canvas.height = h;
    }
    if (!n && !resized) return;
    const image = rgba(heap[at + 2], w, h);
    const context = entry.context || (entry.context = canvas.getContext("2d"));
    if (resized) {
      context.putImageData(image, 0, 0);
      putRects.push([w, h]);
    } else {
      for (let i = at + 4; i < at + 4 + 4 * n; i += 4) {
        const left = heap[i], top = heap[i + 1];
        const bw = heap[i + 2] - left, bh = heap[i + 3] - top;
        context.putImageData(image, 0, 0, left, top, bw, bh);
        putRects.push([bw, bh]);
      }
    }
    noteFirstFrame();
  }

  const scaledDirty = new Set();
  let scaledTime = 0;
  function repaintScaled() {
    const t0 = performance.now();
    for (const name of scaledDirty) {
      const entry = controls[name];
      if (entry.control.visible) put(entry, M.ccall("web_update_scaled", "number", ["string", "number"], [name, scale]));
    }
    scaledDirty.clear();
    scaledTime += performance.now() - t0;
  }
  // The first full frame is the one the browser draws after the drawing
  // areas are first put on their canvases.
  let firstFrameAsked = false;
  function noteFirstFrame() {
    if (firstFrameAsked) return;
    firstFrameAsked = true;
    requestAnimationFrame(() => { firstFrame = performance.now(); });
  }

  // A new scale: every area afresh (at scale 1 from its bitmap).
  function repaintAll() {
    for (const c of form.controls) {
      if (c.kind !== "image") continue;
      if (scale === 1) repaint(c.name, { left: 0, top: 0, right: c.width, bottom: c.height });
      else scaledDirty.add(c.name);
    }
    if (scale !== 1) repaintScaled();
  }

  function end(code) {
    ended = true;
    timer.enabled = false;
    document.body.classList.add("ended");
    document.body.setAttribute("data-exit-code", String(code));
    for (const e of document.querySelectorAll("#window input, #window button, #toolbar button")) e.disabled = true;
  }

  // ---- dialogs ------------------------------------------------------------
  function dialogShell(title, width, height) {
    const d = $("dialog", { class: "win", "aria-label": title }, document.body);
    const cap = $("div", { class: "caption", text: title }, d);
    cap.setAttribute("aria-hidden", "true");
    const client = $("div", { class: "client" }, d);
    client.style.width = px(width);
    client.style.height = px(height);
    d.addEventListener("close", () => d.remove());
    return { d, client };
  }
  function showMessage(text, title = form.messageTitle) {
    const { d, client } = dialogShell(title, Math.max(260, Math.min(520, text.length * 7 + 80)), 96);
    d.setAttribute("role", "alertdialog");
    d.id = "message";
    const p = $("p", { class: "message-text", text }, client);
    p.id = "message-text";
    d.setAttribute("aria-describedby", "message-text");
    const ok = $("button", { type: "button", class: "ok", text: "OK" }, client);
    ok.addEventListener("click", () => d.close());
    d.showModal();
    ok.focus();
  }
  function showInfo(about) {
    const info = callJson("web_info_form", about);
    const f = info.form;
    const { d, client } = dialogShell(f.caption, f.width, f.height);
    d.id = about ? "about" : "description";
    let okButton = null;
    for (const c of f.controls) {
      let e;
      if (c.kind === "picture") {
        e = $("canvas", { role: "img", "aria-label": c.accessibleName }, client);
        e.width = c.width;
        e.height = c.height;
        const address = M.ccall("web_banner", "number", [], []);
        if (address) e.getContext("2d").putImageData(rgba(address, c.width, c.height), 0, 0);
      } else if (c.kind === "richtext") {
        e = $("div", { class: "richtext", role: "document", tabindex: "0", "aria-label": c.accessibleName }, client);
        writeRuns(e, info.text);
      } else if (c.kind === "button") {
        e = $("button", { type: "button", class: "ok", text: c.caption, "aria-label": c.accessibleName || c.caption }, client);
        e.addEventListener("click", () => d.close());
        okButton = e;
      } else if (c.kind === "link") {
        e = $("a", { href: info.linkTarget || "#", target: "_blank", rel: "noopener", text: c.caption, class: "link" }, client);
        e.style.font = cssFont(c.font);
        e.style.color = c.font.color;
      } else if (c.kind === "memo") {
        // The About window's notice: its lines in a read-only box that wraps
        // them, as the native window's.
        e = $("textarea", { class: "notice", readonly: "", spellcheck: "false" }, client);
        e.value = c.caption;
        e.style.font = cssFont(c.font);
        if (c.background) e.style.background = c.background;
      } else if (c.kind === "note") {
        e = $("div", { class: "note", text: c.caption }, client);
        e.style.font = cssFont(c.font);
        e.style.color = c.font.color;
      } else {
        e = $("div", { class: "static" }, client);
        const entry = { control: c, text: c.caption, element: e };
        entry.canvas = $("canvas", { "aria-hidden": "true" }, e);
        entry.label = $("span", { class: "sr" }, e);
        drawStatic(entry);
      }
      if (c.accessibleName && !e.getAttribute("aria-label") && c.kind !== "static") e.setAttribute("aria-label", c.accessibleName);
      Object.assign(e.style, { position: "absolute", left: px(c.left), top: px(c.top) });
      if (c.kind !== "static") Object.assign(e.style, { width: px(c.width), height: px(c.height) });
    }
    d.showModal();
    if (okButton) okButton.focus();
  }
  function cssFont(font) {
    return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${-font.height > 0 ? -font.height : font.cell}px "${font.family}"`;
  }
  // The Description's runs: sub- and superscripts as <sub>/<sup> (which
  // assistive technology reads as such) at the run's own size and offset.
  function writeRuns(box, paragraphs) {
    for (const runs of paragraphs) {
      const p = $("p", {}, box);
      if (!runs.length) p.appendChild(document.createElement("br"));
      for (const r of runs) {
        const tag = r.offset > 0 ? "sup" : r.offset < 0 ? "sub" : "span";
        const s = $(tag, { text: r.text }, p);
        s.style.font = cssFont(r.font);
        s.style.color = r.font.color;
        if (r.font.underline) s.style.textDecoration = "underline";
        if (r.offset) s.style.verticalAlign = px(r.offset);
      }
    }
  }

  function download(name, type, bytes) {
    const a = $("a", { download: name, href: URL.createObjectURL(new Blob([bytes], { type })) }, document.body);
    a.click();
    setTimeout(() => { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }
  function figureFile(svg, factor) {
    const address = M.ccall("web_figure_file", "number", ["number", "number"], [svg ? 1 : 0, factor]);
    const size = M.ccall("web_result_size", "number", [], []);
    return M.HEAPU8.slice(address, address + size);
  }
  function saveDrawing(name) {
    const { d, client } = dialogShell(frontEnd.saveTitle, 260, 44);
    frontEnd.saveChoices.forEach((choice, i) => {
      const b = $("button", { type: "button", text: choice.label, title: choice.caption, class: "choice" }, client);
      b.style.left = px(8 + i * 62);
      b.addEventListener("click", () => {
        download(name + choice.extension, choice.type, figureFile(choice.svg, choice.scale));
        d.close();
      });
    });
    d.showModal();
  }

  // ---- scale and timer ----------------------------------------------------
  function fit() {
    const win = document.getElementById("window");
    const stage = document.getElementById("stage");
    win.style.transform = "";
    const w = win.offsetWidth, h = win.offsetHeight;
    const z = params.get("zoom");
    if (z && Number(z) > 0) zoom = Math.min(8, Number(z));
    else {
      const tb = document.getElementById("toolbar").offsetHeight;
      zoom = Math.max(0.25, Math.min((innerWidth - 8) / w, (innerHeight - tb - 8) / h));
    }
    win.style.transform = `scale(${zoom})`;
    stage.style.width = px(Math.ceil(w * zoom));
    stage.style.height = px(Math.ceil(h * zoom));
    const s = Math.round(devicePixelRatio * zoom * 1000) / 1000;
    if (s !== scale) {
      scale = s;
      for (const c of form.controls) {
        if (c.kind !== "image") continue;
        const canvas = controls[c.name].canvas;
        canvas.style.width = px(c.width);
        canvas.style.height = px(c.height);
      }
      repaintAll();
      for (const name in controls) if (controls[name].label) drawStatic(controls[name]);
      placeFollowers();
    }
    document.body.setAttribute("data-zoom", String(zoom));
  }

  function frame(now) {
    // The next frame first: a fault in this one does not stop the clock.
    requestAnimationFrame(frame);
    if (!manualClock && timer.enabled && !ended && now >= nextTick) {
      tick();
      // The interval's own rhythm between frames; a late timer fires once and
      // never catches up with a burst of ticks.
      nextTick += timer.interval;
      if (nextTick < now) nextTick = now + timer.interval;
    }
    if (scaledDirty.size) repaintScaled();
  }

  // ---- the toolbar's own controls ------------------------------------------
  function buildToolbar() {
    const toolbar = document.getElementById("toolbar");
    toolbar.setAttribute("aria-label", form.menu.find((m) => m.name === frontEnd.lessonMenu)?.caption || "");
    buildLanguageMenu(toolbar);
    toolbar.style.display = toolbar.children.length ? "" : "none";
  }

  // ---- language ---------------------------------------------------------------
  // Each language in its own name.
  const kLanguages = [["pl", "Polski"], ["en", "English"], ["uk", "Українська"]];
  const kLanguageKey = "demos.lang";
  let language = "pl";
  let tempo = null; // the last tempo command, kept across a change of language
  const movedBars = new Set(); // bars moved since the start or the last reset

  // The language picked last in the menu; storage may be refused (a page
  // from file:// in some browsers, blocked storage): then nothing is kept.
  function rememberedLanguage() {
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
  function chooseLanguage(asked, remembered) {
    const browser = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""]);
    language = call("web_choose_language", asked || "", remembered || "", browser.join("\n"));
    document.documentElement.lang = language;
  }

  // The menu: a button naming the present language, and a list of the
  // three, the present one checked.
  function buildLanguageMenu(toolbar) {
    const old = toolbar.querySelector(".langmenu");
    if (old) old.remove();
    const menuName = call("web_language_menu");
    const current = kLanguages.find(([code]) => code === language);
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
        "aria-checked": String(code === language), text: name,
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

  // Switches the page to `code` in place: the program is made again in that
  // language and the window built again from its form; the bars the user
  // moved go back to their positions through the bars' own path (so the
  // labels, drawings and readout follow), and the tempo and a pause are
  // kept. A kinetrak run in progress ends (its bars stay where they were).
  function switchLanguage(code) {
    if (ended || code === language) return;
    rememberLanguage(code);
    const bars = [...movedBars].map((name) => [name, Number(controls[name].element.value)]);
    const running = timer.enabled;
    chooseLanguage(code, "");
    M.ccall("web_start", null, ["number"], [1]);
    frontEnd = callJson("web_front_end");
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
    for (const [name, position] of bars) {
      if (!controls[name]) continue;
      controls[name].element.value = position;
      barMoved(name, position);
    }
    if (tempo) command(tempo);
    if (!running && timer.enabled && menuItems.Pauza1) command("Pauza1");
    nextTick = performance.now() + timer.interval;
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

  // ---- start ----------------------------------------------------------------
  function addFace(i, family) {
    const address = M.ccall("web_font_data", "number", ["number"], [i]);
    const size = M.ccall("web_font_size", "number", ["number"], [i]);
    const style = M.ccall("web_font_style", "number", ["number"], [i]);
    const face = new FontFace(family, M.HEAPU8.slice(address, address + size),
      { weight: style & 1 ? "bold" : "normal", style: style & 2 ? "italic" : "normal" });
    document.fonts.add(face);
    face.load().catch(() => {});
  }
  const scriptStart = performance.now();
  let moduleReady = null;

  // The module's WebAssembly is in the page, gzip-compressed in base64: the
  // browser unpacks it and compiles it as the bytes come. A browser without
  // what that needs (DecompressionStream, say) fails here, and says so.
  function instantiateWasm(imports, receive) {
    try {
      const text = document.getElementById("module-wasm").textContent.trim();
      const packed = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
        : Uint8Array.from(atob(text), (ch) => ch.charCodeAt(0));
      const bytes = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
      const response = new Response(bytes, { headers: { "Content-Type": "application/wasm" } });
      const compiled = WebAssembly.instantiateStreaming
        ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then((b) => WebAssembly.instantiate(b, imports));
      compiled.then((r) => receive(r.instance, r.module), failed);
    } catch (error) {
      failed(error);
    }
    return {};
  }
  // A page that cannot start says so in its window (startFailed in page.html).
  const failed = (reason) => startFailed(reason);

  DemoModule({ instantiateWasm }).then((module) => {
    M = module;
    moduleReady = performance.now();
    chooseLanguage(params.get("lang"), rememberedLanguage());
    M.ccall("web_start", null, ["number"], [1]);
    frontEnd = callJson("web_front_end");
    // The decimal separator of the browser's language, as the native
    // programs take the system locale's, read again when the language changes.
    const readSeparator = () => {
      const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
        .find((p) => p.type === "decimal");
      M.ccall("web_set_separator", null, ["string"], [part ? part.value : "."]);
    };
    readSeparator();
    addEventListener("languagechange", readSeparator);
    // The built-in faces serve the page's own texts too: the window's menus
    // and its caption (the page's style: DejaVu Sans, DejaVu Sans Condensed)
    // and the memo at once, the dialogs' faces once the window is shown.
    const windowFamilies = new Set(["DejaVu Sans", "DejaVu Sans Condensed"]);
    const firstForm = callJson("web_form");
    for (const c of firstForm.controls) if (c.kind === "memo") windowFamilies.add(c.font.family);
    const later = [];
    const n = M.ccall("web_font_count", "number", [], []);
    for (let i = 0; i < n; i++) {
      const family = M.ccall("web_font_family", "string", ["number"], [i]);
      if (windowFamilies.has(family)) addFace(i, family);
      else later.push([i, family]);
    }
    setTimeout(() => later.forEach(([i, family]) => addFace(i, family)), 0);
    build(firstForm);
    buildToolbar();
    installKeys();
    fit();
    apply(callJson("web_shown"));
    nextTick = performance.now() + timer.interval;
    const focus = controls[form.focus];
    if (focus) focus.element.focus();
    addEventListener("resize", fit);
    if (window.matchMedia) matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", fit);
    requestAnimationFrame(frame);
    document.body.setAttribute("data-ready", "true");
    const unapplied = unappliedKinds();
    if (unapplied.length) fault(`the page cannot apply the changes of kind ${unapplied.join(", ")}`);
  }).catch(failed);

  // What the tests and the budget script use.
  window.demo = {
    // n timer intervals pass; a disabled timer does not tick.
    tick(n = 1) { for (let i = 0; i < n && timer.enabled && !ended; i++) tick(); },
    command,
    apply,
    frontEnd: () => frontEnd,
    unappliedKinds,
    bar(name, position) {
      const e = controls[name].element;
      e.value = position;
      barMoved(name, position);
    },
    form: () => form,
    language: () => language,
    setLanguage: switchLanguage,
    // The characters of `text` that the built-in fonts draw as the box of a
    // missing glyph in `font` (a form's font record).
    missingGlyphs(text, font) {
      const draw = (t) => {
        const b = textBitmap(t, font, "#ffffff");
        return `${b.w}x${b.h}:${Array.from(b.data.data).join(",")}`;
      };
      const box = draw("\uE000");
      return [...new Set(text)].filter((ch) => ch.trim() && draw(ch) === box);
    },
    pixels(name) {
      const c = controls[name].canvas;
      return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
    },
    timer: () => timer,
    // tickTime: inputs and canvas updates of the ticks; scaledTime: the areas
    // drawn afresh at a scale other than 1 (at the frames after ticks).
    stats: () => ({ ticks, tickTime, scaledTime, firstFrame, scale, zoom, repaints: tickRepaints, repainted: tickRects, scriptStart, moduleReady }),
    // What the next frame would draw, drawn now.
    flush() { if (scaledDirty.size) repaintScaled(); },
    figure: figureFile,
    // The core's own drawing of an image control's present state at scale
    // `s` (RGBA).
    playback(s, name) {
      M.ccall("web_render_scaled", null, ["string", "number"], [name, s]);
      const width = M.ccall("web_result_width", "number", [], []);
      const height = M.ccall("web_result_height", "number", [], []);
      const address = M.ccall("web_result_rgba", "number", ["number", "number", "number", "number"], [0, 0, width, height]);
      return { width, height, data: M.HEAPU8.slice(address, address + width * height * 4) };
    },
  };
})();
