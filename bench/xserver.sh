# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the measuring scripts: a private Xvfb on a display nobody else holds, and an empty
# runtime folder, both in the caller's scratch folder $scratch. Sets DISPLAY, XVFB_PID and
# XDG_RUNTIME_DIR; the caller ends the server.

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
