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
    const index = (field) => {
      if (!(field in ViewWord)) throw new Error(`the view has no field ${field}`);
      return at + ViewWord[field];
    };
    const word = (field) => words[index(field)];
    const address = (field) => m.HEAPU32[index(field)];
    const bytes = (field, length) => new Uint8ClampedArray(m.HEAPU8.buffer, address(field), length);
    const rect = (name) => [word(`${name}Left`), word(`${name}Top`), word(`${name}Right`),
                            word(`${name}Bottom`)];
    const flag = (field) => word(field) !== 0;
    const news = this.readTexts(word("textsSerial"), address("json"), word("jsonLength"));
    const { captions, pause, clock, label1, box, deckBackFile } = this.texts;

    const base = { width: word("baseWidth"), height: word("baseHeight") };
    base.pixels = bytes("basePixels", base.width * base.height * 4);
    const carried = { width: word("carriedWidth"), height: word("carriedHeight") };
    carried.pixels = bytes("carriedPixels", carried.width * carried.height * 4);
    const drawn = address("redrawn") >> 2;
    const redrawn = [];
    for (let i = 0; i < word("redrawnCount"); ++i) {
      redrawn.push([...words.subarray(drawn + 4 * i, drawn + 4 * i + 4)]);
    }
    const [enabled, visible, checked] = [word("itemsEnabled"), word("itemsVisible"),
                                         word("itemsChecked")];
    const bit = (bits, i) => ((bits >>> i) & 1) === 1;
    return {
      client: { width: word("clientWidth"), height: word("clientHeight") },
      table: { width: word("tableWidth"), height: word("tableHeight") },
      tableBottom: word("tableHeight"),
      base,
      carried,
      changed: {
        left: word("changedLeft"), top: word("changedTop"),
        right: word("changedRight"), bottom: word("changedBottom"),
      },
      redrawn,
      tempPic: { rect: rect("tempPic"), visible: flag("tempPicVisible"), serial: word("tempPicSerial") },
      deal: { rect: rect("deal"), enabled: flag("dealEnabled") },
      pause: { rect: rect("pause"), caption: pause },
      items: captions.map((caption, i) => ({
        caption, enabled: bit(enabled, i), visible: bit(visible, i), checked: bit(checked, i),
      })),
      options1Checked: flag("options1Checked"),
      clock,
      label1,
      timer: word("timer"),
      cheat: {
        panels: [rect("cheatPanel1"), rect("cheatPanel2")],
        visible: [flag("cheatPanel1Visible"), flag("cheatPanel2Visible")],
        selected: [word("cheatList1Index"), word("cheatList2Index")],
        add1: flag("add1Enabled"),
        remove1: flag("remove1Enabled"),
        popup: [word("popupSerial"), word("popupX"), word("popupY")],
      },
      cursor: {
        visible: flag("cursorVisible"),
        frame: rect("cursor"),
        index: word("cursorIndex"),
        place: [word("cursorColumn"), word("cursorRow")],
      },
      ...news,
      box,
      deckBackFile,
      closed: flag("closed"),
      hint: { searching: flag("hintSearching"), visible: flag("hintVisible"), frame: rect("hint") },
      dealNumber: address("dealNumber"),
    };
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
