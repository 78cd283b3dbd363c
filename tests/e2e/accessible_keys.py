# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game's accessible tree over AT-SPI while keys move the cursor and play: the card table
must be a list of the table's places, the cursor's place must take the focus under its name, and a
pick-up, a refusal, a drop, an undo, a redo and a hint must each be told as that place's new
description.
The game must be running on $DISPLAY with its accessibility bridge on the session bus given.
    usage: python3 accessible_keys.py
"""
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
        events.append((event.type, event.source.name, event.source.description))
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
        print("  seen: %s %r %r" % event, file=sys.stderr)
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
        names = [name for kind, name, _ in events if kind.startswith("focus")]
        return names and re.fullmatch(pattern, names[-1]) and names[-1]
    name = until(seen, "no place matching %r took the focus" % pattern)
    places = [child for child in table if child.getState().contains(pyatspi.STATE_FOCUSED)]
    if [child.name for child in places] != [name]:
        fail("the focused items are %r, not %r alone" % ([c.name for c in places], name))
    return name


def told(words, pattern=None):
    """The place whose description told the words (or words matching the pattern), once it has."""
    def seen():
        for kind, name, description in events:
            if kind != "object:property-change:accessible-description":
                continue
            if description == words or (pattern and re.fullmatch(pattern, description or "")):
                return name
        return None
    return until(seen, "nothing told %r" % (pattern or words))


pyatspi.Registry.registerEventListener(
    on_event, "focus:", "object:state-changed:focused",
    "object:property-change:accessible-description")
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
where = told("Picked up " + card)
if where != "Stack, column 2 row 4: 5 cards face down, %s carried" % card:
    fail("the pick-up was told on %r" % where)
print("told: Picked up %s, on %s" % (card, where))

keys("Up")
focused(r"Stack, column 2 row 3: .+")
keys("Return")
words = "Stack, column 2 row 3 refused %s; it goes back" % card
print("told: %s, on %s" % (words, told(words)))

keys("Down")
focused(r"Stack, column 2 row 4: .+")
keys("space")
told("Picked up " + card)
keys("Left")
focused(r"Build pile, column 1 row 4: empty")
keys("Return")
words = "Put %s on Build pile, column 1 row 4" % card
where = told(words)
if where != "Build pile, column 1 row 4: " + card:
    fail("the drop was told on %r" % where)
print("told: %s, on %s" % (words, where))

keys("ctrl+z")
print("told: Last move undone, on " + told("Last move undone"))
keys("ctrl+z")
print("told: Last move brought back, on " + told("Last move brought back"))
keys("Right", "Right", "Right", "End", "Right")
print("focused: " + focused(r"Reserve card 16 of 16: .+"))

# A hint is told as every move is, whichever the deal: its move, or that none was found.
keys("h")
print("told a hint, on " + told(None, r"Move the .+ from .+ to .+|"
                                      r"No winning line found from here; Undo may help"))
