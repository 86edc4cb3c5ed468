// SPDX-License-Identifier: GPL-3.0-or-later
// Calls into the WebAssembly module (web/kit/binding.cpp): a function's
// answer as a string, as parsed JSON or as an address in the module's
// memory, and RGBA bytes there as an ImageData.
import { state } from "./state.mjs";

export function call(name, ...args) {
  const types = args.map((a) => (typeof a === "string" ? "string" : "number"));
  return state.M.ccall(name, "string", types, args);
}
export function callJson(name, ...args) {
  return JSON.parse(call(name, ...args));
}
export function ptr(name, ...args) {
  const types = args.map((a) => (typeof a === "string" ? "string" : "number"));
  return state.M.ccall(name, "number", types, args);
}

// RGBA bytes at `address` (from the module's memory) as an ImageData.
export function rgba(address, w, h) {
  return new ImageData(new Uint8ClampedArray(state.M.HEAPU8.buffer, address, w * h * 4), w, h);
}
