// SPDX-License-Identifier: GPL-3.0-or-later
// The bar for the thumb on a touch screen: below the table when the phone is upright, beside it
// on its side. It shows the clock and the time to beat (or the hint) in a finger's type, and
// buttons for the commands played most, each the menu command of the same name, with its
// caption and state as the view gives the menu item, and a last one that asks for a hint, as H
// does.
import { Command } from "./module.js";
import { element, showCaption } from "./dom.js";

// The bar's buttons, in order.
const commands = [Command.Deal, Command.Pause, Command.Undo];

export class ThumbBar {
  // `choose(command)` carries out a button's command, `askHint()` the hint's.
  constructor(bar, { choose, askHint, hintCaption }) {
    this.label = element("span", "label1");
    this.clock = element("span", "clock");
    const status = element("div", "status");
    status.append(this.label, this.clock);
    const row = element("div", "buttons");
    const push = (click) => {
      const button = element("button", "push");
      button.type = "button";
      button.tabIndex = -1;
      button.addEventListener("click", click);
      row.append(button);
      return button;
    };
    this.buttons = commands.map((command) => ({ command, button: push(() => choose(command)) }));
    showCaption(push(askHint), hintCaption);
    bar.append(status, row);
  }

  render(view) {
    for (const { command, button } of this.buttons) {
      const item = view.items[command];
      showCaption(button, item.caption);
      button.disabled = !item.enabled || !item.visible;
    }
    this.label.textContent = view.label1;
    this.clock.textContent = view.clock;
  }
}
