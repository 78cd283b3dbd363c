// SPDX-License-Identifier: GPL-3.0-or-later
// The game's WebAssembly module, compiled as it streams in. The page names this script before
// any other, and it imports nothing, so the compiling begins while the rest of the page's
// scripts are still on their way; module.js instantiates what it gives.
export const compiled = WebAssembly.compileStreaming(fetch(new URL("tarvine.wasm", import.meta.url)));
