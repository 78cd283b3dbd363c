# SPDX-License-Identifier: GPL-3.0-or-later
# The About box's hint "Tarvine!" shows in the status line while the pointer is over the box, and
# gives way to the time to beat once the box, closed with the pointer on it, is gone and the
# pointer is over the table.
source "$(dirname "$0")/harness.sh"
start_game
pointer_to 60 250
shoot
label() { shot_rect 2 389 150 17; }
time_to_beat=$(label)
showing_time_to_beat() { [ "$(label)" = "$time_to_beat" ]; }

xdotool key --clearmodifiers alt+h
sleep 0.2
xdotool key a
ABOUT=$(wait_window "About Tarvine") || fail "the About box did not appear"
eval "$(xdotool getwindowgeometry --shell "$ABOUT")"
# The middle of its OK button, 111, 178, 77 x 27 in the box.
xdotool mousemove $((X + 150)) $((Y + 191))
shoot_until eval '! showing_time_to_beat' || fail "the status line did not show the box's hint"
xdotool click 1
wait_for eval '[ "$(window_count "About Tarvine")" -eq 0 ]' || fail "OK did not close the box"
pointer_to 60 250
pointer_to 70 260
shoot_until showing_time_to_beat || fail "the status line kept the box's hint over the table"
exit_game
