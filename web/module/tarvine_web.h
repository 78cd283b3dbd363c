// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The web page's way into the game, exported from the WebAssembly module as plain C functions
// (`Module._tarvine_input` and the others below). Every input goes through one call, what there
// is to show is read through one other; the page keeps no state of the game. Behind them is the
// core's session: the page is a front end over it as the desktop window is.
//
// Inputs are a kind and up to four whole numbers; an input that carries a text or bytes finds
// them in the module's buffers, filled before the call (tarvine_text, tarvine_bytes). What to
// show is a block of 32-bit words in the module's memory (`TarvineView`): every number of the
// view is a word of it, the bitmaps and the parts drawn lie where its addresses say, and a JSON
// text beside it holds the view's texts, written anew only when one of them changes. Every number
// of this interface (kinds, keys, components, commands, the view's fields) is declared once, in
// tarvine_web.def, and the page's side of it is made from there; kinds and fields are only ever
// added, so a page and a module of different ages agree on those both know.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The kinds of input, their numbers and what each takes: tarvine_web.def.
enum TarvineInputKind {
#define TARVINE_INPUT(NAME, number) TARVINE_INPUT_##NAME = (number),
#include "tarvine_web.def"
};

// The bits of the keys held, beside a pointer input's button in the bits below them.
enum TarvineKeyBit {
#define TARVINE_KEY_BIT(NAME, bit) TARVINE_KEY_##NAME = (bit),
#include "tarvine_web.def"
};

// Hands one input to the game. Returns 1 when it was taken, 0 when it was refused: an unknown
// kind, a number out of its range, or an input that needs the game started.
int tarvine_input(int kind, int a, int b, int c, int d);

// The buffers of inputs that carry a text (UTF-8) or bytes: each call makes the buffer exactly
// `length` bytes long and returns where to write them.
char* tarvine_text(int length);
uint8_t* tarvine_bytes(int length);

// What to show: a row of 32-bit words in the module's memory, the fields and their order those
// of tarvine_web.def, where each is described. Every address is a 32-bit address into the
// module's memory, read as one field.
typedef struct TarvineView {
#define TARVINE_VIEW_FIELD(type, name) type name;
#include "tarvine_web.def"
} TarvineView;

// The view's texts (`json`), new when `texts_serial` is, are a JSON object of:
//   pause (the Pause button's caption), captions [...] (the menu items' by command), clock (the
//   status line's clock text), label1 (its left text), description {table, carried, places
//   [{name, rect}]} (only when new), announcement (only when new), notices [...], box (null, or
//   {kind, caption, text, defaultText, icon, serial, lines (the low times)}), written [{name,
//   bytes [...]}] (the files written since the previous view, to be stored), deckBackFile (the
//   chosen picture's name). What is told once (description, announcement, notices, written) is
//   told only by the view whose serial is new.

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
// (cursor {ring, colour [r, g, b]}), the table's green (tableColour [r, g, b]), the layouts of
// the boxes that have their own (layouts {about, lowTimes, deck}, each part [left, top, width,
// height] in the box's pixels, and the low-times window's ground and text [r, g, b]), and the
// window's and the About box's icons (icons {window, about}, each {width, height, rgba [...]},
// the ground transparent).
const char* tarvine_description(void);

#ifdef __cplusplus
}
#endif
