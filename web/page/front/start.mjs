// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the module's WebAssembly unpacked from the page and
// compiled, the language chosen, the program started, the built-in faces
// given to the browser, the window built and shown, the clock started. A
// browser without what that needs (DecompressionStream, say) fails here and
// the window says so (startFailed in page.html); so does a module that
// names a kind of change the page cannot apply.
import { callJson } from "./calls.mjs";
import { apply, fault, unappliedKinds } from "./changes.mjs";
import { frame } from "./clock.mjs";
import { fit } from "./fit.mjs";
import { installKeys } from "./keys.mjs";
import { chooseLanguage, rememberedLanguage } from "./language.mjs";
import { controls, params, state, stats } from "./state.mjs";
import { buildToolbar } from "./toolbar.mjs";
import { build } from "./window.mjs";

// A page that cannot start says so in its window, not only in the console.
const failed = (reason) => startFailed(reason);

function addFace(i, family) {
  const M = state.M;
  const address = M.ccall("web_font_data", "number", ["number"], [i]);
  const size = M.ccall("web_font_size", "number", ["number"], [i]);
  const style = M.ccall("web_font_style", "number", ["number"], [i]);
  const face = new FontFace(family, M.HEAPU8.slice(address, address + size),
    { weight: style & 1 ? "bold" : "normal", style: style & 2 ? "italic" : "normal" });
  document.fonts.add(face);
  face.load().catch(() => {});
}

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

export function start() {
  // DemoModule: the module's own script, a classic script before this one.
  DemoModule({ instantiateWasm }).then((module) => {
    const M = state.M = module;
    stats.moduleReady = performance.now();
    chooseLanguage(params.get("lang"), rememberedLanguage());
    M.ccall("web_start", null, ["number"], [1]);
    state.frontEnd = callJson("web_front_end");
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
    state.nextTick = performance.now() + state.timer.interval;
    const focus = controls[state.form.focus];
    if (focus) focus.element.focus();
    addEventListener("resize", fit);
    if (window.matchMedia) matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", fit);
    requestAnimationFrame(frame);
    document.body.setAttribute("data-ready", "true");
    const unapplied = unappliedKinds();
    if (unapplied.length) fault(`the page cannot apply the changes of kind ${unapplied.join(", ")}`);
  }).catch(failed);
}
