// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the game's bitmaps on canvases, one canvas pixel a table pixel: Base on the table's
// canvas, where the view says it was drawn, and the carried cards' image on its own.

function fit(canvas, width, height) {
  if (width === canvas.width && height === canvas.height) return false;
  canvas.width = width;
  canvas.height = height;
  canvas.style.setProperty("--width", width);
  canvas.style.setProperty("--height", height);
  return true;
}

// The table's canvas holds `above` clear rows over the table (see style.css).
export class TableCanvas {
  constructor(canvas, above) {
    this.canvas = canvas;
    this.above = above;
    this.context = canvas.getContext("2d");
  }

  // Takes the view's table size, then draws what the view says changed.
  show(view) {
    const { width, height } = view.table;
    fit(this.canvas, width, this.above + height);
    if (view.redrawn.length === 0) return;
    const image = new ImageData(view.base.pixels, view.base.width, view.base.height);
    for (const [left, top, right, bottom] of view.redrawn) {
      this.context.putImageData(image, 0, this.above, left, top, right - left, bottom - top);
    }
  }
}

export class CarriedCanvas {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d");
    this.serial = -1;
  }

  show(view) {
    const { rect, visible, serial } = view.tempPic;
    this.canvas.hidden = !visible;
    this.canvas.style.left = `calc(${rect[0]} * var(--pixel))`;
    this.canvas.style.top = `calc(${rect[1]} * var(--pixel))`;
    // TempPic shows its picture from the top-left corner, as far as its own size goes.
    const resized = fit(this.canvas, rect[2] - rect[0], rect[3] - rect[1]);
    const { width, height, pixels } = view.carried;
    if ((serial === this.serial && !resized) || width === 0 || height === 0) return;
    this.serial = serial;
    this.context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
  }
}
