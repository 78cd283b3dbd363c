#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window system is told the main window's caption, "Tarvine", and its icon name, what it
# shows for the minimised program: the application's title, "Tarvine 2".
source "$(dirname "$0")/harness.sh"
start_game
name() { xprop -id "$WIN" "$1" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
[ "$(name _NET_WM_NAME)" = "Tarvine" ] || fail "the caption is '$(name _NET_WM_NAME)'"
[ "$(name _NET_WM_ICON_NAME)" = "Tarvine 2" ] || fail "the icon name is '$(name _NET_WM_ICON_NAME)'"
