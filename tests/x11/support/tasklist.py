#!/usr/bin/python3
"""What a desktop's task list sees of the windows on $DISPLAY, and what its buttons do, via libwnck.

Lives as long as its input: each line of it is a question, a JSON array, and each is answered
with a line of JSON, {"answer": [lines]} or {"error": why}.

  ["list"]              one line per managed window: title, then "listed" or "unlisted" (task
                        list), "paged" or "unpaged" (pager), "minimised" or "shown", tab-separated
  ["close", TITLE]      the close request a task list's menu sends (_NET_CLOSE_WINDOW)
  ["minimise", TITLE]   its minimise entry
  ["activate", TITLE]   a click on the window's button (_NET_ACTIVE_WINDOW)
"""
import json
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
gi.require_version("Wnck", "3.0")
from gi.repository import Gdk, GdkX11, GLib, Wnck  # noqa: E402


def windows():
    # Everything the window manager said until now, as a task list started afresh would read it.
    Gdk.Display.get_default().sync()
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    screen = Wnck.Screen.get_default()
    screen.force_update()
    return screen.get_windows()


def named(title):
    for window in windows():
        if window.get_name() == title:
            return window
    raise LookupError(f"no window titled {title!r}")


def listing():
    return ["\t".join([w.get_name(),
                       "unlisted" if w.is_skip_tasklist() else "listed",
                       "unpaged" if w.is_skip_pager() else "paged",
                       "minimised" if w.is_minimized() else "shown"]) for w in windows()]


def act(command, title):
    window = named(title)
    now = GdkX11.x11_get_server_time(Gdk.get_default_root_window())
    if command == "close":
        window.close(now)
    elif command == "minimise":
        window.minimize()
    elif command == "activate":
        window.activate(now)
    else:
        raise LookupError(f"unknown command {command!r}")
    Gdk.Display.get_default().flush()
    return []


def answer(question):
    try:
        return {"answer": listing() if question == ["list"] else act(*question)}
    except (LookupError, TypeError) as failure:
        return {"error": str(failure)}


if __name__ == "__main__":
    for line in sys.stdin:
        print(json.dumps(answer(json.loads(line))), flush=True)
