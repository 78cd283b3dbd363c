# SPDX-License-Identifier: GPL-3.0-or-later
# Cheat mode by hand: Autopause unticked from the Options menu, a Shift+Alt press on the Deal
# button confirmed, a right-click on a stack, a suit and a rank chosen from the two lists; the
# stack then shows the chosen card, the 3 of Spades, as the built-in pictures compose it.
source "$(dirname "$0")/harness.sh"
ART="$(dirname "$0")/../../art"

# A fingerprint of a rectangle of a picture, to hold against shot_rect.
art_rect() { convert "$ART/$1" -crop "$4x$5+$2+$3" -depth 8 rgb:- | md5sum; }

start_game
# Stack (2, 2) shows its face at (101, 90) on a fresh deal.
FACE_X=101
FACE_Y=90
await_not_pixel $((FACE_X + 52)) 130 "$GREEN" "the face-up card of stack (2, 2)"
dealt=$(shot_rect $FACE_X $FACE_Y 55 80)

# Options: Deck..., Drag Cards, Autopause.
xdotool key --clearmodifiers alt+o
await_pixel 100 30 FFFFFF "the open Options menu"
xdotool key Down Down Return
await_pixel 100 30 "$GREEN" "the table where the Options menu was"

pointer_to 158 28
xdotool keydown shift keydown alt
xdotool click 1
xdotool keyup alt keyup shift
BOX=$(wait_window Information) || fail "the confirmation did not open"
await_focus "$BOX" "the confirmation"
xdotool key Return
no_box() { [ "$(window_count Information)" -eq 0 ]; }
shoot_until no_box || fail "the confirmation stayed open"
[ "$(shot_rect $FACE_X $FACE_Y 55 80)" = "$dealt" ] || fail "the gesture also dealt"

pointer_to 128 130
xdotool click 3
await_not_pixel 162 200 "$GREEN" "the suit list opened at the pointer"

# Its list lies one pixel inside, 16 pixels an item; Spades is the first.
pointer_to $((129 + 30)) $((131 + 8))
xdotool click 1
await_not_pixel 245 300 "$GREEN" "the rank list to the right of the suits"

# The rank list opens level with Spades; "3" is its third item.
pointer_to $((207 + 20)) $((131 + 2 * 16 + 8))
xdotool click 1
await_pixel 245 300 "$GREEN" "the table where the rank list was"
expect_pixel 162 200 "$GREEN" "the table where the suit list was"

face_changed() { [ "$(shot_rect $FACE_X $FACE_Y 55 80)" != "$dealt" ]; }
shoot_until face_changed || fail "the stack still shows its old card"
[ "$(shot_rect $((FACE_X + 2)) $((FACE_Y + 2)) 7 11)" = "$(art_rect NumPic.bmp 14 0 7 11)" ] ||
  fail "the stack's corner does not show a black 3"
spade=$(art_rect SuitMap.bmp 0 0 11 15)
for y in 10 32 55; do
  [ "$(shot_rect $((FACE_X + 22)) $((FACE_Y + y)) 11 15)" = "$spade" ] ||
    fail "no spade pip at (22, $y) of the stack's card"
done
for at in "10 10" "34 10" "10 32" "34 55"; do
  set -- $at
  [ "$(shot_rect $((FACE_X + $1)) $((FACE_Y + $2)) 11 15)" = "$(art_rect BlankImage.bmp "$1" "$2" 11 15)" ] ||
    fail "a pip at ($1, $2) of the stack's card, where a 3 has none"
done
