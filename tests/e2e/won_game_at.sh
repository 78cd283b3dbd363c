#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs $WON_GAME_PROGRAM with the time of day standing still at $WON_GAME_TIME (HH:MM:SS.cc, UTC),
# so that its start-up seeds the deal the core computes for that time. Timers and sleeps still
# run on the real clock, so the game clock ticks.
for lib in /usr/lib/*/faketime/libfaketime.so.1; do
  [ -e "$lib" ] && break
done
[ -e "$lib" ] || { echo "libfaketime is not installed" >&2; exit 1; }
# faketime reads the fraction of a second through a double: "13.57" stands still at
# 13.569999999, in the hundredth before. Half a hundredth more lands inside the one meant.
# A program built with AddressSanitizer wants its runtime first among the libraries; the
# preloaded clock comes before it, which is harmless here.
exec env TZ=UTC LD_PRELOAD="$lib" FAKETIME="2026-01-01 ${WON_GAME_TIME}5" \
  FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$WON_GAME_PROGRAM"
