# Game, Exit through the access keys ends the program with exit code 0 and writes the settings.
source "$(dirname "$0")/harness.sh"
start_game
xdotool key --clearmodifiers alt+g
sleep 0.4
xdotool key x
code=$(wait_exit) || fail "the program did not end"
[ "$code" -eq 0 ] || fail "exit code $code"
[ "$(stat -c %s "$WORK/tarvine2.dat")" -eq 2838 ] || fail "tarvine2.dat was not written whole"
