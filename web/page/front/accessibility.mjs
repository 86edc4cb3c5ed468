// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tells assistive technology beyond each control's own name
// and role: which labels belong to a bar, and the announcements of the live
// region (a description or the readout when a step's flag says so).
import { controls } from "./state.mjs";

export function announce(text) {
  const live = document.getElementById("live");
  live.textContent = "";
  live.textContent = text;
}

// Labels tell assistive technology which bar they belong to (their buddy).
export function describeBarsByLabels(form) {
  for (const c of form.controls) {
    if (c.buddy && controls[c.buddy]) {
      const bar = controls[c.buddy].element;
      const ids = (bar.getAttribute("aria-describedby") || "").split(" ").filter(Boolean);
      ids.push(c.name);
      bar.setAttribute("aria-describedby", ids.join(" "));
    }
  }
}
