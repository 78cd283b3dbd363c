// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The web page's way into the game, exported from the WebAssembly module as plain C functions
// (`Module._tarvine_input` and the others below). Every input goes through one call, what there
// is to show is read through one other; the page keeps no state of the game. Behind them is the
// core's session: the page is a front end over it as the desktop window is.
//
// Inputs are a kind and up to four whole numbers; an input that carries a text or bytes finds
// them in the module's buffers, filled before the call (tarvine_text, tarvine_bytes). Kinds are
// only ever added, so a page and a module of different ages agree on the kinds both know. What
// to show is a block of 32-bit integers in the module's memory (`TarvineView`), whose fields are
// only ever appended, with a JSON text beside it for all but the pixels.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum TarvineInputKind {
  // The game starts, as the desktop window's creation does: the generator is seeded from the
  // local time of day, a = hour (0 to 23), b = minute, c = second, d = millisecond (0 to 999),
  // as the page's clock reads it, the card back and the settings are read from the files handed
  // over so far, and the first game is dealt. Taken once.
  TARVINE_INPUT_START = 1,
  // The client area (the table with the status line below it) takes a x b pixels, never less
  // than the desktop window's minimum, and the table is drawn anew, as the desktop window's
  // resize does. Taken once the game has started, as are all the kinds below.
  TARVINE_INPUT_RESIZE = 2,
  // The window is shown: the table is drawn.
  TARVINE_INPUT_SHOW = 3,
  // The window closes: the game ends unrecorded and the settings file is written.
  TARVINE_INPUT_CLOSE = 4,
  // a = 1 when the window is the active one (the page has the focus and no box is up), else 0.
  TARVINE_INPUT_ACTIVATE = 5,
  // One tick of the clock's timer, whose interval the view gives.
  TARVINE_INPUT_TICK = 6,
  // The hint under the pointer changed to the text in the text buffer (empty for none).
  TARVINE_INPUT_HINT = 7,
  // A press, a release or a move of the pointer: a = the component that reports it (0 the
  // window, 1 the enabled Deal button, 2 the carried image), b = the button (0 left, 1 right,
  // 2 middle) plus the keys held (8 Shift, 16 Ctrl, 32 Alt), c and d = the pointer in client
  // coordinates.
  TARVINE_INPUT_POINTER_DOWN = 8,
  TARVINE_INPUT_POINTER_UP = 9,
  TARVINE_INPUT_POINTER_MOVE = 10,
  // A press on the enabled Deal button, numbers as above, before the button takes it: answered 1
  // when it made the cheat gesture, and the button must then not take the press as a click.
  TARVINE_INPUT_DEAL_BUTTON_DOWN = 11,
  // A menu command or a button's click, a = the command's number (its index in the session's
  // Command, as the description's menu items give it).
  TARVINE_INPUT_COMMAND = 12,
  // Cheat mode's lists, a = 0 for the suit list, 1 for the rank list, b and c = the pointer in the
  // list's coordinates: a move, a press, and the second press of a double click.
  TARVINE_INPUT_CHEAT_LIST_MOVE = 13,
  TARVINE_INPUT_CHEAT_LIST_CLICK = 14,
  TARVINE_INPUT_CHEAT_LIST_DOUBLE_CLICK = 15,
  // The reserve's popup: Add (a and b = the pointer in client coordinates) and Remove.
  TARVINE_INPUT_ADD1 = 16,
  TARVINE_INPUT_REMOVE1 = 17,
  // The answer to the box the view shows, a = 1 for OK, 0 for Cancel or closed; the name
  // prompt's text in the text buffer.
  TARVINE_INPUT_ANSWER = 18,
  // The answer to the deck dialog, a = 1 for OK with the name typed in the text buffer: taken
  // as chosen only when a picture of that name was handed over and the name ends in bmp.
  TARVINE_INPUT_DECK_ANSWER = 19,
  // A stored data file, named by the text buffer, with the bytes in the byte buffer; taken
  // before the start.
  TARVINE_INPUT_PUT_FILE = 20,
  // A picture for the card back, named by the text buffer, with its file's bytes in the byte
  // buffer: the one stored, before the start, or the one the player chose.
  TARVINE_INPUT_PUT_PICTURE = 21,
  // A key of keyboard play, a = 0 Left, 1 Right, 2 Up, 3 Down, 4 Home, 5 End, 6 the click at the
  // cursor (Space or Return), 7 the carried cards put back (Escape).
  TARVINE_INPUT_KEY = 22,
  // A finger on the client area: its touch, each move and its lift, a and b = the finger in
  // client coordinates. The game decides what they are: a tap, a drag, a button's click.
  TARVINE_INPUT_TOUCH_DOWN = 23,
  TARVINE_INPUT_TOUCH_MOVE = 24,
  TARVINE_INPUT_TOUCH_UP = 25,
};

// Hands one input to the game. Returns 1 when it was taken, 0 when it was refused: an unknown
// kind, a number out of its range, or an input that needs the game started.
int tarvine_input(int kind, int a, int b, int c, int d);

// The buffers of inputs that carry a text (UTF-8) or bytes: each call makes the buffer exactly
// `length` bytes long and returns where to write them.
char* tarvine_text(int length);
uint8_t* tarvine_bytes(int length);

// What to show. All lengths are table pixels; every address is a 32-bit address into the
// module's memory, read as one field.
typedef struct TarvineView {
  int32_t client_width;  // the client area, as the last resize left it
  int32_t client_height;
  int32_t table_width;  // the top part of Base that the table shows, above the status line
  int32_t table_height;
  int32_t base_width;  // Base, the bitmap the table is drawn into
  int32_t base_height;
  // Base's pixels: rows top-down, R G B A bytes.
  const uint8_t* base_pixels;
  int32_t changed_left;  // the part of Base drawn since the previous view, right and bottom
  int32_t changed_top;   // exclusive; empty when nothing was drawn
  int32_t changed_right;
  int32_t changed_bottom;
  // The rest of the view as a JSON text (UTF-8, not terminated), an object of:
  //   client [w, h], tableBottom, redrawn [[l, t, r, b], ...] (the parts of Base changed),
  //   tempPic {rect, visible, serial}, deal {rect, enabled}, pause {rect, caption},
  //   items [{caption, enabled, visible, checked}] by command, options1Checked (cheat mode),
  //   clock (the status line's clock text), label1 (its left text), timer (milliseconds between
  //   ticks, 0 for none), cheat {panels [r1, r2], visible [v1, v2], selected [i1, i2], add1,
  //   remove1, popup [serial, x, y]}, description {table, carried} (only when new), box (null,
  //   or {kind, caption, text, defaultText, icon, serial, lines (the low times)}), written
  //   [{name, bytes [...]}] (the files written by the input, to be stored), deckBackFile (the
  //   chosen picture's name), closed.
  const char* json;
  int32_t json_length;
  // The carried cards' image: rows top-down, R G B A bytes, new when tempPic's serial is.
  const uint8_t* carried_pixels;
  int32_t carried_width;
  int32_t carried_height;
} TarvineView;

// Brings the view up to date with the inputs so far and returns it. The changed part then
// counts from here: a page that draws it after every call misses nothing.
const TarvineView* tarvine_view(void);

// A JSON text, terminated: the menu bar as the core describes it (menuBar [{name, caption,
// command, hint, shortcut, checkable, items [...]}]), the texts the windows and boxes show
// (texts {...}), the cheat lists' items (cheatLists [[...], [...]]), cheatItemHeight,
// faceHeight (a card's height), initialClient
// [width, height] (the client area the desktop window opens with, which a phone's screen fits),
// maxInputLength (the name prompt's longest name), the names of the data files (files
// {settings, cardBack}: the latter holds the chosen picture's name), the keyboard cursor's ring
// (cursor {ring, colour [r, g, b]}), and the window's and the About
// box's icons (icons {window, about}, each {width, height, rgba [...]}, the ground transparent).
const char* tarvine_description(void);

#ifdef __cplusplus
}
#endif
