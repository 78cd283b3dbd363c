#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The WebKitGTK browser WebKitWebDriver drives for the page's tests: each window is the web view
# alone, with no toolbar, so that the window's size set over WebDriver is the page's viewport.
#   usage: browser.py --automation   (as WebKitWebDriver starts it)
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402


def new_view(session, context):
    view = WebKit2.WebView(web_context=context, is_controlled_by_automation=True)
    window = Gtk.Window(default_width=800, default_height=600)
    window.add(view)
    view.connect("close", lambda _: window.destroy())
    window.show_all()
    return view


def automation_started(context, session):
    info = WebKit2.ApplicationInfo()
    info.set_name("tarvine-webkit")
    info.set_version(WebKit2.get_major_version(), WebKit2.get_minor_version(),
                     WebKit2.get_micro_version())
    session.set_application_info(info)
    session.connect("create-web-view", new_view, context)


def main():
    if "--automation" not in sys.argv[1:]:
        sys.exit("browser.py is started by WebKitWebDriver, with --automation")
    context = WebKit2.WebContext.new_ephemeral()
    context.set_automation_allowed(True)
    context.connect("automation-started", automation_started)
    Gtk.main()


main()
