#!/usr/bin/python3
"""What a desktop's task list sees of the windows on $DISPLAY, and what its buttons do, via libwnck.

  tasklist.py list              one line per managed window: title, then "listed" or
                                "unlisted" (task list), "paged" or "unpaged" (pager),
                                "minimised" or "shown", tab-separated
  tasklist.py close TITLE       the close request a task list's menu sends (_NET_CLOSE_WINDOW)
  tasklist.py minimise TITLE    its minimise entry
  tasklist.py activate TITLE    a click on the window's button (_NET_ACTIVE_WINDOW)
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
gi.require_version("Wnck", "3.0")
from gi.repository import Gdk, GdkX11, Wnck  # noqa: E402


def windows():
    screen = Wnck.Screen.get_default()
    screen.force_update()
    return screen.get_windows()


def named(title):
    for window in windows():
        if window.get_name() == title:
            return window
    sys.exit(f"no window titled {title!r}")


def main(command, title=None):
    if command == "list":
        for w in windows():
            print("\t".join([w.get_name(),
                             "unlisted" if w.is_skip_tasklist() else "listed",
                             "unpaged" if w.is_skip_pager() else "paged",
                             "minimised" if w.is_minimized() else "shown"]))
        return
    window = named(title)
    now = GdkX11.x11_get_server_time(Gdk.get_default_root_window())
    if command == "close":
        window.close(now)
    elif command == "minimise":
        window.minimize()
    elif command == "activate":
        window.activate(now)
    else:
        sys.exit(f"unknown command {command!r}")
    Gdk.Display.get_default().flush()


if __name__ == "__main__":
    main(*sys.argv[1:])
