# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the screen reader's tests after the end-to-end harness: Orca, Debian's screen
# reader, started on the test's own X server and D-Bus session (whose AT-SPI bus the bus
# launcher starts for it), speaking through speech-dispatcher's dummy output module, with its
# debug log as the record of what it decided to say. Each action of a test sends keys and waits
# until Orca has said what it must, in order; what it said is printed, and at the next action
# each of those words must have been said once; said_once closes the last action.
#   said ACTION KEYS... -- PATTERN...
# sends the keys (xdotool's names) and waits until Orca has said, among its next utterances and
# in this order, one that matches each pattern (an extended regular expression for the whole
# utterance). An action the test does otherwise is expect_said ACTION PATTERN..., the doing,
# then heard.

ORCA_LOG=$WORK/orca.log
ORCA_PID=
mkdir -p "$WORK/home/speech-dispatcher" "$WORK/orca-prefs"
# The dummy module says nothing aloud; Orca logs every utterance before it hands it over.
cat >"$WORK/home/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
export XDG_CONFIG_HOME=$WORK/home HOME=$WORK/home
# Orca loads this from its settings directory at the start: its debug log, buffered, would hold
# back what it said until a block was full.
cat >"$WORK/orca-prefs/orca-customizations.py" <<'PY'
import orca.debug
orca.debug.debugFile.reconfigure(line_buffering=True)
PY

# Orca, asked to end, waits on its buses for longer than a test does.
stop_orca() {
  if [ -n "$ORCA_PID" ]; then
    kill -KILL "$ORCA_PID" 2>/dev/null || true
    wait "$ORCA_PID" 2>/dev/null || true
  fi
  # The programs started after Orca share the lock's open file; unlocking frees it for them all.
  if [ -n "${ORCA_LOCK:-}" ]; then flock -u "$ORCA_LOCK"; fi
}
# Orca's log stays beside the screenshots, to read what it did when a test fails.
trap 'stop_orca; cp "$ORCA_LOG" "$SHOTS/$TEST_NAME-orca.log" 2>/dev/null; cleanup' EXIT

# The utterances in the log after line FROM, one a line.
utterances() {
  tail -n +"$(($1 + 1))" "$ORCA_LOG" 2>/dev/null |
    sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*\$/\1/p"
}
log_lines() { wc -l <"$ORCA_LOG" 2>/dev/null || echo 0; }

orca_ready() { utterances 0 | grep -qx 'Screen reader on\.'; }
# Orca refuses to start beside any other process of the user named orca (it names itself so),
# though it would have buses of its own here; so two runs on one machine (a second checkout's, or
# CI's beside a developer's) take turns: the lock is held from Orca's start to its end.
ORCA_TURN=${TMPDIR:-/tmp}/tarvine-orca-$(id -u).lock
start_orca() {
  exec {ORCA_LOCK}>>"$ORCA_TURN"
  if ! flock -n "$ORCA_LOCK"; then
    echo "waiting for the Orca of another run on this machine" >&2
    flock "$ORCA_LOCK"
  fi
  orca --debug-file "$ORCA_LOG" -u "$WORK/orca-prefs" >"$WORK/orca.out" 2>&1 {ORCA_LOCK}>&- &
  ORCA_PID=$!
  wait_for orca_ready || fail "Orca did not start: $(cat "$WORK/orca.out")"
}

# Whether the utterances after line MARK hold a match of each of PATTERNS, in order.
said_in_order() {
  local pattern i=0 line
  local -a lines
  mapfile -t lines < <(utterances "$MARK")
  for pattern in "${PATTERNS[@]}"; do
    while [ "$i" -lt "${#lines[@]}" ]; do
      line=${lines[i]}
      i=$((i + 1))
      if [[ $line =~ ^($pattern)$ ]]; then continue 2; fi
    done
    return 1
  done
}

# The last action's words: each of those it waited for must have been said once since it began.
said_once() {
  local pattern count
  [ -n "${ACTION:-}" ] || return 0
  for pattern in "${PATTERNS[@]}"; do
    count=$(utterances "$MARK" | grep -cxE "$pattern" || true)
    [ "$count" = 1 ] || fail "$ACTION: Orca said $count times: $pattern"
  done
  ACTION=
}

# Begins an action: what Orca says from now on is its.
expect_said() {
  said_once
  ACTION=$1
  shift
  PATTERNS=("$@")
  MARK=$(log_lines)
}
# Waits until Orca has said the action's words.
heard() {
  if ! wait_for said_in_order; then
    utterances "$MARK" | sed 's/^/  said: /' >&2
    fail "$ACTION: Orca did not say ${PATTERNS[*]}"
  fi
  echo "$ACTION:"
  utterances "$MARK" | sed 's/^/  /'
}

said() {
  local action=$1 keys=()
  shift
  while [ "$1" != -- ]; do
    keys+=("$1")
    shift
  done
  shift
  expect_said "$action" "$@"
  if [ "${#keys[@]}" -gt 0 ]; then xdotool key --clearmodifiers --delay 50 "${keys[@]}"; fi
  heard
}

# The solver's steps ($STEPS, as keyboard_steps writes them) played by keys: the first key shows
# the cursor on its place, each pick-up and each drop is told, the last drop completes the fourth
# suit and wins, and each of the first three completed suits is told once. Orca says a result as
# NOTE, the words, END (a "notification " and a full stop on the desktop, neither in the page);
# WIN... are the patterns of what it says for the winning drop, in order, among them the drop's
# own words (won_words NOTE END).
#   play_won_game NOTE END WIN...
won_words() { echo "${1}Put .+\. [A-Z][a-z]+ completed, 4 of 4 suits\. Game won in [0-9]+ seconds$2"; }
play_won_game() {
  local note=$1 end=$2 i verb a n count last=$((${#STEPS[@]} - 1))
  local -a words
  shift 2
  for i in "${!STEPS[@]}"; do
    read -r verb a _ <<<"${STEPS[i]}"
    if [ "$verb" = go ]; then
      # The keys of the move, one a word after the frame's rectangle.
      read -r -a words <<<"${STEPS[i]}"
      if [ "$i" = 0 ]; then
        said "the cursor shown" "${words[@]:5}" -- \
          'Stack, column 2 row 2: 5 cards face down, .+ face up\.'
      else
        xdotool key --clearmodifiers "${words[@]:5}"
      fi
    elif [ "$a" = space ]; then
      said "pick-up $i" space -- "${note}(Picked|Turned) up [A-Z].+$end"
    elif [ "$i" = "$last" ]; then
      said "the winning drop" Return -- "$@"
    else
      said "drop $i" Return -- "${note}Put [A-Z].+ on .+$end"
    fi
  done
  for n in 1 2 3; do
    count=$(utterances 0 | grep -cE "^${note}Put .+\. [A-Z][a-z]+ completed, $n of 4 suits$end\$")
    [ "$count" = 1 ] || fail "the completion of suit $n was said $count times"
  done
}

# From the top row to the stack of column 2 row 2, then a pick-up, a refused drop, a put-back, a
# drop, undo and redo there, each result told as NOTE, the words, END (see play_won_game).
#   play_the_moves NOTE END
play_the_moves() {
  local note=$1 end=$2 card='[A-Z][a-z]+ of [A-Z][a-z]+'
  said "the top row" Left Left Left Left Left Home -- 'Court pile, column 1 row 1: empty\.'
  said "right along the top row" Right -- 'Court pile, column 4 row 1: empty\.'
  said "left along the top row" Left -- 'Court pile, column 1 row 1: empty\.'
  said "a cursor move" Down -- 'Build pile, column 1 row 2: empty\.'
  said "another" Right -- "Stack, column 2 row 2: 5 cards face down, $card face up\."
  said "a pick-up" space -- "${note}Picked up $card$end"
  said "down with it" Down -- "Stack, column 2 row 3: 5 cards face down, $card face up\."
  said "a refused drop" Return -- "${note}Stack, column 2 row 3 refused $card; it goes back$end"
  said "another pick-up" space -- "${note}Picked up $card$end"
  said "Escape" Escape -- "${note}Put back $card$end"
  said "up" Up -- "Stack, column 2 row 2: 5 cards face down, $card face up\."
  said "the pick-up again" space -- "${note}Picked up $card$end"
  said "left with it" Left -- 'Build pile, column 1 row 2: empty\.'
  said "a drop" Return -- "${note}Put $card on Build pile, column 1 row 2$end"
  said "undo" ctrl+z -- "${note}Last move undone$end"
  said "redo" ctrl+z -- "${note}Last move brought back$end"
}
