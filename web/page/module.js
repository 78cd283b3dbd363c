// SPDX-License-Identifier: GPL-3.0-or-later
// The game's WebAssembly module behind a small class: inputs go in through one call, what to
// draw comes out through another. The input kinds and the view's layout are those of
// web/module/tarvine_web.h.
import createTarvine from "./tarvine.js";

export const Input = Object.freeze({ Start: 1, Resize: 2 });

export class Game {
  static async load() {
    return new Game(await createTarvine());
  }

  constructor(module) {
    this.module = module;
  }

  // Returns whether the game took the input.
  input(kind, a = 0, b = 0, c = 0, d = 0) {
    return this.module._tarvine_input(kind, a, b, c, d) === 1;
  }

  // The game starts with the local time of day of `date`, as the desktop game reads its clock.
  start(date) {
    return this.input(Input.Start, date.getHours(), date.getMinutes(), date.getSeconds(),
                      date.getMilliseconds());
  }

  resize(clientWidth, clientHeight) {
    return this.input(Input.Resize, clientWidth, clientHeight);
  }

  // The view at this moment. Its pixels are a window on the module's memory: they hold only
  // until the next call into the game.
  view() {
    const m = this.module;
    const at = m._tarvine_view() >> 2;
    const field = (i) => m.HEAP32[at + i];
    const base = { width: field(4), height: field(5) };
    const address = m.HEAPU32[at + 6];
    base.pixels = new Uint8ClampedArray(m.HEAPU8.buffer, address, base.width * base.height * 4);
    return {
      client: { width: field(0), height: field(1) },
      table: { width: field(2), height: field(3) },
      base,
      changed: { left: field(7), top: field(8), right: field(9), bottom: field(10) },
    };
  }
}
