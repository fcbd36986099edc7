#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quillaby developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's load on the accessibility bus, without the screen reader: listens
to the events Orca listens to, and reads the name of each notification shown, of each
focused object and of each object whose name changes, as Orca does to speak them.
Writes "listening" on its first line once registered, and on SIGUSR1 how many
notifications it has read. Runs until it is ended."""
import signal
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

heard = 0


def on_event(event):
    global heard
    try:
        source = event.source
        if event.type.startswith("object:state-changed:showing"):
            if source.get_role() == Atspi.Role.NOTIFICATION and event.detail1:
                source.get_name()
                heard += 1
        else:
            source.get_name()
            source.get_role()
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(on_event)
for kind in ("object:state-changed:showing", "object:state-changed:focused",
             "object:property-change:accessible-name", "object:text-changed",
             "window:activate", "focus:"):
    listener.register(kind)


def report():
    print(f"read {heard} notifications", flush=True)
    return True


GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, report)
print("listening", flush=True)
Atspi.event_main()
