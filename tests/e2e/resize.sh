# SPDX-License-Identifier: GPL-3.0-or-later
# Resizing: the table follows the client width, and a window made smaller than its minimum takes
# the minimum back.
source "$(dirname "$0")/harness.sh"
start_game
eval "$(xdotool getwindowgeometry --shell "$WIN")"
menu_height=$((HEIGHT - 408))

xdotool windowsize "$WIN" 600 $((500 + menu_height))
await_not_pixel $((600 - 65 + 27)) 6 "$GREEN" "the reserve at the right edge of a wider window"
await_pixel $((401 - 65 + 27)) 6 "$GREEN" "the reserve's old place"
expect_not_pixel $(((600 + 8) / 2 - 90 + 44)) 20 "$GREEN" "the Deal button's new place"

xdotool windowsize "$WIN" 200 200
at_minimum() {
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  [ "$WIDTH" -eq 370 ] && [ "$HEIGHT" -eq $((378 + menu_height)) ]
}
shoot_until at_minimum || fail "the window stayed at ${WIDTH}x${HEIGHT}"
