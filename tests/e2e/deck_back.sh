# SPDX-License-Identifier: GPL-3.0-or-later
# A back chosen in "Select Deck Back" shows on every face-down card at once, is kept in
# cardface.dat, and after a restart shows again, its cut corners now the picture's own colour.
source "$(dirname "$0")/harness.sh"

BACK=C03090
convert -size 106x156 "xc:#$BACK" "BMP3:$WORK/Back.Bmp"

# The uppermost back of each stack of a fresh deal lies three pixels in from the stack's corner;
# its inner corner pixel (1, 1) is at (4, 4).
expect_backs() {
  local corner=$1 what=$2 col row x0 y0
  for col in 2 3; do
    for row in 2 3 4; do
      x0=$((80 * col - 72)); y0=$((85 * row - 80))
      expect_pixel "$((x0 + 8))" "$((y0 + 40))" "$BACK" "$what: back of stack ($col, $row)"
      expect_pixel "$((x0 + 4))" "$((y0 + 4))" "$corner" "$what: corner of stack ($col, $row)"
      expect_pixel "$((x0 + 3))" "$((y0 + 40))" 000000 "$what: frame of stack ($col, $row)"
    done
  done
}

start_game
xdotool key --clearmodifiers alt+o
await_pixel 100 30 FFFFFF "the open Options menu"
xdotool key Return
DECK=$(wait_window "Select Deck Back") || fail "the dialog did not open"
await_focus "$DECK" "the dialog"
eval "$(xdotool getwindowgeometry --shell "$DECK")"
xdotool mousemove "$((X + 150))" "$((Y + 42))" click 1
xdotool type "$WORK/Back.Bmp"
xdotool key Return
await_pixel 96 130 "$BACK" "the first back after the choice"
[ "$(window_count "Select Deck Back")" -eq 0 ] || fail "OK did not close the dialog"
expect_backs 000000 "after the choice"

record=$(od -An -tu1 -N1 "$WORK/cardface.dat" | tr -d ' ')
name=$(dd if="$WORK/cardface.dat" bs=1 skip=1 count="$record" 2>/dev/null)
[ "$(stat -c %s "$WORK/cardface.dat")" -eq 256 ] || fail "cardface.dat is not one 256-byte record"
[ "$name" = "$WORK/Back.Bmp" ] || fail "cardface.dat names '$name'"

await_focus "$WIN" "the main window after the dialog"
exit_game

start_game
await_pixel 96 130 "$BACK" "the first back after a restart"
expect_backs "$BACK" "after a restart"
