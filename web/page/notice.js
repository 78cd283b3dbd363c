// SPDX-License-Identifier: GPL-3.0-or-later
// A box of the page's own over the top of the table, for what only the page knows, such as the
// browser refusing to keep the game's files: read out as it appears, and shown until the player
// dismisses it, while the game plays on below it.
import { captionNodes } from "./dom.js";

export class Notice {
  constructor(box, okCaption) {
    this.box = box;
    this.text = box.querySelector(".text");
    const ok = box.querySelector("button");
    ok.append(...captionNodes(okCaption));
    ok.addEventListener("click", () => { this.box.hidden = true; });
  }

  show(text) {
    this.text.textContent = text;
    this.box.hidden = false;
  }
}
