// SPDX-License-Identifier: GPL-3.0-or-later
// The game's WebAssembly module behind a small class: inputs go in through one call, what to
// show comes out through another. The input kinds, the view's words and its texts are those of
// web/module/tarvine_web.h; every number of them comes from interface.js, which the build writes
// from the module's own declaration. The view is read as numbers in the module's memory; its
// texts are parsed only when the module says they are new.
import { compiled } from "./compile.js";
import { Input, ViewWord } from "./interface.js";
import createTarvine from "./tarvine.js";

export {
  Button, CheatList, Command, DataFile, Input, KeyBit, PlayKey, Source, StoredFault,
} from "./interface.js";

// The view's rectangles, each the indices of its four words; a name the interface lacks fails
// here, at once.
const rectangle = (name) => ["Left", "Top", "Right", "Bottom"].map((side) => {
  if (!(`${name}${side}` in ViewWord)) throw new Error(`the view has no field ${name}${side}`);
  return ViewWord[`${name}${side}`];
});
const Rect = Object.freeze(Object.fromEntries(
  ["tempPic", "deal", "pause", "cheatPanel1", "cheatPanel2", "cursor", "hint"]
    .map((name) => [name, rectangle(name)])));

const utf8 = new TextEncoder();
const fromUtf8 = new TextDecoder();

export class Game {
  // The module instantiated from compile.js's compiling, which began with the page.
  static async load() {
    // A failed compiling or instantiating fails the load, rather than leave it waiting.
    const code = await compiled;
    return new Game(await new Promise((resolve, reject) => {
      createTarvine({
        instantiateWasm: (imports, receive) => {
          WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code), reject);
          return {};
        },
      }).then(resolve, reject);
    }));
  }

  constructor(module) {
    this.module = module;
    this.description = JSON.parse(this.string(module._tarvine_description()));
    this.textsSerial = null;
    this.texts = null;
    this.bitmaps = {};
    this.shownItems = null;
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
  // the next call into the game. What the texts tell once (the description, the announcement,
  // the notices, the files written) is in the view that follows the input that made it.
  view() {
    const m = this.module;
    const at = m._tarvine_view() >> 2;
    const words = m.HEAP32;
    const word = (index) => words[at + index];
    const address = (index) => m.HEAPU32[at + index];
    const rect = ([left, top, right, bottom]) => [word(left), word(top), word(right), word(bottom)];
    const flag = (index) => word(index) !== 0;
    const W = ViewWord;
    const news = this.readTexts(word(W.textsSerial), address(W.json), word(W.jsonLength));
    const { pause, clock, label1, box, deckBackFile } = this.texts;
    const drawn = address(W.redrawn) >> 2;
    const redrawn = [];
    for (let i = 0; i < word(W.redrawnCount); ++i) {
      redrawn.push(Array.from(words.subarray(drawn + 4 * i, drawn + 4 * i + 4)));
    }
    return {
      client: { width: word(W.clientWidth), height: word(W.clientHeight) },
      table: { width: word(W.tableWidth), height: word(W.tableHeight) },
      tableBottom: word(W.tableHeight),
      base: this.pixels("base", address(W.basePixels), word(W.baseWidth), word(W.baseHeight)),
      carried: this.pixels("carried", address(W.carriedPixels), word(W.carriedWidth),
                           word(W.carriedHeight)),
      changed: {
        left: word(W.changedLeft), top: word(W.changedTop),
        right: word(W.changedRight), bottom: word(W.changedBottom),
      },
      redrawn,
      tempPic: { rect: rect(Rect.tempPic), visible: flag(W.tempPicVisible), serial: word(W.tempPicSerial) },
      deal: { rect: rect(Rect.deal), enabled: flag(W.dealEnabled) },
      pause: { rect: rect(Rect.pause), caption: pause },
      items: this.items(word(W.itemsEnabled), word(W.itemsVisible), word(W.itemsChecked)),
      options1Checked: flag(W.options1Checked),
      clock,
      label1,
      timer: word(W.timer),
      cheat: {
        panels: [rect(Rect.cheatPanel1), rect(Rect.cheatPanel2)],
        visible: [flag(W.cheatPanel1Visible), flag(W.cheatPanel2Visible)],
        selected: [word(W.cheatList1Index), word(W.cheatList2Index)],
        add1: flag(W.add1Enabled),
        remove1: flag(W.remove1Enabled),
        popup: [word(W.popupSerial), word(W.popupX), word(W.popupY)],
      },
      cursor: {
        visible: flag(W.cursorVisible),
        frame: rect(Rect.cursor),
        index: word(W.cursorIndex),
        place: [word(W.cursorColumn), word(W.cursorRow)],
      },
      ...news,
      box,
      deckBackFile,
      closed: flag(W.closed),
      hint: { searching: flag(W.hintSearching), visible: flag(W.hintVisible), frame: rect(Rect.hint) },
      dealNumber: address(W.dealNumber),
    };
  }

  // A bitmap of the view, {width, height, pixels}, its pixels a window on the module's memory,
  // made anew only when it lies elsewhere: a carried move keeps both.
  pixels(name, address, width, height) {
    const buffer = this.module.HEAPU8.buffer;
    const kept = this.bitmaps[name];
    if (kept && kept.buffer === buffer && kept.address === address && kept.width === width &&
        kept.height === height) {
      return kept.bitmap;
    }
    const bitmap = { width, height, pixels: new Uint8ClampedArray(buffer, address, width * height * 4) };
    this.bitmaps[name] = { buffer, address, width, height, bitmap };
    return bitmap;
  }

  // The menu items' states by command, made anew only when a caption or a state is new.
  items(enabled, visible, checked) {
    const kept = this.shownItems;
    if (kept && kept.captions === this.texts.captions && kept.enabled === enabled &&
        kept.visible === visible && kept.checked === checked) {
      return kept.items;
    }
    const bit = (bits, i) => ((bits >>> i) & 1) === 1;
    const items = this.texts.captions.map((caption, i) => Object.freeze({
      caption, enabled: bit(enabled, i), visible: bit(visible, i), checked: bit(checked, i),
    }));
    this.shownItems = { captions: this.texts.captions, enabled, visible, checked, items };
    return items;
  }

  // The view's texts, parsed when their serial is new; returns what they tell once, which only
  // the view of a new serial tells.
  readTexts(serial, address, length) {
    if (serial === this.textsSerial) return { notices: [], written: [] };
    this.textsSerial = serial;
    this.texts = JSON.parse(fromUtf8.decode(this.module.HEAPU8.subarray(address, address + length)));
    const { description, announcement, notices, written } = this.texts;
    return {
      ...(description === undefined ? {} : { description }),
      ...(announcement === undefined ? {} : { announcement }),
      notices,
      written,
    };
  }
}
