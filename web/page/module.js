// SPDX-License-Identifier: GPL-3.0-or-later
// The game's WebAssembly module behind a small class: inputs go in through one call, what to
// show comes out through another. The input kinds, the view's layout and its JSON text are those
// of web/module/tarvine_web.h.
import createTarvine from "./tarvine.js";

export const Input = Object.freeze({
  Start: 1,
  Resize: 2,
  Show: 3,
  Close: 4,
  Activate: 5,
  Tick: 6,
  Hint: 7,
  PointerDown: 8,
  PointerUp: 9,
  PointerMove: 10,
  DealButtonDown: 11,
  Command: 12,
  CheatListMove: 13,
  CheatListClick: 14,
  CheatListDoubleClick: 15,
  Add1: 16,
  Remove1: 17,
  Answer: 18,
  DeckAnswer: 19,
  PutFile: 20,
  PutPicture: 21,
  Key: 22,
  TouchDown: 23,
  TouchMove: 24,
  TouchUp: 25,
});

// The keys of keyboard play, by the game's numbers.
export const PlayKey = Object.freeze({
  Left: 0, Right: 1, Up: 2, Down: 3, Home: 4, End: 5, Act: 6, Escape: 7,
});

// The component that reports a pointer input, and the bits of the keys held beside the button.
export const Source = Object.freeze({ Window: 0, DealButton: 1, TempPic: 2 });
export const Keys = Object.freeze({ Shift: 8, Ctrl: 16, Alt: 32 });

const utf8 = new TextEncoder();
const fromUtf8 = new TextDecoder();

export class Game {
  static async load() {
    return new Game(await createTarvine());
  }

  constructor(module) {
    this.module = module;
    this.description = JSON.parse(this.string(module._tarvine_description()));
  }

  // A terminated UTF-8 string in the module's memory.
  string(address) {
    const heap = this.module.HEAPU8;
    return fromUtf8.decode(heap.subarray(address, heap.indexOf(0, address)));
  }

  // Returns whether the game took the input.
  input(kind, a = 0, b = 0, c = 0, d = 0) {
    return this.module._tarvine_input(kind, a, b, c, d) === 1;
  }

  // An input that carries a text, and bytes for those that take them.
  inputWith(kind, text, bytes = null, a = 0) {
    const encoded = utf8.encode(text);
    this.module.HEAPU8.set(encoded, this.module._tarvine_text(encoded.length));
    if (bytes) this.module.HEAPU8.set(bytes, this.module._tarvine_bytes(bytes.length));
    return this.input(kind, a);
  }

  // The game starts with the local time of day of `date`, as the desktop game reads its clock.
  start(date) {
    return this.input(Input.Start, date.getHours(), date.getMinutes(), date.getSeconds(),
                      date.getMilliseconds());
  }

  resize(clientWidth, clientHeight) {
    return this.input(Input.Resize, clientWidth, clientHeight);
  }

  // The view at this moment. Its pixels are windows on the module's memory: they hold only until
  // the next call into the game.
  view() {
    const m = this.module;
    const at = m._tarvine_view() >> 2;
    const field = (i) => m.HEAP32[at + i];
    const bytes = (address, length) => new Uint8ClampedArray(m.HEAPU8.buffer, address, length);
    const base = { width: field(4), height: field(5) };
    base.pixels = bytes(m.HEAPU32[at + 6], base.width * base.height * 4);
    const state = JSON.parse(fromUtf8.decode(m.HEAPU8.subarray(m.HEAPU32[at + 11],
                                                               m.HEAPU32[at + 11] + field(12))));
    const carried = { width: field(14), height: field(15) };
    carried.pixels = bytes(m.HEAPU32[at + 13], carried.width * carried.height * 4);
    return {
      ...state,
      client: { width: field(0), height: field(1) },
      table: { width: field(2), height: field(3) },
      base,
      carried,
      changed: { left: field(7), top: field(8), right: field(9), bottom: field(10) },
    };
  }
}
