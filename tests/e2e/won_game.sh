# SPDX-License-Identifier: GPL-3.0-or-later
# Two won games on a real X server, the first in the drag interface, the second in the click
# interface, each step checked on the screen or in the file:
# - the deal: the game starts with the time of day standing at a chosen hundredth, and its table
#   must be, pixel for pixel, the core's drawing of the deal for that time;
# - the play: the solver's winning steps for that deal, done with the mouse; after each step the
#   table must be the core's drawing after it;
# - the win: the congratulations box, found by its name, must read as the game's box drawn with
#   the time recorded; Return answers it; the "Congrats!" prompt must offer the name last entered
#   ("New Player" at first, then the one read back from the file), and the name is typed in;
# - the low times: the list in the window that follows must be a drawing of the lines expected
#   (the defaults with the new name where its time ranks); Game, Exit ends the game with code 0;
#   tarvine2.dat must hold, byte by byte, the name, the option word and that table;
# - a restart: F10 must list the same lines again.
#   usage: bash won_game.sh PATH/TO/tarvine SHOT_DIR PATH/TO/tarvine-solve PATH/TO/won_game_draw
source "$(dirname "$0")/harness.sh"
SOLVE=$3
DRAW=$4
export WON_GAME_PROGRAM=$(realpath "$GAME")
GAME=$(cd "$(dirname "$0")" && pwd)/won_game_at.sh

# The table the test expects, entry 1 first; it starts as the defaults.
NAMES=(-)
TIMES=(-)
for i in $(seq 1 10); do
  NAMES[i]="Knock Me Off!"
  TIMES[i]=$((i * 100))
done

# A new low time goes below the last smaller time, above every equal or greater one; the tenth
# entry drops out.
insert_low_time() {
  local i
  NAMES[10]=$1
  TIMES[10]=$2
  for i in 9 8 7 6 5 4 3 2 1; do
    if [ "${TIMES[i]}" -ge "$2" ]; then
      NAMES[i + 1]=${NAMES[i]}
      TIMES[i + 1]=${TIMES[i]}
      NAMES[i]=$1
      TIMES[i]=$2
    fi
  done
}

# Keeps both pictures under SHOTS when they differ.
same_picture() {
  local got=$1 expected=$2 name=$3 differ
  differ=$(compare -metric AE "$got" "$expected" null: 2>&1) || true
  [ "$differ" = 0 ] && return 0
  cp "$got" "$SHOTS/$TEST_NAME-$name-screen.png"
  cp "$expected" "$SHOTS/$TEST_NAME-$name-expected.png"
  echo "$name: $differ pixels differ" >&2
  return 1
}

# The first of the given times of day whose deal the solver wins: DEAL_TIME, the steps in
# $RUNTIME/steps, and in $TABLES/K.ppm the core's drawing of the table after K steps.
TABLES=$RUNTIME/tables
choose_deal() {
  local t
  for t in "$@"; do
    rm -rf "$TABLES"
    mkdir "$TABLES"
    if "$SOLVE" --time "$t" --tables "$TABLES" >"$RUNTIME/steps"; then
      DEAL_TIME=$t
      return 0
    fi
  done
  fail "the solver won none of the deals at $*"
}

start_at() {
  export WON_GAME_TIME=$1
  start_game
}

# Whether the table area in the last screenshot is the core's drawing after K steps, the two
# buttons left out.
table_matches() {
  local buttons=(-fill black -draw "rectangle 114,16 202,80")
  convert "$SHOT" -crop "401x387+$CLIENT_X+$CLIENT_Y" +repage "${buttons[@]}" "$RUNTIME/table.png"
  convert "$TABLES/$1.ppm" -crop 401x387+0+0 +repage "${buttons[@]}" "$RUNTIME/expected.png"
  [ "$(compare -metric AE "$RUNTIME/table.png" "$RUNTIME/expected.png" null: 2>&1)" = 0 ]
}

# Waits for the screen to show the table after K steps; a drop is then done with.
wait_table() {
  shoot_until table_matches "$1" && return 0
  same_picture "$RUNTIME/table.png" "$RUNTIME/expected.png" "table-$1" ||
    fail "$2: the table is not the core's after $1 steps"
}

# Waits for the screen to leave the table after K steps: the pick has taken the cards up.
wait_pick() {
  shoot_until eval "! table_matches $1" || fail "$2: nothing was picked up"
}

# Waits until a window of this name other than the main window is mapped (the message box bears
# the program's file name, which xdotool's search matches to "Tarvine" as well); prints its id.
box_id() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$WIN" | head -n1 | grep .
}
wait_box() { wait_for box_id "$1"; }

box_open() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$2"; }
wait_box_gone() { wait_for eval "! box_open '$1' $2" || fail "the window \"$1\" stayed open"; }

# Sends keys to one window, as a player would after clicking into it.
keys_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key --clearmodifiers "$@"
}

# Part of a window (all of it unless given) in the last screenshot, kept in the file given.
crop_window() {
  local id=$1 out=$2 geometry
  geometry=$(xdotool getwindowgeometry --shell "$id")
  eval "$geometry"
  convert "$SHOT" -crop "${5:-$WIDTH}x${6:-$HEIGHT}+$((X + ${3:-0}))+$((Y + ${4:-0}))" +repage "$out"
}

# The window brought to the front, as a player sees it, and its part kept as crop_window does.
shoot_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.5
  shoot
  crop_window "$@"
}

# Whether the window in the last screenshot is the picture given.
window_is() {
  crop_window "$1" "$RUNTIME/window.png"
  [ "$(compare -metric AE "$RUNTIME/window.png" "$2" null: 2>&1)" = 0 ]
}

# The low-times window's list, kept in the file given; then the window is closed.
shoot_low_times() {
  local low
  low=$(wait_box "Low Times") || fail "$2: Low Times did not open"
  shoot_window "$low" "$1" 8 8 257 161
  keys_to "$low" Return
  wait_box_gone "Low Times" "$low"
}

# The list against a drawing of the lines of the table the test expects.
expect_low_times() {
  local lines=() i
  for i in $(seq 1 10); do lines+=("${NAMES[i]}    ${TIMES[i]}"); done
  "$DRAW" lines "$RUNTIME/lines.png" "${lines[@]}" ||
    fail "the expected low times could not be drawn"
  same_picture "$1" "$RUNTIME/lines.png" "$2" || fail "$2: Low Times does not list ${lines[*]}"
}

# A client point that the drawing and the pointer mapping both give to pile (COL, ROW): on the
# card, inside the row's band.
pile_point() {
  if [ "$1" -eq 5 ]; then
    PX=$((401 - 65 + 27))
    PY=$((18 * ($2 - 1) + 2 + 9))
  else
    PX=$((80 * $1 - 72 + 30))
    PY=$((85 * $2 - 80 + 35))
  fi
}

click_at() {
  pointer_to "$1" "$2"
  sleep 0.05
  xdotool click 1
}

glide() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  for i in 1 2 3 4 5 6; do
    pointer_to "$((x0 + (x1 - x0) * i / 6))" "$((y0 + (y1 - y0) * i / 6))"
    sleep 0.03
  done
}

# Step K + 1 from (X0, Y0) to (X1, Y1): one drag in the drag interface, two clicks in the click
# interface. The pointer stays on each pile until the screen shows the pick or the drop done, for
# the game names the pile from where the pointer is when it handles the button.
move_cards() {
  local interface=$1 k=$2 x0=$3 y0=$4 x1=$5 y1=$6 what=$7
  if [ "$interface" = drag ]; then
    pointer_to "$x0" "$y0"
    sleep 0.05
    xdotool mousedown 1
  else
    click_at "$x0" "$y0"
  fi
  wait_pick "$k" "$what"
  glide "$x0" "$y0" "$x1" "$y1"
  [ -n "$PLAY_START" ] || PLAY_START=$(date +%s)
  if [ "$interface" = drag ]; then
    xdotool mouseup 1
  else
    click_at "$x1" "$y1"
  fi
}

# Plays the solver's steps; after each but the winning one the screen must show the core's
# table. A pick alone (it turns a stack's card up) is a click in either interface.
play_steps() {
  local interface=$1 lines n i=0 k=0 verb col row x0 y0 what
  mapfile -t lines <"$RUNTIME/steps"
  n=${#lines[@]}
  PLAY_START=
  while [ "$i" -lt "$n" ]; do
    read -r verb col row <<<"${lines[i]}"
    pile_point "$col" "$row"
    x0=$PX
    y0=$PY
    what="step $((k + 1)), ${lines[i]}"
    i=$((i + 1))
    if [ "$i" -lt "$n" ] && [[ ${lines[i]} == place* ]]; then
      read -r verb col row <<<"${lines[i]}"
      pile_point "$col" "$row"
      what="$what, ${lines[i]}"
      i=$((i + 1))
      move_cards "$interface" "$k" "$x0" "$y0" "$PX" "$PY" "$what"
    else
      click_at "$x0" "$y0"
    fi
    k=$((k + 1))
    if [ "$i" -lt "$n" ]; then wait_table "$k" "$what"; fi
  done
}

# The congratulations; the prompt, which must offer the name last entered, all of it selected,
# and takes the name typed; the list that follows.
PLAYER="New Player"
answer_win() {
  local name=$1 box prompt
  box=$(wait_box tarvine) || fail "the win was not congratulated"
  PLAY_SECONDS=$(($(date +%s) - PLAY_START))
  shoot_window "$box" "$RUNTIME/box.png"
  keys_to "$box" Return
  wait_box_gone tarvine "$box"
  prompt=$(wait_box "Congrats!") || fail "no name prompt after the congratulations"
  "$DRAW" prompt "$RUNTIME/prompt.png" "You got a low time.  Please enter your name." "$PLAYER" ||
    fail "the expected prompt could not be drawn"
  xdotool windowfocus --sync "$prompt" 2>/dev/null || xdotool windowfocus "$prompt"
  # Its text cursor blinks; the drawing has it on.
  if ! shoot_until window_is "$prompt" "$RUNTIME/prompt.png"; then
    same_picture "$RUNTIME/window.png" "$RUNTIME/prompt.png" "prompt-$name" ||
      fail "the prompt does not ask for the name offering \"$PLAYER\""
  fi
  xdotool type --delay 40 "$name"
  keys_to "$prompt" Return
  wait_box_gone "Congrats!" "$prompt"
  PLAYER=$name
  shoot_low_times "$RUNTIME/won.png" "after the win of $name"
}

exit_game() {
  keys_to "$WIN" alt+g
  await_pixel 30 30 FFFFFF "the open Game menu"
  xdotool key x
  wait_exit || fail "the program did not end through Game, Exit"
  [ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
}

FILE=$WORK/tarvine2.dat

# Record INDEX of the settings file holds NAME and the number; the bytes after the name carry no
# meaning and are not looked at.
expect_record() {
  local at=$((258 * $1)) name=$2 number=$3 length text word
  length=$(od -An -tu1 -j "$at" -N1 "$FILE" | tr -d ' ')
  text=$(tail -c +$((at + 2)) "$FILE" | head -c "$length")
  word=$(od -An -td2 --endian=little -j $((at + 256)) -N2 "$FILE" | tr -d ' ')
  [ "$length" -eq "${#name}" ] && [ "$text" = "$name" ] && [ "$word" -eq "$number" ] ||
    fail "record $1 of tarvine2.dat holds \"$text\" (length $length) and $word, not \"$name\" and $number"
}

# The time the file records for NAME.
recorded_time() {
  local i at length
  for i in $(seq 1 10); do
    at=$((258 * i))
    length=$(od -An -tu1 -j "$at" -N1 "$FILE" | tr -d ' ')
    if [ "$(tail -c +$((at + 2)) "$FILE" | head -c "$length")" = "$1" ]; then
      od -An -td2 --endian=little -j $((at + 256)) -N2 "$FILE" | tr -d ' '
      return 0
    fi
  done
  fail "tarvine2.dat holds no low time for $1"
}

expect_settings_file() {
  local name=$1 options=$2 i
  [ "$(stat -c %s "$FILE")" -eq 2838 ] || fail "tarvine2.dat is not 2838 bytes long"
  expect_record 0 "$name" "$options"
  for i in $(seq 1 10); do expect_record "$i" "${NAMES[i]}" "${TIMES[i]}"; done
}

# One won game: the deal checked, the steps played, the win answered with NAME, the program ended
# and its file read back; the list seen after the win must be the table the file holds.
win_game() {
  local interface=$1 name=$2 options=$3 seconds
  wait_table 0 "the deal at $DEAL_TIME"
  play_steps "$interface"
  answer_win "$name"
  exit_game
  seconds=$(recorded_time "$name")
  # The clock counts ticks from the first accepted drop to the winning one.
  [ "$seconds" -ge 1 ] && [ "$seconds" -le $((PLAY_SECONDS + 2)) ] ||
    fail "the game took $PLAY_SECONDS s from its first drop, its recorded time is $seconds"
  # Each run starts with 9999 to beat, so each win is a personal best.
  "$DRAW" message "$RUNTIME/message.png" \
    "Good job!  Your time was $seconds.  You got a new personal best." ||
    fail "the expected congratulations could not be drawn"
  same_picture "$RUNTIME/box.png" "$RUNTIME/message.png" "message-$interface" ||
    fail "the congratulations do not tell the time $seconds and the personal best"
  insert_low_time "$name" "$seconds"
  expect_settings_file "$name" "$options"
  expect_low_times "$RUNTIME/won.png" "won-by-$interface"
}

# Drag interface, with the options as the defaults leave them (option word 0). The table seen
# at start-up is the core's deal for the time of day; the win is congratulated, the prompt takes
# the name; the list seen after the win, and the file after Game, Exit, hold it where its time
# ranks among the defaults.
choose_deal 10:20:13.57 10:20:05.57 10:20:51.57 10:21:45.08
echo "drag: the deal at $DEAL_TIME, $(grep -c '^place' "$RUNTIME/steps") drops"
start_at "$DEAL_TIME"
win_game drag "Ada Dragger" 0
echo "drag: low times ${TIMES[*]:1}"

# Click interface: after a restart F10 lists the first name again; Drag Cards is unticked
# through the Options menu (the option word is 8 from then on, and the drops only land when
# clicked); the second name goes where its time ranks.
choose_deal 14:06:11.13 14:06:55.13 14:06:27.13 14:05:59.99
echo "click: the deal at $DEAL_TIME, $(grep -c '^place' "$RUNTIME/steps") drops"
start_at "$DEAL_TIME"
keys_to "$WIN" F10
shoot_low_times "$RUNTIME/restart.png" "at the restart"
expect_low_times "$RUNTIME/restart.png" "after-restart"
# The Options menu opens on "Deck..."; "Drag Cards" is the next item.
keys_to "$WIN" alt+o
await_pixel 100 30 FFFFFF "the open Options menu"
xdotool key Down Return
await_pixel 100 30 008000 "the closed Options menu"
win_game click "Bo Clicker" 8
echo "click: low times ${TIMES[*]:1}"

# Another start lists both names, and exits with the file as it found it.
start_at 08:00:00.00
keys_to "$WIN" F10
shoot_low_times "$RUNTIME/last.png" "at the last start"
expect_low_times "$RUNTIME/last.png" "last-start"
exit_game
expect_settings_file "Bo Clicker" 8
