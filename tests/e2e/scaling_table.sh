# SPDX-License-Identifier: GPL-3.0-or-later
# The game at a device pixel ratio of 2: every table pixel is a 2 x 2 block of one colour, the
# first deal's table is the game's own table bitmap doubled, and a drag at that scale moves the
# card under the pointer, carried and dropped in whole pixels too.
#   usage: bash scaling_table.sh PATH/TO/tarvine SHOT_DIR PATH/TO/scaling_reference
XVFB_SCREEN=1600x1200x24
source "$(dirname "$0")/harness.sh"
REFERENCE=$3
S=2

# A frozen time of day seeds both the game and the reference with the same deal.
FROZEN="2026-12-22 10:20:30"
LIBFAKETIME=$(find /usr/lib -name libfaketime.so.1 | head -n1)
[ -n "$LIBFAKETIME" ] || fail "libfaketime is not installed"
frozen() {
  LD_PRELOAD=$LIBFAKETIME FAKETIME=$FROZEN FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}
REF_DIR=$(mktemp -d)
trap 'cleanup; rm -rf "$REF_DIR"' EXIT
(cd "$REF_DIR" && frozen "$REFERENCE" "$REF_DIR/base.png") || fail "the reference table was not written"

WRAPPER="$REF_DIR/tarvine-frozen"
printf '#!/bin/sh\nexport LD_PRELOAD=%s FAKETIME="%s" FAKETIME_DONT_FAKE_MONOTONIC=1 QT_SCALE_FACTOR=%s\nexec "%s"\n' \
  "$LIBFAKETIME" "$FROZEN" "$S" "$GAME" >"$WRAPPER"
chmod +x "$WRAPPER"
GAME=$WRAPPER
start_game
CLIENT_Y=$((Y + HEIGHT - 408 * S))
[ "$WIDTH" -eq $((401 * S)) ] || fail "the window is $WIDTH pixels wide, not $((401 * S))"

TABLE="$REF_DIR/table.png"
# The table of the last screenshot in device pixels, with the two buttons' slot (no pile there)
# painted over: buttons are drawn by the toolkit, with smooth text.
BUTTONS="rectangle $((100 * S)),0 $((240 * S - 1)),$((86 * S - 1))"
crop_table() {
  convert "$SHOT" -crop "$((401 * S))x$((387 * S))+$CLIENT_X+$CLIENT_Y" +repage \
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

convert "$REF_DIR/base.png" -crop 401x387+0+0 +repage -sample "$((100 * S))%" \
  -fill black -draw "$BUTTONS" "$REF_DIR/want.png"
differing() {
  crop_table
  compare -metric AE "$TABLE" "$REF_DIR/want.png" null: 2>&1 || true
}
shoot_until eval '[ "$(differing)" = 0 ]' ||
  fail "the table differs from the game's table bitmap doubled in $(differing) pixels"
expect_whole_blocks "the first deal"

# Pointer positions in device pixels: S times the logical ones.
to() { pointer_to "$(($1 * S))" "$(($2 * S))"; }
expect_pixel $((35 * S)) $((94 * S)) "$GREEN" "the empty build pile (1, 2) before the drag"
to $((88 + 13 + 27)) 130
shoot
start_look=$(shot_rect $((98 * S)) $((100 * S)) $((60 * S)) $((60 * S)))
xdotool mousedown 1
# The game looks the pointer up when it handles the press: the pointer stays on the stack until
# the picked card is seen to move with it.
to $((128 - 4)) 130
picked() { [ "$(shot_rect $((98 * S)) $((100 * S)) $((60 * S)) $((60 * S)))" != "$start_look" ]; }
shoot_until picked || fail "the picked card did not follow the pointer"
for step in 1 2 3 4; do
  to $((128 - 23 * step)) 130
done
# The carried card lies under the pointer, over the empty pile's green inside.
await_not_pixel $((36 * S)) $((130 * S)) "$GREEN" "the carried card under the pointer"
expect_whole_blocks "while a card is carried"
xdotool mouseup 1
await_not_pixel $((35 * S)) $((94 * S)) "$GREEN" "the build pile (1, 2) after the drag"
expect_whole_blocks "after the drop"
