# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game's accessible tree over AT-SPI while keys move the cursor and play: the card table
must be a list of the table's places, the cursor's place must take the focus under its name, a
place's new name must come with a name-change event, and a pick-up, a refusal, a drop, an undo, a
redo and a hint must each be told by a notification that comes to show, named by the words; and
a place's action, done from the tool, must pick up and put down as the cursor's key does there.
The listener is registered first, then LISTENING is made; the game, started on $DISPLAY with its
accessibility bridge on the session bus given, has the keyboard once STARTED is there.
    usage: python3 accessible_keys.py LISTENING STARTED
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 60
events = []


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName(), event.detail1))
    except Exception:  # the object went before it could be read
        pass


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    for event in events[-12:]:
        print("  seen: %s %r %r %r" % event, file=sys.stderr)
    sys.exit(1)


def until(found, what):
    end = time.time() + WAIT_SECONDS
    while time.time() < end:
        value = found()
        if value:
            return value
        pump(0.1)
    fail(what)


def find(node, test):
    if test(node):
        return node
    for child in node:
        if child is not None:
            hit = find(child, test)
            if hit:
                return hit
    return None


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tarvine 2":
            return app
    return None


def keys(*names):
    del events[:]
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


def focused(pattern):
    """The name of the place that took the focus last, once it matches."""
    def seen():
        names = [name for kind, name, _, _ in events if kind.startswith("focus")]
        return names and re.fullmatch(pattern, names[-1]) and names[-1]
    name = until(seen, "no place matching %r took the focus" % pattern)
    places = [child for child in table if child.getState().contains(pyatspi.STATE_FOCUSED)]
    if [child.name for child in places] != [name]:
        fail("the focused items are %r, not %r alone" % ([c.name for c in places], name))
    return name


def told(words, pattern=None):
    """Once a notification named by the words (or words matching the pattern) has come to show."""
    def seen():
        return any(kind == "object:state-changed:showing" and role == "notification" and shown
                   and (name == words or (pattern and re.fullmatch(pattern, name or "")))
                   for kind, name, role, shown in events)
    until(seen, "no notification told %r" % (pattern or words))


def renamed(pattern):
    """The new name of a list item that a name-change event told, once one matches."""
    def seen():
        for kind, name, role, _ in events:
            if (kind == "object:property-change:accessible-name" and role == "list item"
                    and re.fullmatch(pattern, name)):
                return name
        return None
    return until(seen, "no place was renamed to match %r" % pattern)


# Qt's bridge asks the registry which events are listened to as it starts, and again whenever the
# registry says a listener came, but hears that only from a moment after its first asking: a
# listener registered in between is never known to it, and the game would send it nothing.
# Registered before the game starts, every one of these is in the bridge's first answer.
pyatspi.Registry.registerEventListener(
    on_event, "focus:", "object:state-changed:focused", "object:state-changed:showing",
    "object:property-change:accessible-name")
listening, started = sys.argv[1:3]
open(listening, "w").close()
until(lambda: os.path.exists(started), "the game was not started")
app = until(game, "the game is not on the accessibility bus")
table = until(lambda: find(app, lambda n: n.getRoleName() == "list" and n.name == "Card table"),
              "no list named Card table")
if table.childCount != 30:
    fail("the table has %d items, not 14 piles and 16 reserve cards" % table.childCount)
names = [child.name for child in table]
print("places: " + " | ".join(names))
for name, pattern in [(names[0], r"Court pile, column 1 row 1: empty"),
                      (names[2], r"Build pile, column 1 row 2: empty"),
                      (names[3], r"Stack, column 2 row 2: 5 cards face down, .+ face up"),
                      (names[29], r"Reserve card 16 of 16: .+ of \w+")]:
    if not re.fullmatch(pattern, name):
        fail("item %r is not %r" % (name, pattern))

keys("Right")
print("focused: " + focused(r"Stack, column 2 row 2: 5 cards face down, .+ face up"))
keys("Down", "Down")
name = focused(r"Stack, column 2 row 4: 5 cards face down, (.+) face up")
print("focused: " + name)
card = re.fullmatch(r".*down, (.+) face up", name).group(1)

keys("space")
told("Picked up " + card)
print("told: Picked up %s; renamed: %s" % (
    card, renamed(r"Stack, column 2 row 4: 5 cards face down, %s carried" % re.escape(card))))

keys("Up")
focused(r"Stack, column 2 row 3: .+")
keys("Return")
words = "Stack, column 2 row 3 refused %s; it goes back" % card
told(words)
print("told: " + words)

keys("Down")
focused(r"Stack, column 2 row 4: .+")
keys("space")
told("Picked up " + card)
keys("Left")
focused(r"Build pile, column 1 row 4: empty")
keys("Return")
words = "Put %s on Build pile, column 1 row 4" % card
told(words)
print("told: %s; renamed: %s" % (
    words, renamed(r"Build pile, column 1 row 4: %s" % re.escape(card))))

for words in ["Last move undone", "Last move brought back"]:
    keys("ctrl+z")
    told(words)
    print("told: " + words)
keys("Right", "Right", "Right", "End", "Right")
print("focused: " + focused(r"Reserve card 16 of 16: .+"))

# A hint is told as every move is, whichever the deal: its move, or that none was found.
keys("h")
told(None, r"Move the .+ from .+ to .+|No winning line found from here; Undo may help")
print("told a hint")

# Each place's one action, done from the tool, is the cursor's key there: a pick-up, then a drop.
place = table[3]
card = re.fullmatch(r"Stack, column 2 row 2: 5 cards face down, (.+) face up", place.name).group(1)
action = place.queryAction()
offered = [(action.getName(i), action.getDescription(i)) for i in range(action.nActions)]
if offered != [("Press", "Pick up the cards here, or put the carried cards down here")]:
    fail("the place's actions are %r" % offered)
del events[:]
action.doAction(0)
told("Picked up " + card)
# The cursor is there now (where the hint may have put it already: the focus need not move).
now = [child.name for child in table if child.getState().contains(pyatspi.STATE_FOCUSED)]
if now != ["Stack, column 2 row 2: 5 cards face down, %s carried" % card]:
    fail("after the action the focused items are %r" % now)
del events[:]
table[2].queryAction().doAction(0)
words = "Put %s on Build pile, column 1 row 2" % card
told(words)
print("done, told: Picked up %s; %s; renamed: %s" % (
    card, words, renamed(r"Build pile, column 1 row 2: %s" % re.escape(card))))
