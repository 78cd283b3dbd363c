#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop game heard through Orca, driven by keys, and by a tool that does the places'
# actions: what the screen reader says for the first focus, the cursor's moves, a won game played
# by the solver's steps (each pick-up and drop, the completed suits, the win and its boxes), a
# refusal, a put-back, undo and redo, the places' actions, the pause, the menus, the boxes and a
# new deal, each said once and in order.
#   usage: bash desktop.sh PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve PATH/TO/keyboard_steps
if [ -z "${TARVINE_TEST_BUS:-}" ]; then
  export TARVINE_TEST_BUS=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
source "$(dirname "$0")/../e2e/harness.sh"
source "$(dirname "$0")/orca.sh"
SOLVE=$3
KEYBOARD_STEPS=$4

"$SOLVE" --time "$FROZEN_TIME" >"$WORK/steps" || fail "the solver did not win the fixed deal"
mapfile -t STEPS < <("$KEYBOARD_STEPS" "$FROZEN_TIME" "$WORK/steps") ||
  fail "the steps could not be turned into keys"

start_orca
expect_said "first focus" 'Tarvine frame\.' 'Card table\.' 'List with 30 items\.' \
  'Row 1: .+ Suits completed: 0\.'
# The toolkit's bridge on from the start, so that the first focus is not lost while it asks the
# bus whether a screen reader runs.
start_game_at "$FROZEN_TIME" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
heard

# The solver's won game, told move by move.
play_won_game 'notification ' '\.' "$(won_words 'notification ' '\.')" 'alert Tarvine\.' \
  'Good job!  Your time was [0-9]+\.  You got a new personal best\.'

# The win's boxes, by keys: the name, the low times; then the next deal.
# Return held, as a hand holds it, until the next box is up: its letting go then reaches Orca only
# after the box came, and must not take the box's place. Orca names the box as it comes, or, when
# that key made it the active window first, with the field's focus, where it adds no full stop.
expect_said "the name prompt" 'Congrats! dialog\.?' \
  'You got a low time\.  Please enter your name\. text\.'
xdotool keydown Return
wait_window 'Congrats!' >/dev/null || fail "the name prompt did not come"
xdotool keyup Return
heard
expect_said "the name typed" 'Low Times dialog\.'
xdotool type --delay 20 Kay
xdotool key Return
heard
said "the low times closed" Escape -- 'notification New game dealt\.'
# No window manager gives the keyboard back to the game's window: the test does, as a click would.
wait_for take_focus "$WIN" || fail "the game did not take the keyboard back"

# Along the top row, court pile to court pile, then the moves at a stack.
play_the_moves 'notification ' '\.'

# A place's action, which a tool does instead of a key (the place whose words begin with PLACE,
# over AT-SPI).
place_action() {
  /usr/bin/python3 "$(dirname "$0")/act_on_place.py" Tarvine 'Card table' "$1" ||
    fail "the action of $1 was not done"
}
# The cursor goes to the place, and the result is told, as for the key there.
expect_said "a place's action" 'Stack, column 2 row 2: .+ carried\.' \
  'notification Picked up [A-Z][a-z]+ of [A-Z][a-z]+\.'
place_action 'Stack, column 2 row 2'
heard
expect_said "another place's action" 'Build pile, column 1 row 2: .+\.' \
  'notification Build pile, column 1 row 2 refused [A-Z][a-z]+ of [A-Z][a-z]+; it goes back\.'
place_action 'Build pile, column 1 row 2'
heard
said "F3" F3 -- 'notification Paused\.'
said "F3 again" F3 -- 'notification Resumed\.'

# Another window takes the keyboard: autopause.
expect_said "autopause" 'notification Paused while the window is away\.'
xmessage -geometry +0+0 away >/dev/null 2>&1 &
AWAY_PID=$!
AWAY=$(wait_window xmessage) || fail "the other window did not appear"
wait_for take_focus "$AWAY" || fail "the other window did not take the keyboard"
heard
stop "$AWAY_PID"
wait_for take_focus "$WIN" || fail "the game did not take the keyboard back"
said "resumed by F3" F3 -- 'notification Resumed\.'

# The menus, their items and ticks; one Escape gives the keys back to the table's cursor.
said "the Game menu" alt+g -- 'Deal\.'
said "its next item" Down -- 'Pause\.'
said "Escape from the menu" Escape -- 'Card table\.' 'List with [0-9]+ items\.' \
  'Build pile, column 1 row 2: .+\.'
said "the keys back" Right -- 'Stack, column 2 row 2: .+\.'
said "the Options menu" alt+o -- 'Deck\.\.\.'
said "a ticked item" Down -- 'Drag Cards checked\.'
said "Escape from the Options menu" Escape -- 'Stack, column 2 row 2: .+\.'
# Unticked, so that the boxes below, which take the keyboard from the window, pause nothing.
said "the Options menu again" alt+o -- 'Deck\.\.\.'
said "down it" Down -- 'Drag Cards checked\.'
said "the Autopause tick" Down -- 'Autopause checked\.'
said "Autopause unticked" Return -- 'Stack, column 2 row 2: .+\.'

# The boxes.
said "Low Times" F10 -- 'Low Times dialog\.'
said "the low times' list" Tab -- '.*Low times.*'
said "its next line" Down -- 'Knock Me Off! +[0-9]+\.?'
said "Low Times closed" Escape -- 'Stack, column 2 row 2: .+\.'
wait_for take_focus "$WIN" || fail "the game did not take the keyboard back"
said "the Help menu" alt+h -- 'Help\.\.\.'
said "its About item" Down -- 'About Tarvine\.'
said "About" Return -- 'About Tarvine dialog .+\.' \
  'OK push button\.' 'Tarvine\. Version .+\. Made by .+'
said "About closed" Escape -- 'Stack, column 2 row 2: .+\.'
wait_for take_focus "$WIN" || fail "the game did not take the keyboard back"
said "F2" F2 -- 'notification New game dealt\.'
said_once
