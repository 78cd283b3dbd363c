#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The About box's hint "Tarvine!" shows in the status line while the pointer is over the box, and
# gives way to the time to beat once the box, closed with the pointer on it, is gone and the
# pointer is over the table.
source "$(dirname "$0")/harness.sh"
start_game
pointer_to 60 250
shoot
time_to_beat=$(status_text)
showing_time_to_beat() { [ "$(status_text)" = "$time_to_beat" ]; }

use_menu Help a
ABOUT=$(wait_window "About Tarvine") || fail "the About box did not appear"
window_geometry "$ABOUT"
# The middle of its OK button, 111, 178, 77 x 27 in the box.
xdotool mousemove $((X + 150)) $((Y + 191))
shoot_until eval '! showing_time_to_beat' || fail "the status line did not show the box's hint"
xdotool click 1
wait_for no_window "About Tarvine" || fail "OK did not close the box"
pointer_to 60 250
pointer_to 70 260
shoot_until showing_time_to_beat || fail "the status line kept the box's hint over the table"
exit_game
