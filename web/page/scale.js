// SPDX-License-Identifier: GPL-3.0-or-later
// The size of one table pixel on the screen, kept in the CSS property --pixel of the page: a
// whole number of device pixels (the nearest to the device pixel ratio, at least one), so the
// game keeps its logical size and stays crisp at every ratio. Everything of the game's window
// is sized in table pixels times --pixel.
//
// On a touch screen the window the desktop game opens with is fitted to the screen instead, as
// large as it goes: by whole device pixels where that fills most of the screen, else by the
// exact fraction, the table's canvas then scaled nearest-neighbour (style.css).

const touchScreen = matchMedia("(pointer: coarse)");
// The menu bar's height on a touch screen, in CSS pixels (style.css), a finger's target.
const fingerBar = 44;
// The share of the screen a whole number of device pixels must fill to be chosen.
const mostOfTheScreen = 0.85;
let fitted = null;  // [width, height] in table pixels of the client area a touch screen fits

function devicePixelsPerPixel(ratio) {
  if (!touchScreen.matches || fitted === null) return Math.max(1, Math.round(ratio));
  const [width, height] = fitted;
  const exact = Math.min(innerWidth * ratio / width, (innerHeight - fingerBar) * ratio / height);
  const whole = Math.floor(exact);
  return whole >= 1 && whole >= mostOfTheScreen * exact ? whole : exact;
}

// The client area's size on a touch screen, the one fitted to it; null elsewhere, where the
// client area fills the browser's window.
export function fittedClient() {
  return touchScreen.matches ? fitted : null;
}

// Sets --pixel for the window's size and ratio as they are now.
export function setPixel() {
  const ratio = window.devicePixelRatio;
  const size = devicePixelsPerPixel(ratio) / ratio;
  document.documentElement.style.setProperty("--pixel", `${size}px`);
}

// On a touch screen, the client area of `size` ([width, height] in table pixels) is fitted
// to the screen from now on.
export function fitOnTouchScreen(size) {
  fitted = size;
  setPixel();
}

// The ratio changes with the browser's zoom and when the window moves to another screen;
// `changed` is told each time, and when a touch screen comes or goes.
export function followDevicePixelRatio(changed = () => {}) {
  setPixel();
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
    followDevicePixelRatio(changed);
    changed();
  }, { once: true });
}
