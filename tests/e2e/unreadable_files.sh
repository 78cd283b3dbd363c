#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Data files that are there but cannot be read (named pipes here, which a blocking open would
# wait on for ever) hold up nothing: the window comes, standard error names each file once, and
# Exit leaves both as they were.
source "$(dirname "$0")/harness.sh"
mkfifo "$WORK/tarvine2.dat" "$WORK/cardface.dat"
start_game
exit_game
for file in tarvine2.dat cardface.dat; do
  [ -p "$WORK/$file" ] || fail "$file is no longer the named pipe"
  said=$(grep -c "^tarvine: $file could not be read (not a regular file)" "$WORK/game.log" || true)
  [ "$said" -eq 1 ] || fail "standard error named $file $said times"
done
