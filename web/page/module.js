// SPDX-License-Identifier: GPL-3.0-or-later
// The game's WebAssembly module behind a small class: inputs go in through one call, what to
// show comes out through another. The input kinds, the view's layout and its JSON text are those
// of web/module/tarvine_web.h; every number of them comes from interface.js, which the build
// writes from the module's own declaration.
import { Input, ViewWord } from "./interface.js";
import createTarvine from "./tarvine.js";

export {
  Button, CheatList, Command, Input, KeyBit, PlayKey, Source, StoredFault,
} from "./interface.js";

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

  // An input that carries a text, and bytes for those that take them. Making room may grow the
  // module's memory, which leaves every earlier view of it empty: the view is taken after.
  inputWith(kind, text, bytes = null, a = 0) {
    const put = (data, room) => {
      const at = room(data.length);
      this.module.HEAPU8.set(data, at);
    };
    put(utf8.encode(text), this.module._tarvine_text);
    if (bytes) put(bytes, this.module._tarvine_bytes);
    return this.input(kind, a);
  }

  // The game starts with the local time of day of `date`, as the desktop game reads its clock.
  start(date) {
    return this.input(Input.Start, date.getHours(), date.getMinutes(), date.getSeconds(),
                      date.getMilliseconds());
  }

  // The same start with the deal whose number `text` writes; false, and no start, when it writes
  // none.
  startAtDeal(text) {
    return this.inputWith(Input.StartAtDeal, text);
  }

  resize(clientWidth, clientHeight) {
    return this.input(Input.Resize, clientWidth, clientHeight);
  }

  // The view at this moment. Its pixels are windows on the module's memory: they hold only until
  // the next call into the game.
  view() {
    const m = this.module;
    const at = m._tarvine_view() >> 2;
    const index = (field) => {
      if (!(field in ViewWord)) throw new Error(`the view has no field ${field}`);
      return at + ViewWord[field];
    };
    const word = (field) => m.HEAP32[index(field)];
    const address = (field) => m.HEAPU32[index(field)];
    const bytes = (field, length) => new Uint8ClampedArray(m.HEAPU8.buffer, address(field), length);
    const base = { width: word("baseWidth"), height: word("baseHeight") };
    base.pixels = bytes("basePixels", base.width * base.height * 4);
    const json = address("json");
    const state = JSON.parse(fromUtf8.decode(m.HEAPU8.subarray(json, json + word("jsonLength"))));
    const carried = { width: word("carriedWidth"), height: word("carriedHeight") };
    carried.pixels = bytes("carriedPixels", carried.width * carried.height * 4);
    return {
      ...state,
      client: { width: word("clientWidth"), height: word("clientHeight") },
      table: { width: word("tableWidth"), height: word("tableHeight") },
      base,
      carried,
      changed: {
        left: word("changedLeft"), top: word("changedTop"),
        right: word("changedRight"), bottom: word("changedBottom"),
      },
    };
  }
}
