#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page heard through Orca in Chromium, driven by keys alone, as the desktop game is in
# desktop.sh: the first focus, which must find the page in focus mode, the cursor's moves, a won
# game played by the solver's steps and its boxes read and answered, a refusal, a put-back, undo
# and redo, the pause and autopause, an assistive tool's action on a place, the menus, every box
# read as it opens with the keys back on the table after it, and a new deal, each said once and
# in order. The page is built first in the web build directory given, as the browser tests
# build it.
#   usage: bash page.sh WEB_BUILD_DIR SHOT_DIR PATH/TO/tarvine-solve PATH/TO/keyboard_steps
if [ -z "${TARVINE_TEST_BUS:-}" ]; then
  export TARVINE_TEST_BUS=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
source "$(dirname "$0")/../e2e/harness.sh"
source "$(dirname "$0")/orca.sh"
TARVINE_WEB_BUILD_DIR=$1 "$(dirname "$0")/../../scripts/web" >"$WORK/web.log" 2>&1 ||
  fail "the page was not built: $(tail -n 20 "$WORK/web.log")"
PAGE=$1/page
SOLVE=$3
KEYBOARD_STEPS=$4

# The first deal by number that the solver wins.
for DEAL in 1 2 3 4 5 6 7 8; do
  "$SOLVE" "$DEAL" >"$WORK/steps" && break
done
mapfile -t STEPS < <("$KEYBOARD_STEPS" "$DEAL" "$WORK/steps") ||
  fail "the steps could not be turned into keys"

node "$(dirname "$0")/../../web/serve.mjs" "$PAGE" 0 >"$WORK/serve.log" 2>&1 &
SERVER_PID=$!
trap 'stop_orca; stop "$SERVER_PID"; cp "$ORCA_LOG" "$SHOTS/$TEST_NAME-orca.log" 2>/dev/null; cleanup' EXIT
served() { grep -q 'http://' "$WORK/serve.log"; }
wait_for served || fail "the page was not served: $(cat "$WORK/serve.log")"
URL=$(grep -o 'http://[^ ]*' "$WORK/serve.log" | head -n1)

start_orca
# Orca tells the focus mode as it takes it, before the table's words or, when busy, after them:
# either way before the first key.
expect_said "first focus" 'Card table\.' 'List with 30 items\.'
# A window of its own on the test's X server, where Orca reads it over AT-SPI; as root the
# browser runs only without its sandbox, which a page of the test's own on 127.0.0.1 can spare.
chromium --no-sandbox --force-renderer-accessibility --user-data-dir="$WORK/chromium" \
  --no-first-run --no-default-browser-check --disable-gpu --window-position=0,0 \
  --window-size=1000,800 "$URL#deal=$DEAL" >"$WORK/chromium.log" 2>&1 &
GAME_PID=$!
WIN=$(wait_window 'Tarvine - Chromium') || fail "the page's window did not appear"
wait_for take_focus "$WIN" || fail "the page's window did not take the keyboard"
heard
in_focus_mode() { utterances "$MARK" | grep -qx 'Focus mode'; }
wait_for in_focus_mode || fail "Orca did not take the focus mode for the page"

# The winning drop opens the congratulations, read with the box's caption as its button takes the
# focus; the drop's own words follow.
play_won_game '' '' 'Tarvine dialog Good job! +Your time was [0-9]+\. +You got a new personal best\.' \
  'OK push button\.' "$(won_words '' '')"

# The win's boxes, by keys: the name, the low times, each line of them; then the next deal, and
# the keys back on the table.
said "the name prompt" Return -- 'Congrats! dialog' \
  'You got a low time\. Please enter your name\. entry New Player selected\.'
expect_said "the name typed" 'Low Times dialog' 'Close push button\.'
xdotool type --delay 20 Kay
xdotool key Return
heard
said "the low times' lines" Tab -- 'Low times List with 10 items' 'Kay +[0-9]+\.'
said "their next line" Down -- 'Knock Me Off! +[0-9]+\.'
said "the low times closed" Escape -- 'Card table List with [0-9]+ items' '.+: .+\.' 'New game dealt'

play_the_moves '' ''
said "F3" F3 -- 'Paused'
said "F3 again" F3 -- 'Resumed'

said "the Game menu" alt+g -- 'Game menu\.' 'Deal F2\.'
said "its next item" Down -- 'Pause F3\.'
said "Escape from the menu" Escape -- 'Build pile, column 1 row 2: .+\.'
said "the keys back" Right -- 'Stack, column 2 row 2: .+\.'
said "the Options menu" alt+o -- 'Deck\.\.\..*'
said "a ticked item" Down -- '.*Drag Cards.*checked\.'
said "Escape from the Options menu" Escape -- 'Stack, column 2 row 2: .+\.'

# Another window takes the keyboard: autopause (the Pause button is renamed Resume), told once the
# page is back, as Orca says nothing of a browser window that is not the active one.
paused_away() { tail -n +"$((MARK + 1))" "$ORCA_LOG" | grep -q 'accessible-name for \[push button | Resume\]'; }
xmessage -geometry +0+0 away >/dev/null 2>&1 &
AWAY_PID=$!
AWAY=$(wait_window xmessage) || fail "the other window did not appear"
expect_said "autopause, told on the way back" 'Paused while the window is away'
wait_for take_focus "$AWAY" || fail "the other window did not take the keyboard"
wait_for paused_away || fail "the page did not pause while away"
stop "$AWAY_PID"
wait_for take_focus "$WIN" || fail "the page did not take the keyboard back"
heard
said "resumed by F3" F3 -- 'Resumed'

# An assistive tool's action on a place: the click there, as Space there.
expect_said "an action on a place" 'Picked up [A-Z][a-z]+ of [A-Z][a-z]+'
/usr/bin/python3 "$(dirname "$0")/act_on_place.py" Chromium 'Card table' 'Stack, column 2 row 2' ||
  fail "no action on the place"
heard
said "put back" Escape -- 'Put back [A-Z][a-z]+ of [A-Z][a-z]+'

# Unticked, so that the boxes below, which take the keys from the window, pause nothing.
said "the Autopause tick" alt+o Down Down -- '.*Autopause check menu item checked\.'
said "Autopause unticked" Return -- 'Stack, column 2 row 2: .+\.'

# Each box read as it opens, by its caption and what it tells; each closed by Escape, the keys
# back on the table's cursor, which the next key moves.
said "Low Times" F10 -- 'Low Times dialog' 'Close push button\.'
said "the low times by Tab" Tab -- 'Low times List with 10 items' 'Kay +[0-9]+\.'
said "the next low time" Down -- 'Knock Me Off! +[0-9]+\.'
said "Low Times closed" Escape -- 'Card table List with [0-9]+ items' 'Stack, column 2 row 2: .+\.'
said "the keys back after Low Times" Right -- 'Stack, column 3 row 2: .+\.'
said "the Help menu" alt+h -- 'Help menu\.' 'Help\.\.\. F1\.'
said "its About item" Down -- 'About Tarvine\.'
said "About" Return -- 'About Tarvine dialog Tarvine Version .+ Made by the Tarvine developers\.' \
  'OK push button\.'
said "About closed" Escape -- 'Card table List with [0-9]+ items' 'Stack, column 3 row 2: .+\.'
said "the keys back after About" Left -- 'Stack, column 2 row 2: .+\.'
said "Clear Low Times" alt+g Up Up -- 'Clear Low Times\.'
said "its question" Return -- \
  'Confirm dialog Are you sure you want to delete these low times\?' 'OK push button\.'
said "the question closed" Escape -- 'Card table List with [0-9]+ items' 'Stack, column 2 row 2: .+\.'
said "the keys back after the question" Right -- 'Stack, column 3 row 2: .+\.'
said "Select Deck Back" alt+o Return -- 'Select Deck Back dialog' 'OK push button\.'
said "its next button" Tab -- 'Cancel push button\.'
said "Select Deck Back closed" Escape -- 'Card table List with [0-9]+ items' \
  'Stack, column 3 row 2: .+\.'
said "the keys back after Select Deck Back" Left -- 'Stack, column 2 row 2: .+\.'

said "F2" F2 -- 'New game dealt'
said_once
