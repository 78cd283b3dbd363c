#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# An assistive tool's action on one of the table's places, as a screen reader asks for it over
# AT-SPI: in the application whose name begins with APP, the item whose name begins with PLACE
# in the list named TABLE, its first action done. Prints the action's name; fails when there is
# no such place, when it has no action, or when the action is refused.
#   usage: /usr/bin/python3 act_on_place.py APP TABLE PLACE
import sys

import pyatspi


def main(app_name, table_name, place_name):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and app.name.startswith(app_name)]
    if not apps:
        sys.exit(f"no application named {app_name}")
    for app in apps:
        table = pyatspi.findDescendant(
            app, lambda o: o is not None and o.name == table_name and
            o.getRole() in (pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_LIST))
        if table is None:
            continue
        for place in table:
            if place is None or not place.name.startswith(place_name):
                continue
            action = place.queryAction()
            if action.nActions == 0:
                sys.exit(f"{place.name}: no action")
            print(f"{place.name}: {action.getName(0)}")
            if not action.doAction(0):
                sys.exit(f"{place.name}: the action was refused")
            return
        sys.exit(f"no place {place_name} in {table_name}")
    sys.exit(f"no list {table_name} in {app_name}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: act_on_place.py APP TABLE PLACE")
    main(*sys.argv[1:])
