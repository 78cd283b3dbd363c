#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game at a device pixel ratio of 2: every table pixel is a 2 x 2 block of one colour, the
# first deal's table is the game's own table bitmap doubled, and a drag at that scale moves the
# card under the pointer, carried and dropped in whole pixels too.
#   usage: bash scaling_table.sh PATH/TO/tarvine SHOT_DIR PATH/TO/scaling_reference
XVFB_SCREEN=1600x1200x24
source "$(dirname "$0")/harness.sh"
REFERENCE=$3
S=2

# The fixed deal, in the game and in the reference, which draws its table offscreen.
REF_DIR=$WORK/reference
mkdir "$REF_DIR"
(cd "$REF_DIR" && run_at "$FROZEN_TIME" "$REFERENCE" "$REF_DIR/base.png") ||
  fail "the reference table was not written"

SCALE=$S
start_game_at "$FROZEN_TIME" QT_SCALE_FACTOR="$S"
[ "$WIDTH" -eq $((CLIENT_WIDTH * S)) ] || fail "the window is $WIDTH pixels wide, not $((CLIENT_WIDTH * S))"

TABLE="$REF_DIR/table.png"
# The table of the last screenshot in device pixels, the buttons painted over.
BUTTONS=$(buttons_rectangle "$S")
crop_table() {
  convert "$SHOT" -crop "$((CLIENT_WIDTH * S))x$((TABLE_BOTTOM * S))+$CLIENT_X+$CLIENT_Y" +repage \
    -fill black -draw "$BUTTONS" "$TABLE"
}

# Counts the pixels that differ from the pixel their S x S block is sampled at.
expect_whole_blocks() {
  crop_table
  convert "$TABLE" -sample "$((100 / S))%" -sample "$((100 * S))%" "$REF_DIR/blocks.png"
  local diff
  diff=$(compare -metric AE "$TABLE" "$REF_DIR/blocks.png" null: 2>&1 || true)
  [ "$diff" = 0 ] || fail "$1: $diff pixels differ from their ${S} x ${S} block"
}

convert "$REF_DIR/base.png" -crop "${CLIENT_WIDTH}x$TABLE_BOTTOM+0+0" +repage -sample "$((100 * S))%" \
  -fill black -draw "$BUTTONS" "$REF_DIR/want.png"
differing() {
  crop_table
  compare -metric AE "$TABLE" "$REF_DIR/want.png" null: 2>&1 || true
}
no_difference() { [ "$(differing)" = 0 ]; }
shoot_until no_difference ||
  fail "the table differs from the game's table bitmap doubled in $(differing) pixels"
expect_whole_blocks "the first deal"

# A drag from stack (2, 2)'s face to the empty build pile (1, 2), in device pixels: S times the
# logical ones.
first_move_places
face_x=$((FACE_X * S))
card_y=$((CARD_Y * S))
target_top=$((TARGET_TOP * S))
target_x=$((TARGET_X * S))
expect_pixel "$target_x" "$target_top" "$GREEN" "the empty build pile (1, 2) before the drag"
pick_up "$face_x" "$card_y" "$target_x"
carry "$face_x" "$card_y" "$((target_x + S))" "$card_y"
# The carried card lies under the pointer, over the empty pile's green inside.
await_not_pixel "$((target_x + S))" "$card_y" "$GREEN" "the carried card under the pointer"
expect_whole_blocks "while a card is carried"
xdotool mouseup 1
await_not_pixel "$target_x" "$target_top" "$GREEN" "the build pile (1, 2) after the drag"
expect_whole_blocks "after the drop"
