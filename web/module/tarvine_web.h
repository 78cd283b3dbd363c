// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The web page's way into the game, exported from the WebAssembly module as plain C functions
// (`Module._tarvine_input`, `Module._tarvine_view`). Every input goes through one call, and what
// there is to draw is read through one other; the page keeps no state of the game.
//
// Inputs are a kind and up to four whole numbers. Kinds are only ever added, so a page and a
// module of different ages agree on the kinds both know. What to draw is a block of 32-bit
// integers in the module's memory (`TarvineView`); fields are only ever appended.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum TarvineInputKind {
  // The game starts, as the desktop window's creation does: the generator is seeded from the
  // local time of day, a = hour (0 to 23), b = minute, c = second, d = millisecond (0 to 999),
  // as the page's clock reads it, and the first game is dealt. Taken once.
  TARVINE_INPUT_START = 1,
  // The client area (the table with the status line below it) takes a x b pixels, never less
  // than the desktop window's minimum, and the table is drawn anew, as the desktop window's
  // resize does. Taken once the game has started.
  TARVINE_INPUT_RESIZE = 2,
};

// Hands one input to the game. Returns 1 when it was taken, 0 when it was refused: an unknown
// kind, a number out of its range, or an input that needs the game started.
int tarvine_input(int kind, int a, int b, int c, int d);

// What to draw. All lengths are table pixels.
typedef struct TarvineView {
  int32_t client_width;  // the client area, as the last resize left it
  int32_t client_height;
  int32_t table_width;  // the top part of Base that the table shows, above the status line
  int32_t table_height;
  int32_t base_width;  // Base, the bitmap the table is drawn into
  int32_t base_height;
  // Base's pixels: rows top-down, R G B A bytes. In WebAssembly a 32-bit address into the
  // module's memory, the seventh field as the page reads the view.
  const uint8_t* base_pixels;
  int32_t changed_left;  // the part of Base drawn since the previous view, right and bottom
  int32_t changed_top;   // exclusive; empty when nothing was drawn
  int32_t changed_right;
  int32_t changed_bottom;
} TarvineView;

// Brings the view up to date with the inputs so far and returns it. The changed part then
// counts from here: a page that draws it after every call misses nothing.
const TarvineView* tarvine_view(void);

#ifdef __cplusplus
}
#endif
