# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the measuring scripts: a private Xvfb on a display nobody else holds, and an empty
# runtime folder, both in the caller's scratch folder $scratch, and a program started on it. Sets
# DISPLAY, XVFB_PID and XDG_RUNTIME_DIR; the caller ends the server and the program.

start_private_x() {
  local n
  DISPLAY=""
  for _ in $(seq 1 20); do
    n=$(( 1000 + RANDOM % 29000 ))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 100); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then DISPLAY=":$n"; break; fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    [ -n "$DISPLAY" ] && break
    kill "$XVFB_PID" 2>/dev/null || true
  done
  [ -n "$DISPLAY" ] || { echo "no Xvfb" >&2; exit 1; }
  export DISPLAY
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime
}

# Nanoseconds a process has run on a processor so far, all its threads together, as the kernel's
# scheduler counts them.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d\n", ns }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Starts the program in a fresh empty folder of $scratch on the display given, and waits for its
# main window; sets pid, window, and client_x and client_y, the screen position of the client
# area's corner (its bottom 408 rows lie below the menu bar).
start_program() {
  local program=$1 display=$2 i X Y HEIGHT
  window=""
  rm -rf "$scratch/run" && mkdir "$scratch/run"
  (cd "$scratch/run" && DISPLAY=$display exec "$program" >"$scratch/program.log" 2>&1) &
  pid=$!
  for i in $(seq 1 400); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "$program showed no window" >&2; cat "$scratch/program.log" >&2; exit 1; }
  xdotool windowfocus "$window" 2>/dev/null || true
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|HEIGHT)=')"
  client_x=$X
  client_y=$((Y + HEIGHT - 408))
}
