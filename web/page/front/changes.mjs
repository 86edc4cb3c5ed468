// SPDX-License-Identifier: GPL-3.0-or-later
// Applying an input's changes in order: one applier per kind of change, by
// the name the module gives it (web_front_end's changeKinds). A kind the
// page has no applier for is a fault of the page (its script and its module
// out of step): the error box says so and apply throws.
import { announce } from "./accessibility.mjs";
import { callJson } from "./calls.mjs";
import { repaint } from "./canvases.mjs";
import { showMessage } from "./dialogs.mjs";
import { $ } from "./dom.mjs";
import { showInfo } from "./info_windows.mjs";
import { startAgain } from "./language.mjs";
import { copyText, saveDrawing } from "./save_copy.mjs";
import { controls, menuItems, movedBars, state } from "./state.mjs";
import { drawStatic, placeFollowers } from "./static_text.mjs";
import { writeMemo } from "./window.mjs";

// How each kind of change is applied; `entry` is the target control's.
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
    const timer = state.timer;
    if (!timer.enabled && c.enabled) state.nextTick = performance.now() + c.interval;
    else if (timer.interval !== c.interval) state.nextTick = performance.now() + c.interval;
    state.timer = { enabled: c.enabled, interval: c.interval };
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
    copyText(c.text);
  },
  fullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  },
  saveDrawing(c) {
    saveDrawing(c.text);
  },
};

export function apply(changes) {
  for (const c of changes) {
    if (!Object.hasOwn(appliers, c.kind)) throw fault(`the page cannot apply a change of kind "${c.kind}"`);
    appliers[c.kind](c, controls[c.target]);
  }
}
// Shows a fault of the page in the error box titled with the program's
// name; the error to throw.
export function fault(text) {
  const program = document.body.dataset.program;
  showMessage(`${program}: ${text}`, program);
  return new Error(`${program}: ${text}`);
}
// The kinds the module may send that the page has no way to apply.
export const unappliedKinds = () => state.frontEnd.changeKinds.filter((kind) => !Object.hasOwn(appliers, kind));

// The program ended ("Koniec"): the page stops, greys and says its code,
// with a line saying the program has ended and a button that starts it
// again (language.mjs:startAgain).
function end(code) {
  state.ended = true;
  state.timer.enabled = false;
  document.body.classList.add("ended");
  document.body.setAttribute("data-exit-code", String(code));
  for (const e of document.querySelectorAll("#window input, #window button, #toolbar button")) e.disabled = true;
  const texts = callJson("web_page_texts");
  const box = $("div", { id: "ended", role: "alert" }, document.body);
  $("p", { text: texts.programEnded }, box);
  const again = $("button", { type: "button", id: "start-again", text: texts.startAgain }, box);
  again.addEventListener("click", startAgain);
  again.focus();
}
