#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A back chosen in "Select Deck Back" shows on every face-down card at once, is kept in
# cardface.dat, and after a restart shows again, its cut corners now the picture's own colour.
source "$(dirname "$0")/harness.sh"

BACK=C03090
convert -size 106x156 "xc:#$BACK" "BMP3:$WORK/Back.Bmp"

# The uppermost back of each stack of a fresh deal lies three pixels in from the stack's corner;
# its inner corner pixel (1, 1) is at (4, 4).
expect_backs() {
  local corner=$1 what=$2 col row
  for col in 2 3; do
    for row in 2 3 4; do
      pile_corner "$col" "$row"
      expect_pixel "$((PX + 8))" "$((PY + 40))" "$BACK" "$what: back of stack ($col, $row)"
      expect_pixel "$((PX + 4))" "$((PY + 4))" "$corner" "$what: corner of stack ($col, $row)"
      expect_pixel "$((PX + 3))" "$((PY + 40))" 000000 "$what: frame of stack ($col, $row)"
    done
  done
}
pile_corner 2 2
first_back_x=$((PX + 8))
first_back_y=$((PY + 40))

start_game
use_menu Options Return
DECK=$(wait_window "Select Deck Back") || fail "the dialog did not open"
await_focus "$DECK" "the dialog"
window_geometry "$DECK"
xdotool mousemove "$((X + 150))" "$((Y + 42))" click 1
xdotool type "$WORK/Back.Bmp"
xdotool key Return
await_pixel "$first_back_x" "$first_back_y" "$BACK" "the first back after the choice"
[ "$(window_count "Select Deck Back")" -eq 0 ] || fail "OK did not close the dialog"
expect_backs 000000 "after the choice"

record=$(od -An -tu1 -N1 "$WORK/cardface.dat" | tr -d ' ')
name=$(dd if="$WORK/cardface.dat" bs=1 skip=1 count="$record" 2>/dev/null)
[ "$(stat -c %s "$WORK/cardface.dat")" -eq 256 ] || fail "cardface.dat is not one 256-byte record"
[ "$name" = "$WORK/Back.Bmp" ] || fail "cardface.dat names '$name'"

await_focus "$WIN" "the main window after the dialog"
exit_game

start_game
await_pixel "$first_back_x" "$first_back_y" "$BACK" "the first back after a restart"
expect_backs "$BACK" "after a restart"
