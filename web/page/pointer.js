// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse play: presses, releases and moves on the client area, handed to the game with the
// component that reports them, as the desktop's widgets report them. A press keeps the pointer
// to the component that took it until the release, as the desktop's pointer grab does; the
// carried image reports its own presses, releases and moves, and the game decides what they do;
// the enabled Deal button reports its own moves and may take a press as the cheat gesture; the
// disabled one leaves its input to the window beneath. Cheat mode's lists and popup, the hints
// of the two buttons and an assistive tool's action on a place are here too. A finger's input is
// the game's to read (see connectTouch).
import { Button, CheatList, Command, Input, KeyBit, Source } from "./module.js";
import { swallowTheClick, tablePoint } from "./dom.js";

// The game's buttons in the browser's numbering of them.
const buttons = [Button.Left, Button.Middle, Button.Right];

function buttonAndKeys(event) {
  return (buttons[event.button] ?? Button.Left) + (event.shiftKey ? KeyBit.Shift : 0) +
         (event.ctrlKey ? KeyBit.Ctrl : 0) + (event.altKey ? KeyBit.Alt : 0);
}

// A finger's touch, moves and lift, handed over as they come, the first finger's only: what they
// mean (a tap, a drag, a button's click) is the game's. The click the browser makes of a tap
// is not handed over as well: the game had the tap.
function connectTouch(client, { send, at, own }) {
  let finger = null;
  const down = (event) => {
    if (finger !== null) return;
    finger = event.pointerId;
    event.preventDefault();
    const { x, y } = at(event);
    send(Input.TouchDown, x, y);
  };
  const move = (event) => {
    if (event.pointerId !== finger) return;
    const { x, y } = at(event);
    send(Input.TouchMove, x, y);
  };
  const up = (event) => {
    if (event.pointerId !== finger) return;
    finger = null;
    // A touch the browser took from the page has no lift: the game's next touch begins anew,
    // and whatever the finger carried stays carried, as after a tap.
    if (event.type === "pointercancel") return;
    const { x, y } = at(event);
    send(Input.TouchUp, x, y);
  };
  client.addEventListener("touchend", (event) => {
    if (event.cancelable && !own(event.target)) event.preventDefault();
  });
  return { down, move, up };
}

// `send(kind, a, b, c, d)` hands an input to the game and returns whether it was taken;
// `hint(text)` shows a hint.
export function connectPointer(form, { send, hint }) {
  const client = form.client;
  let captured = null;  // the source that took the press, while the button is held

  const at = (event) => tablePoint(event, client);
  const sourceOf = (target) => {
    if (target === form.tempPic) return Source.TempPic;
    if (target === form.deal && !form.deal.disabled) return Source.DealButton;
    return Source.Window;
  };
  // Cheat mode's panels and the page's own notice take their own input, by mouse or finger.
  const partsInput = (target) =>
    [...form.cheatPanels, form.notice].some((part) => part.contains(target));
  const ownInput = (target) => target === form.pause || partsInput(target);

  const touch = connectTouch(client, { send, at, own: partsInput });
  const byFinger = (event) => event.pointerType === "touch";

  client.addEventListener("contextmenu", (event) => event.preventDefault());
  client.addEventListener("pointerdown", (event) => {
    if (byFinger(event)) {
      if (!partsInput(event.target)) touch.down(event);
      return;
    }
    if (ownInput(event.target) || captured !== null) return;
    const source = sourceOf(event.target);
    event.target.setPointerCapture(event.pointerId);
    captured = source;
    const { x, y } = at(event);
    if (source === Source.DealButton) {
      form.dealGesture = send(Input.DealButtonDown, source, buttonAndKeys(event), x, y);
      // The button takes only the left button; any other press it leaves to the window.
      if (form.dealGesture || event.button === 0) return;
      captured = Source.Window;
    }
    event.preventDefault();
    send(Input.PointerDown, captured, buttonAndKeys(event), x, y);
  });
  const release = (event) => {
    if (byFinger(event)) {
      touch.up(event);
      return;
    }
    if (captured === null) return;
    const source = captured;
    captured = null;
    if (source === Source.DealButton) return;
    const { x, y } = at(event);
    send(Input.PointerUp, source, buttonAndKeys(event), x, y);
  };
  client.addEventListener("pointerup", release);
  client.addEventListener("pointercancel", release);
  // A box that opens while the button is held takes the pointer, as a modal box takes the grab
  // on the desktop: the release is then the box's.
  client.addEventListener("lostpointercapture", () => { captured = null; });
  client.addEventListener("pointermove", (event) => {
    if (byFinger(event)) {
      touch.move(event);
      return;
    }
    if (captured === null && ownInput(event.target)) return;
    const source = captured ?? sourceOf(event.target);
    const { x, y } = at(event);
    send(Input.PointerMove, source, buttonAndKeys(event), x, y);
  });

  // A click of the enabled Deal button, unless its press made the cheat gesture.
  form.deal.addEventListener("click", () => {
    if (form.dealGesture) {
      form.dealGesture = false;
      return;
    }
    send(Input.Command, Command.Deal);
  });
  form.pause.addEventListener("click", () => send(Input.Command, Command.Pause));
  for (const button of [form.deal, form.pause]) {
    button.addEventListener("pointerenter", () => hint(button.dataset.hint));
    button.addEventListener("pointerleave", () => hint(""));
  }

  // An assistive tool's action on a place comes as a click on its item: the game takes it as its
  // key of keyboard play there.
  form.places.addEventListener("click", (event) => {
    const index = [...form.places.children].indexOf(event.target.closest("[role=option]"));
    if (index >= 0) send(Input.ActOnPlace, index);
  });

  // The lists in the form's order, suits first.
  const cheatListIds = [CheatList.Suits, CheatList.Ranks];
  form.cheatLists.forEach((list, i) => {
    const id = cheatListIds[i];
    const inList = (event) => tablePoint(event, list);
    list.addEventListener("pointermove", (event) => {
      const { x, y } = inList(event);
      send(Input.CheatListMove, id, x, y);
    });
    // Every second press of quick presses is a double click, as the desktop counts them.
    list.addEventListener("mousedown", (event) => {
      if (event.button !== 0) return;
      const { x, y } = inList(event);
      const second = event.detail >= 2 && event.detail % 2 === 0;
      send(second ? Input.CheatListDoubleClick : Input.CheatListClick, id, x, y);
    });
  });
  for (const panel of form.cheatPanels) {
    panel.addEventListener("pointerdown", (event) => event.stopPropagation());
  }

  // The popup's items; a press anywhere else closes it, as a press outside a desktop popup does.
  const closePopup = () => { form.popup.hidden = true; };
  form.add1.addEventListener("click", (event) => {
    if (form.add1.classList.contains("disabled")) return;
    closePopup();
    const { x, y } = at(event);
    send(Input.Add1, x, y);
  });
  form.remove1.addEventListener("click", () => {
    if (form.remove1.classList.contains("disabled")) return;
    closePopup();
    send(Input.Remove1);
  });
  document.addEventListener("pointerdown", (event) => {
    if (form.popup.hidden || form.popup.contains(event.target)) return;
    event.preventDefault();
    event.stopPropagation();
    closePopup();
    swallowTheClick();
  }, true);
}
