#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The click interface (Drag Cards unticked in the settings file): a click picks a stack's card, the
# image follows the pointer with no button held, and the next click, on the image, drops it onto
# the empty build pile under the pointer.
source "$(dirname "$0")/harness.sh"
# One settings record: an empty name and the option word 8, Drag Cards unticked.
{ head -c 256 /dev/zero; printf '\010\000'; } >"$WORK/tarvine2.dat"
start_game
pile_corner 2 2
face_left=$((PX + STACK_FACE_LEFT))
face_right=$((face_left + FACE_WIDTH - 3))
card_y=$((PY + FACE_HEIGHT / 2))
pile_corner 1 2
target_top=$((PY + 4))
pile_point 1 2
target_x=$PX
await_not_pixel "$face_right" "$card_y" "$GREEN" "the face-up card of stack (2, 2)"
menu_bar() { convert "$SHOT" -crop "${WIDTH}x$((CLIENT_Y - Y))+$X+$Y" -depth 8 rgb:- | md5sum; }
bar_before=$(menu_bar)

# The game looks the pointer up when it handles a click, so each click's pointer stays put
# until the screen shows the click handled.
pointer_to $((face_left + 27)) "$card_y"
xdotool click 1
pointer_to $((face_left + 27 - 10)) "$card_y"
await_pixel "$face_right" "$card_y" "$GREEN" "the picked card following the pointer off its old place"
for x in 110 100 90 80 70 60 50 40 "$target_x"; do
  pointer_to "$x" "$card_y"
done
await_not_pixel "$target_x" "$target_top" "$GREEN" "the carried card over the build pile (1, 2)"
xdotool click 1
# A move made shows Undo in the menu bar.
bar_changed() { [ "$(menu_bar)" != "$bar_before" ]; }
shoot_until bar_changed || fail "no move was made"
pointer_to 200 375
# A card still carried would have jumped to the pointer, leaving the pile empty.
await_not_pixel "$target_x" "$target_top" "$GREEN" "the card dropped on the build pile (1, 2)"
await_pixel 200 360 "$GREEN" "the table under the pointer, where no image is carried"
