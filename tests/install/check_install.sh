#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a desktop gets from an installation: the files, their validators, the help
# document, the icons, and the launcher at work. The installation is either the build tree
# installed into a fresh prefix ("cmake CMAKE BUILD_DIR") or one laid out already, such as the
# usr/ of an unpacked package ("prefix DIR"); the launcher and the program lie in the given
# directories of it. PARTS names what it holds besides the launcher and the desktop files, as the
# build's options chose: any of "game", "help" and "icons", in one argument.
#   usage: bash check_install.sh SOURCE_DIR SHOT_DIR LAUNCHER_DIR PROGRAM_DIR PARTS
#            (cmake CMAKE BUILD_DIR | prefix DIR)
set -euo pipefail

SOURCE=$1
SHOTS=$2
LAUNCHER_DIR=$3
PROGRAM_DIR=$4
PARTS=" $5 "
WINDOW_ICON=$SOURCE/art/WindowIcon.bmp
APP_ID=io.github.tarvine.Tarvine

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

installed() { [[ $PARTS == *" $1 "* ]]; }

case $6 in
  cmake)
    P=$WORK/prefix
    "$7" --install "$8" --prefix "$P" >/dev/null
    ;;
  prefix) P=$(cd "$7" && pwd) ;;
  *) fail "no installation named: $6" ;;
esac
LAUNCHER=$P/$LAUNCHER_DIR/tarvine
PROGRAM=$P/$PROGRAM_DIR/tarvine

# A package compresses its manual pages.
page=$P/share/man/man6/tarvine.6
if [ -f "$page.gz" ]; then
  gzip -dc "$page.gz" >"$WORK/tarvine.6"
  page=$WORK/tarvine.6
fi

for f in "$LAUNCHER_DIR/tarvine" "share/applications/$APP_ID.desktop" \
  "share/metainfo/$APP_ID.metainfo.xml"; do
  [ -f "$P/$f" ] || fail "$f is not installed"
done
[ -f "$page" ] || fail "the man page is not installed in share/man/man6"
if installed game; then
  [ -x "$PROGRAM" ] || fail "the game is not installed in $PROGRAM_DIR"
fi

[ -x "$LAUNCHER" ] || fail "the launcher is not executable"
sh -n "$LAUNCHER" || fail "the launcher does not parse"
shellcheck -s sh "$LAUNCHER" || fail "shellcheck finds fault with the launcher"

entry=$P/share/applications/$APP_ID.desktop
desktop-file-validate "$entry" || fail "desktop entry"
[ -x "$P/$LAUNCHER_DIR/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")" ] ||
  fail "the desktop entry does not start the installed launcher"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$APP_ID" ] || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" \
  "$P/share/metainfo/$APP_ID.metainfo.xml" || fail "the metainfo does not launch the desktop entry"
appstreamcli validate --no-net "$P/share/metainfo/$APP_ID.metainfo.xml" >"$WORK/appstream.log" ||
  { cat "$WORK/appstream.log" >&2; fail "metainfo"; }

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "the man page renders with warnings: $warnings"
MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^NAME' || fail "man does not render the page"

chm=$P/share/tarvine/tarvine.chm
if installed help; then
  [ -f "$chm" ] || fail "the help document is not installed in share/tarvine"
  [ "$(head -c 4 "$chm")" = ITSF ] || fail "tarvine.chm is not an ITSF file"
  extract_chmLib "$chm" "$WORK/chm" >/dev/null || fail "tarvine.chm does not unpack"
  for f in index.html table.html rules.html mouse.html clock.html back.html tarvine.css \
    tarvine.hhc tarvine.hhk; do
    cmp -s "$SOURCE/help/$f" "$WORK/chm/$f" || fail "tarvine.chm does not hold $f as written"
  done
  if grep -qi cheat "$WORK"/chm/*.html; then fail "the help tells of the hidden mode"; fi
fi

# Every icon is the window icon with each pixel repeated into a square: point-sampling it
# back to 32 x 32 gives the small one, and enlarging that again gives the icon itself.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
if installed icons; then
  icons=$P/share/icons/hicolor
  small=$icons/32x32/apps/$APP_ID.png
  [ -f "$small" ] || fail "the 32 x 32 icon is not installed"
  [ "$(convert "$small" -format '%[fx:p{0,0}.a]' info:)" = 0 ] ||
    fail "the backdrop of the icon is not transparent"
  backdrop=$(convert "$WINDOW_ICON" -format '%[pixel:p{0,0}]' info:)
  convert "$small" -background "$backdrop" -flatten "$WORK/flat.png"
  diff=$(differing "$WINDOW_ICON" "$WORK/flat.png")
  [ "$diff" = 0 ] || fail "the 32 x 32 icon differs from the window icon in $diff pixels"
  for size in 32 64 128 256; do
    icon=$icons/${size}x${size}/apps/$APP_ID.png
    [ -f "$icon" ] || fail "the $size x $size icon is not installed"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon has the wrong size"
    convert "$icon" -sample 32x32 "$WORK/sampled.png"
    diff=$(differing "$small" "$WORK/sampled.png")
    [ "$diff" = 0 ] || fail "the $size x $size icon is not the small one enlarged"
    convert "$WORK/sampled.png" -scale "${size}x$size" "$WORK/blocks.png"
    diff=$(differing "$icon" "$WORK/blocks.png")
    [ "$diff" = 0 ] || fail "the $size x $size icon is not made of whole pixels ($diff pixels differ)"
  done
fi

# The launcher with a stand-in for the game, in a copy of the prefix reached through a symlink.
cp -a "$P" "$WORK/stand-in"
S=$WORK/stand-in
rm -f "$S/$PROGRAM_DIR/tarvine"
mkdir -p "$S/$PROGRAM_DIR"
cat >"$S/$PROGRAM_DIR/tarvine" <<'STANDIN'
#!/bin/sh
pwd -P >"$RECORD"
STANDIN
chmod +x "$S/$PROGRAM_DIR/tarvine"
ln -s "$S/$LAUNCHER_DIR/tarvine" "$WORK/linked-launcher"
export RECORD=$WORK/record

# Runs the launcher with the given XDG_DATA_HOME ("-" for unset) and HOME; checks that the
# stand-in ran in the expected folder and found the help document there.
launch() {
  local xdg=$1 home=$2 expected=$3
  rm -f "$RECORD"
  if [ "$xdg" = - ]; then
    env -u XDG_DATA_HOME HOME="$home" "$WORK/linked-launcher" || fail "the launcher failed"
  else
    env XDG_DATA_HOME="$xdg" HOME="$home" "$WORK/linked-launcher" || fail "the launcher failed"
  fi
  [ -f "$RECORD" ] || fail "the stand-in did not run (XDG_DATA_HOME $xdg)"
  [ "$(cat "$RECORD")" = "$(cd "$expected" && pwd -P)" ] ||
    fail "the stand-in ran in $(cat "$RECORD"), not in $expected"
  if installed help; then
    cmp -s "$expected/tarvine.chm" "$S/share/tarvine/tarvine.chm" ||
      fail "the help document is not available in $expected"
  fi
}

launch "$WORK/data home" "$WORK/home" "$WORK/data home/tarvine"
launch - "$WORK/home" "$WORK/home/.local/share/tarvine"
launch "relative/path" "$WORK/home2" "$WORK/home2/.local/share/tarvine"
[ ! -e relative/path ] || fail "a relative XDG_DATA_HOME was used"
odd="$WORK/odd \$(touch \"$WORK/pwned\") * ;"
launch "$odd" "$WORK/home" "$odd/tarvine"
[ ! -e "$WORK/pwned" ] || fail "the launcher ran a command found in the data path"

mine=$WORK/mine
mkdir -p "$mine/tarvine"
echo "my own notes" >"$mine/tarvine/tarvine.chm"
rm -f "$RECORD"
XDG_DATA_HOME=$mine "$WORK/linked-launcher"
[ "$(cat "$mine/tarvine/tarvine.chm")" = "my own notes" ] || fail "a file of the player's was replaced"

# A data folder that cannot be made or written in: the game is started all the same, in a
# private folder of its own, and the launcher says in one line on standard error that this run
# keeps nothing, and why. Root writes into a read-only directory all the same, so as root those
# cases run as nobody.
as_player=()
if [ "$(id -u)" = 0 ]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod 755 "$WORK"
fi
mkdir -m 1777 "$WORK/public"
no_folder() {
  local xdg=$1 reason=$2
  shift 2
  rm -f "$WORK/public/record"
  "$@" env XDG_DATA_HOME="$xdg" HOME="$WORK/home" RECORD="$WORK/public/record" \
    TMPDIR="$WORK/public" "$WORK/linked-launcher" 2>"$WORK/public/said" ||
    fail "the launcher gave up with XDG_DATA_HOME $xdg: $(cat "$WORK/public/said")"
  [ -f "$WORK/public/record" ] || fail "the stand-in did not run (XDG_DATA_HOME $xdg)"
  local ran
  ran=$(cat "$WORK/public/record")
  case $ran in
    "$WORK/public/"*) ;;
    *) fail "with XDG_DATA_HOME $xdg the stand-in ran in $ran, not in a folder of its own" ;;
  esac
  [ "$(stat -c %a "$ran")" = 700 ] || fail "the folder $ran is not private"
  if [ "$(wc -l <"$WORK/public/said")" != 1 ] ||
    ! grep -q "cannot be kept.*$reason" "$WORK/public/said"; then
    fail "with XDG_DATA_HOME $xdg the launcher said: $(cat "$WORK/public/said")"
  fi
}
echo "not a folder" >"$WORK/a file"
mkdir -p "$WORK/taken"
echo "not a folder" >"$WORK/taken/tarvine"
mkdir -m 555 "$WORK/read-only"
mkdir -p "$WORK/not mine/tarvine"
chmod 555 "$WORK/not mine/tarvine"
no_folder "$WORK/a file" "Not a directory"
no_folder "$WORK/taken" "File exists"
no_folder "$WORK/read-only" "Permission denied" "${as_player[@]}"
no_folder "$WORK/not mine" "not writable" "${as_player[@]}"

# The installed game itself, started once through the launcher.
if installed game; then
  bash "$SOURCE/tests/install/play_installed.sh" "$LAUNCHER" "$PROGRAM" "$SHOTS" "$5" ||
    fail "the installed game"
fi
echo "install checks passed"
