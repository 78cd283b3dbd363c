#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two won games on a real X server, the first in the drag interface, the second in the click
# interface, each step checked on the screen or in the file:
# - the deal: the game starts with the time of day standing at a chosen hundredth, and its table
#   must be, pixel for pixel, the core's drawing of the deal for that time;
# - the play: the solver's winning steps for that deal, done with the mouse; after each step the
#   table must be the core's drawing after it;
# - the win: the congratulations box, found by its name, must read as the game's box drawn with
#   a time between 1 s and the seconds since the first drop, and the file must record that time;
#   Return answers it; the "Congrats!" prompt must offer the name last entered
#   ("New Player" at first, then the one read back from the file), and the name is typed in;
# - the low times: the list in the window that follows must be a drawing of the lines expected
#   (the defaults with the new name where its time ranks); Game, Exit ends the game with code 0;
#   tarvine2.dat must hold, byte by byte, the name, the option word and that table;
# - a restart: F10 must list the same lines again.
#   usage: bash won_game.sh PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve PATH/TO/won_game_draw
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/won_game_steps.sh"

# Step K + 1 from (X0, Y0) to (X1, Y1): one drag in the drag interface, two clicks in the click
# interface. The pointer stays on each pile until the screen shows the pick or the drop done, for
# the game names the pile from where the pointer is when it handles the button. Picked up, the
# cards lie where they lay until the pointer moves them, so it is nudged by four pixels towards
# the drop, staying on the card, before the pick is looked for.
move_cards() {
  local interface=$1 k=$2 x0=$3 y0=$4 x1=$5 y1=$6 what=$7
  pointer_to "$x0" "$y0"
  if [ "$interface" = drag ]; then xdotool mousedown 1; else xdotool click 1; fi
  pointer_to "$((x0 + (x1 > x0 ? 4 : -4)))" "$y0"
  wait_pick "$k" "$what"
  carry "$x0" "$y0" "$x1" "$y1"
  [ -n "$PLAY_START" ] || PLAY_START=$(date +%s)
  if [ "$interface" = drag ]; then xdotool mouseup 1; else xdotool click 1; fi
}

# Plays the solver's steps; after each but the winning one the screen must show the core's
# table. A pick alone (it turns a stack's card up) is a click in either interface.
play_steps() {
  local interface=$1 lines n i=0 k=0 col row x0 y0 what
  mapfile -t lines <"$RUNTIME/steps"
  n=${#lines[@]}
  PLAY_START=
  while [ "$i" -lt "$n" ]; do
    read -r _ col row <<<"${lines[i]}"
    pile_point "$col" "$row"
    x0=$PX
    y0=$PY
    what="step $((k + 1)), ${lines[i]}"
    i=$((i + 1))
    if [ "$i" -lt "$n" ] && [[ ${lines[i]} == place* ]]; then
      read -r _ col row <<<"${lines[i]}"
      pile_point "$col" "$row"
      what="$what, ${lines[i]}"
      i=$((i + 1))
      move_cards "$interface" "$k" "$x0" "$y0" "$PX" "$PY" "$what"
    else
      pointer_to "$x0" "$y0"
      xdotool click 1
    fi
    k=$((k + 1))
    if [ "$i" -lt "$n" ]; then wait_table "$k" "$what"; fi
  done
}

# Drag interface, with the options as the defaults leave them (option word 0). The table seen
# at start-up is the core's deal for the time of day; the win is congratulated, the prompt takes
# the name; the list seen after the win, and the file after Game, Exit, hold it where its time
# ranks among the defaults.
choose_deal 10:20:13.57 10:20:05.57 10:20:51.57 10:21:45.08
echo "drag: the deal at $DEAL_TIME, $(grep -c '^place' "$RUNTIME/steps") drops"
start_game_at "$DEAL_TIME"
win_game drag "Ada Dragger" 0
echo "drag: low times ${TIMES[*]:1}"

# Click interface: after a restart F10 lists the first name again; Drag Cards is unticked
# through the Options menu (the option word is 8 from then on, and the drops only land when
# clicked); the second name goes where its time ranks.
choose_deal 14:06:11.13 14:06:55.13 14:06:27.13 14:05:59.99
echo "click: the deal at $DEAL_TIME, $(grep -c '^place' "$RUNTIME/steps") drops"
start_game_at "$DEAL_TIME"
keys_to "$WIN" F10
expect_low_times after-restart "at the restart"
# The Options menu opens on "Deck..."; "Drag Cards" is the next item.
use_menu Options Down Return
win_game click "Bo Clicker" 8
echo "click: low times ${TIMES[*]:1}"

# Another start lists both names, and exits with the file as it found it.
start_game_at 08:00:00.00
keys_to "$WIN" F10
expect_low_times last-start "at the last start"
exit_game
expect_settings_file "Bo Clicker" 8
