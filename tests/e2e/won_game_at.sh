#!/bin/sh
# Runs $WON_GAME_PROGRAM with the time of day standing still at $WON_GAME_TIME (HH:MM:SS.cc, UTC),
# so that its start-up seeds the deal the core computes for that time. Timers and sleeps still
# run on the real clock, so the game clock ticks.
for lib in /usr/lib/*/faketime/libfaketime.so.1; do
  [ -e "$lib" ] && break
done
[ -e "$lib" ] || { echo "libfaketime is not installed" >&2; exit 1; }
exec env TZ=UTC LD_PRELOAD="$lib" FAKETIME="2026-01-01 $WON_GAME_TIME" \
  FAKETIME_DONT_FAKE_MONOTONIC=1 "$WON_GAME_PROGRAM"
