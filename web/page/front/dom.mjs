// SPDX-License-Identifier: GPL-3.0-or-later
// Making the page's elements: `$` creates one with its attributes (style and
// text by name) under a parent, `px` writes a length in CSS pixels.

export const $ = (tag, attrs, parent) => {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs || {})) {
    if (k === "style") Object.assign(e.style, v);
    else if (k === "text") e.textContent = v;
    else e.setAttribute(k, v);
  }
  if (parent) parent.appendChild(e);
  return e;
};
export const px = (v) => v + "px";
