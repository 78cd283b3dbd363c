#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The click interface (Drag Cards unticked in the settings file): a click picks a stack's card, the
# image follows the pointer with no button held, and the next click, on the image, drops it onto
# the empty build pile under the pointer.
source "$(dirname "$0")/harness.sh"
# One settings record: an empty name and the option word 8, Drag Cards unticked.
{ head -c 256 /dev/zero; printf '\010\000'; } >"$WORK/tarvine2.dat"
start_game
first_move_places
face_right=$((FACE_LEFT + FACE_WIDTH - 3))
await_not_pixel "$face_right" "$CARD_Y" "$GREEN" "the face-up card of stack (2, 2)"
menu_bar() { convert "$SHOT" -crop "${WIDTH}x$((CLIENT_Y - Y))+$X+$Y" -depth 8 rgb:- | md5sum; }
bar_before=$(menu_bar)

# The game looks the pointer up when it handles a click, so each click's pointer stays put
# until the screen shows the click handled.
pointer_to $((FACE_LEFT + 27)) "$CARD_Y"
xdotool click 1
pointer_to $((FACE_LEFT + 27 - 10)) "$CARD_Y"
await_pixel "$face_right" "$CARD_Y" "$GREEN" "the picked card following the pointer off its old place"
for x in 110 100 90 80 70 60 50 40 "$TARGET_X"; do
  pointer_to "$x" "$CARD_Y"
done
await_not_pixel "$TARGET_X" "$TARGET_TOP" "$GREEN" "the carried card over the build pile (1, 2)"
xdotool click 1
# A move made shows Undo in the menu bar.
bar_changed() { [ "$(menu_bar)" != "$bar_before" ]; }
shoot_until bar_changed || fail "no move was made"
pointer_to 200 375
# A card still carried would have jumped to the pointer, leaving the pile empty.
await_not_pixel "$TARGET_X" "$TARGET_TOP" "$GREEN" "the card dropped on the build pile (1, 2)"
await_pixel 200 360 "$GREEN" "the table under the pointer, where no image is carried"
