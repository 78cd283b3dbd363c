// SPDX-License-Identifier: GPL-3.0-or-later
// The size of one table pixel on the screen, kept in the CSS property --pixel of the page: a
// whole number of device pixels (the nearest to the device pixel ratio, at least one), so the
// game keeps its logical size and stays crisp at every ratio. Everything of the game's window
// is sized in table pixels times --pixel.
//
// On a touch screen the window the desktop game opens with is fitted to the screen instead, as
// large as it goes beside the menu bar and the bar for the thumb: by whole device pixels where
// that fills most of the space, else by the exact fraction, the table's canvas then scaled
// nearest-neighbour (style.css).

const touchScreen = matchMedia("(pointer: coarse)");
// Around the table on a touch screen, in CSS pixels (style.css): upright, the menu bar above it
// at a finger's height and the bar for the thumb below it, given at least `thumbBarLeast`; on its
// side, the menu bar's column at the left and the thumb's bar at the right, so that the table
// takes the screen's full height.
const fingerBar = 44;
const thumbBarLeast = 120;
const sideMenu = 104;
const sideThumbs = 136;
// The share of the screen a whole number of device pixels must fill to be chosen.
const mostOfTheScreen = 0.85;
let fitted = null;  // [width, height] in table pixels of the client area a touch screen fits

// The space the table may take on a touch screen, in CSS pixels, with the layout chosen for it.
function spaceForTheTable(ratio) {
  const root = document.documentElement;
  const upright = innerHeight >= innerWidth;
  root.dataset.layout = upright ? "upright" : "side";
  // A whole number of device pixels, so that the table beside it lies on their grid.
  root.style.setProperty("--side-menu", `${Math.round(sideMenu * ratio) / ratio}px`);
  return upright ? [innerWidth, innerHeight - fingerBar - thumbBarLeast]
    : [innerWidth - sideMenu - sideThumbs, innerHeight];
}

function devicePixelsPerPixel(ratio) {
  if (!touchScreen.matches || fitted === null) {
    delete document.documentElement.dataset.layout;
    return Math.max(1, Math.round(ratio));
  }
  const [width, height] = fitted;
  const [across, down] = spaceForTheTable(ratio);
  const exact = Math.min(across * ratio / width, down * ratio / height);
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
