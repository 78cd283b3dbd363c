#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drag Cards and Autopause unticked through the Options menu are written to tarvine2.dat at exit
# and are unticked in the menu after a restart.
source "$(dirname "$0")/harness.sh"

# The open Options menu as it looks, kept for comparing; the strip it covers holds no card.
options_menu() {
  open_menu Options
  convert "$SHOT" -crop "250x86+$CLIENT_X+$CLIENT_Y" +repage "$WORK/menu-$1.png"
  xdotool key Escape Escape
  await_menu_closed
}
same_look() { [ "$(compare -metric AE "$WORK/menu-$1.png" "$WORK/menu-$2.png" null: 2>&1)" = 0 ]; }

# The n-th item of the Options menu (1 is "Deck...") chosen by the keyboard.
choose_option() {
  local keys=() i
  for i in $(seq 2 "$1"); do keys+=(Down); done
  use_menu Options "${keys[@]}" Return
}

byte() { od -An -tu1 -j"$1" -N1 "$WORK/tarvine2.dat" | tr -d ' '; }
text() { dd if="$WORK/tarvine2.dat" bs=1 skip="$1" count="$2" 2>/dev/null; }
option_word() { echo $(($(byte 256) + 256 * $(byte 257))); }

start_game
options_menu ticked
choose_option 2
choose_option 3
exit_game

[ "$(stat -c %s "$WORK/tarvine2.dat")" -eq 2838 ] || fail "tarvine2.dat is not 2838 bytes"
{ [ "$(byte 0)" -eq 10 ] && [ "$(text 1 10)" = "New Player" ]; } || fail "the player's name"
[ "$(option_word)" -eq 12 ] || fail "option word $(option_word), not 12"
for i in $(seq 1 10); do
  at=$((258 * i))
  { [ "$(byte "$at")" -eq 13 ] && [ "$(text $((at + 1)) 13)" = "Knock Me Off!" ]; } ||
    fail "name of low time $i"
  [ $(($(byte $((at + 256))) + 256 * $(byte $((at + 257))))) -eq $((100 * i)) ] ||
    fail "time of low time $i"
done

# Ticking them again one at a time goes through three different looks back to the first one,
# which only holds if both were unticked after the restart.
start_game
options_menu restarted
choose_option 2
options_menu one-ticked
choose_option 3
options_menu both-ticked
same_look restarted ticked && fail "the menu after the restart looks as with both ticked"
same_look restarted one-ticked && fail "Drag Cards made no difference"
same_look one-ticked both-ticked && fail "Autopause made no difference"
same_look both-ticked ticked || fail "ticked again, the menu does not look as at first"
exit_game
[ "$(option_word)" -eq 0 ] || fail "option word $(option_word) after ticking both again"
