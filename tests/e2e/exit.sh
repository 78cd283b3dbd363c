# SPDX-License-Identifier: GPL-3.0-or-later
# Game, Exit through the access keys ends the program with exit code 0 and writes the settings.
source "$(dirname "$0")/harness.sh"
start_game
xdotool key --clearmodifiers alt+g
await_pixel 30 30 FFFFFF "the open Game menu"
xdotool key x
wait_exit || fail "the program did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ "$(stat -c %s "$WORK/tarvine2.dat")" -eq 2838 ] || fail "tarvine2.dat was not written whole"
