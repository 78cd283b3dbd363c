# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every end-to-end test: a private X server (XVFB_SCREEN sets its size), the built
# game started in an empty directory, input through xdotool, looks through ImageMagick's import.
# Screenshots of a failing step stay in the directory given as the second argument.
#   usage: bash TEST.sh PATH/TO/tarvine SHOT_DIR
set -euo pipefail

GAME=$1
SHOTS=$2
TEST_NAME=$(basename "$0" .sh)
mkdir -p "$SHOTS"

WORK=$(mktemp -d)
RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
export XDG_RUNTIME_DIR=$RUNTIME
GAME_PID=
XVFB_PID=

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK" "$RUNTIME"
}
trap cleanup EXIT

fail() {
  local shot="$SHOTS/$TEST_NAME-failed.png"
  import -window root "$shot" 2>/dev/null || true
  echo "FAIL: $*  (screenshot: $shot)" >&2
  [ -s "$WORK/game.log" ] && sed 's/^/game: /' "$WORK/game.log" >&2
  exit 1
}

# Every wait gives up after this many seconds: far beyond what a loaded machine or a sanitizer
# build takes, so that only a fault runs one out.
WAIT_SECONDS=60

# Runs the check (a command) until it holds; false once WAIT_SECONDS have passed.
wait_for() {
  local end=$((SECONDS + WAIT_SECONDS))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# A display number of its own: the server on it is ours only if its lock file names our Xvfb, so
# tests running side by side (in this tree or another) never share a server. Without -noreset the
# server starts over whenever its last client leaves, and turns away whoever connects meanwhile.
server_up() {
  local owner
  owner=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock" || true)
  [ "$owner" = "$XVFB_PID" ] && DISPLAY=":$1" xdpyinfo >/dev/null 2>&1
}
server_settled() { server_up "$1" || ! kill -0 "$XVFB_PID" 2>/dev/null; }

start_x() {
  local n
  for n in $(seq $((1000 + $$ % 4000)) $((1000 + $$ % 4000 + 200))); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    if wait_for server_settled "$n" && server_up "$n"; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  done
  echo "no X server could be started" >&2
  exit 1
}

game_running() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }

# Waits until a window with exactly this name is mapped; prints its id. Gives up at once when the
# game has ended.
wait_window() {
  local end=$((SECONDS + WAIT_SECONDS)) id
  while game_running && [ "$SECONDS" -lt "$end" ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Keys go to the window that holds the input focus; one sent before it has it is lost.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
await_focus() { wait_for has_focus "$1" || fail "$2 does not have the keyboard focus"; }
take_focus() { xdotool windowfocus "$1" 2>/dev/null; has_focus "$1"; }

window_count() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# Starts the game in the empty directory and sets WIN, CLIENT_X, CLIENT_Y: the screen position
# of the client area's corner (the window's bottom 408 rows lie below its menu bar).
start_game() {
  (cd "$WORK" && exec "$GAME" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
  WIN=$(wait_window Tarvine) || fail "the main window did not appear"
  wait_for take_focus "$WIN" || fail "the main window did not take the keyboard focus"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  CLIENT_X=$X
  CLIENT_Y=$((Y + HEIGHT - 408))
}

SHOT="$WORK/shot.png"
shoot() { import -window root "$SHOT"; }

# The colour of a client pixel in the last screenshot, as RRGGBB.
pixel() {
  convert "$SHOT" -crop "1x1+$((CLIENT_X + $1))+$((CLIENT_Y + $2))" -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#' | tr a-f A-F
}

pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

expect_pixel() {
  pixel_is "$1" "$2" "$3" || fail "$4: pixel ($1, $2) is $(pixel "$1" "$2"), not $3"
}

expect_not_pixel() {
  ! pixel_is "$1" "$2" "$3" || fail "$4: pixel ($1, $2) is $3"
}

# Takes screenshots until the check (a command) holds: the screen shows what the program did
# once it has got round to drawing it.
shoot_and_check() { shoot && "$@"; }
shoot_until() { wait_for shoot_and_check "$@"; }

await_pixel() { shoot_until pixel_is "$1" "$2" "$3" || expect_pixel "$@"; }
await_not_pixel() { shoot_until eval "! pixel_is $1 $2 $3" || expect_not_pixel "$@"; }

pointer_to() { xdotool mousemove "$((CLIENT_X + $1))" "$((CLIENT_Y + $2))"; }

# A fingerprint of a client rectangle of the last screenshot: X Y WIDTH HEIGHT.
shot_rect() {
  convert "$SHOT" -crop "$3x$4+$((CLIENT_X + $1))+$((CLIENT_Y + $2))" -depth 8 rgb:- | md5sum
}

# A left-button drag from one client position to another. The game looks the pointer up when it
# handles the press, so the pointer stays on the card, nudged by four pixels, until the picked
# card is seen to move with it.
drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i
  pointer_to "$x0" "$y0"
  shoot
  DRAG_START=$(shot_rect $((x0 - 30)) $((y0 - 30)) 60 60)
  xdotool mousedown 1
  pointer_to "$((x0 + (x1 > x0 ? 4 : -4)))" "$y0"
  picked() { [ "$(shot_rect $((x0 - 30)) $((y0 - 30)) 60 60)" != "$DRAG_START" ]; }
  shoot_until picked || fail "the card at ($x0, $y0) did not follow the pointer"
  for i in 1 2 3 4 5 6 7 8; do
    pointer_to "$((x0 + (x1 - x0) * i / 8))" "$((y0 + (y1 - y0) * i / 8))"
  done
  xdotool mouseup 1
}

# Waits for the game to end by itself and sets EXIT_CODE.
game_ended() { ! game_running; }
wait_exit() {
  wait_for game_ended || return 1
  EXIT_CODE=0
  wait "$GAME_PID" || EXIT_CODE=$?
  GAME_PID=
}

# Game, Exit through the access keys; the program must end with exit code 0.
exit_game() {
  xdotool key --clearmodifiers alt+g
  await_pixel 30 30 FFFFFF "the open Game menu"
  xdotool key x
  wait_exit || fail "the program did not end"
  [ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
}

GREEN=008000
start_x
