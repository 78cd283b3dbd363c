#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cheat mode by hand: Autopause unticked from the Options menu, a Shift+Alt press on the Deal
# button confirmed, a right-click on a stack, a suit and a rank chosen from the two lists; the
# stack then shows the chosen card, the 3 of Spades, as the built-in pictures compose it. The
# deal is the fixed one, whose stack (2, 2) shows another card.
source "$(dirname "$0")/harness.sh"
ART="$(dirname "$0")/../../art"

# A fingerprint of a rectangle of a picture, to hold against shot_rect.
art_rect() { convert "$ART/$1" -crop "$4x$5+$2+$3" -depth 8 rgb:- | md5sum; }

start_game_at "$FROZEN_TIME"
pile_corner 2 2
FACE_X=$((PX + STACK_FACE_LEFT))
FACE_Y=$PY
face() { shot_rect "$FACE_X" "$FACE_Y" "$FACE_WIDTH" "$FACE_HEIGHT"; }
await_not_pixel $((FACE_X + FACE_WIDTH - 3)) $((FACE_Y + 40)) "$GREEN" \
  "the face-up card of stack (2, 2)"
dealt=$(face)

# Options: Deck..., Drag Cards, Autopause.
use_menu Options Down Down Return

pointer_to "$DEAL_X" "$DEAL_Y"
xdotool keydown shift keydown alt
xdotool click 1
xdotool keyup alt keyup shift
BOX=$(wait_window Information) || fail "the confirmation did not open"
await_focus "$BOX" "the confirmation"
xdotool key Return
no_box() { [ "$(window_count Information)" -eq 0 ]; }
shoot_until no_box || fail "the confirmation stayed open"
[ "$(face)" = "$dealt" ] || fail "the gesture also dealt"

# The lists open at the pointer, one pixel inside, 16 pixels an item: the suits there, Spades
# first, 78 pixels wide; the ranks to their right, level with the suit chosen, "3" third.
press_x=$((FACE_X + 27))
press_y=$((FACE_Y + 40))
pointer_to "$press_x" "$press_y"
xdotool click 3
await_not_pixel $((press_x + 34)) $((press_y + 70)) "$GREEN" "the suit list opened at the pointer"

pointer_to $((press_x + 1 + 30)) $((press_y + 1 + 8))
xdotool click 1
await_not_pixel $((press_x + 117)) $((press_y + 170)) "$GREEN" "the rank list to the right of the suits"

pointer_to $((press_x + 1 + 78 + 20)) $((press_y + 1 + 2 * 16 + 8))
xdotool click 1
await_pixel $((press_x + 117)) $((press_y + 170)) "$GREEN" "the table where the rank list was"
expect_pixel $((press_x + 34)) $((press_y + 70)) "$GREEN" "the table where the suit list was"

face_changed() { [ "$(face)" != "$dealt" ]; }
shoot_until face_changed || fail "the stack still shows its old card"
[ "$(shot_rect $((FACE_X + 2)) $((FACE_Y + 2)) 7 11)" = "$(art_rect NumPic.bmp 14 0 7 11)" ] ||
  fail "the stack's corner does not show a black 3"
spade=$(art_rect SuitMap.bmp 0 0 11 15)
for y in 10 32 55; do
  [ "$(shot_rect $((FACE_X + 22)) $((FACE_Y + y)) 11 15)" = "$spade" ] ||
    fail "no spade pip at (22, $y) of the stack's card"
done
for at in "10 10" "34 10" "10 32" "34 55"; do
  read -r x y <<<"$at"
  [ "$(shot_rect $((FACE_X + x)) $((FACE_Y + y)) 11 15)" = "$(art_rect BlankImage.bmp "$x" "$y" 11 15)" ] ||
    fail "a pip at ($x, $y) of the stack's card, where a 3 has none"
done
