# SPDX-License-Identifier: GPL-3.0-or-later
# A real drag of a stack's card onto an empty build pile, the clock counting after it, F3 pausing
# and resuming, F10 showing the ten default low times while autopause covers the table, and F3
# resuming once the list is closed.
source "$(dirname "$0")/harness.sh"
start_game
await_not_pixel $((88 + 13 + 27)) 94 "$GREEN" "the face-up card of stack (2, 2)"
expect_pixel 35 94 "$GREEN" "the empty build pile (1, 2) before the drag"

drag $((88 + 13 + 27)) 130 35 130
await_not_pixel 35 94 "$GREEN" "the build pile (1, 2) after the drag"

clock() { convert "$SHOT" -crop "80x15+$((CLIENT_X + 321))+$((CLIENT_Y + 390))" -depth 8 rgb:- | md5sum; }
first=$(clock)
clock_moved() { [ "$(clock)" != "$first" ]; }
shoot_until clock_moved || fail "the clock did not count"

xdotool key F3
await_not_pixel 3 200 "$GREEN" "the pause cover"
expect_not_pixel 35 94 "$GREEN" "the pause cover over the pile"
paused=$(clock)
sleep 1.5
shoot
[ "$(clock)" = "$paused" ] || fail "the clock counted while paused"
xdotool key F3
await_pixel 3 200 "$GREEN" "the table after resuming"

xdotool key F10
LOW=$(wait_window "Low Times") || fail "Low Times did not open"
await_focus "$LOW" "Low Times"
eval "$(xdotool getwindowgeometry --shell "$LOW")"
# Each line of the list is a band of rows holding text over the teal ground.
bands() {
  convert "$SHOT" -crop "257x161+$((X + 8))+$((Y + HEIGHT - 220 + 8))" -depth 8 txt:- |
    awk -F'[:,]' '!/^#/ && $0 !~ /#008080/ { rows[$2] = 1 }
      END { n = 0; inside = 0
            for (y = 0; y < 161; y++) { if (y in rows) { if (!inside) n++; inside = 1 } else inside = 0 }
            print n }'
}
ten_lines() { [ "$(bands)" -eq 10 ]; }
shoot_until ten_lines || fail "Low Times shows $(bands) lines, not 10"

eval "$(xdotool getwindowgeometry --shell "$WIN")"
await_not_pixel 3 200 "$GREEN" "autopause behind Low Times"

# Closed, the list hands the keyboard back to the main window, whose F3 then resumes.
xdotool key Return
shoot_until eval '[ "$(window_count "Low Times")" -eq 0 ]' || fail "Low Times did not close"
await_focus "$WIN" "the main window after Low Times"
xdotool key F3
await_pixel 3 200 "$GREEN" "the table after F3 once Low Times has closed"
