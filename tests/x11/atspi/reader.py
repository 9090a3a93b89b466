#!/usr/bin/python3
"""What a screen reader learns of a program over AT-SPI, through the same client library.

Lives as long as its input, as a screen reader lives beside the programs it reads: each line of
its input is a question, a JSON array, answered with a line of JSON, {"answer": [lines]} or
{"error": why}; what it hears while it listens comes as lines {"heard": line} in between.

    ["enable"]
        switches accessibility on, as a screen reader does when it starts
    ["tree", APP] or ["tree", APP, WINDOW]
        waits for the program APP on the bus and answers its tree (or that of its window WINDOW)
        of the objects shown, one object a line: depth, role, name (its line breaks as \\n),
        "description", [states], (labelled by ...) and {actions}
    ["listen", APP]
        from now on tells the objects of APP that the events a screen reader speaks on came from;
        answers "ready" once listening
"""
import json
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

# The states a player is told of; "showing", "visible" and the like hold for everything offered.
TOLD_STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_MODAL: "modal",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_SENSITIVE: None,
}


class Unanswerable(Exception):
    pass


def say(message):
    print(json.dumps(message), flush=True)


def enable(reply):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)
    reply([])


def find_app(name, timeout=15):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    raise Unanswerable("no program named %s on the accessibility bus" % name)


def describe(obj):
    states = obj.getState()
    told = [word for state, word in TOLD_STATES.items() if word and states.contains(state)]
    # A name of several lines is printed on one, its line breaks as \n.
    line = "%s '%s'" % (obj.getRoleName(), obj.name.replace("\n", "\\n"))
    if obj.description:
        line += ' "%s"' % obj.description
    if told:
        line += " [" + ", ".join(told) + "]"
    labels = [target.name for relation in obj.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    if labels:
        line += " (labelled by " + ", ".join("'%s'" % label for label in labels) + ")"
    try:
        action = obj.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names:
            line += " {" + ", ".join(names) + "}"
    except NotImplementedError:
        pass
    return line


def tree_lines(obj, depth=0):
    lines = ["  " * depth + describe(obj)]
    for child in obj:
        # A screen reader offers only what is on the screen.
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            lines += tree_lines(child, depth + 1)
    return lines


def tree(reply, app_name, window=None):
    app = find_app(app_name)
    if window is None:
        reply(tree_lines(app))
        return
    for child in app:
        if child is not None and child.name == window:
            reply(tree_lines(child))
            return
    raise Unanswerable("no window named %s in %s" % (window, app_name))


def listen(reply, app_name):
    find_app(app_name)

    def heard(event):
        source = event.source
        try:
            if source.getApplication().name != app_name:
                return
            say({"heard": "%s: %s" % (event.type, describe(source))})
        except Exception:  # the object may be gone already
            pass

    kinds = ["object:state-changed:showing", "window:activate", "focus:",
             "object:state-changed:focused"]
    pyatspi.Registry.registerEventListener(heard, *kinds)
    GLib.timeout_add(300, lambda: reply(["ready"]) and False)


COMMANDS = {"enable": enable, "tree": tree, "listen": listen}


def answer(line):
    question = json.loads(line)
    try:
        COMMANDS[question[0]](lambda lines: say({"answer": lines}), *question[1:])
    except (Unanswerable, KeyError, TypeError) as failure:
        say({"error": str(failure)})


def serve():
    # A loop of our own, not pyatspi's: under its loop the client library answers from a cache of
    # what it heard, and the trees would be its memory rather than the program as it is now.
    loop = GLib.MainLoop()
    pending = b""

    def readable(fd, _condition):
        nonlocal pending
        data = os.read(fd, 65536)
        if not data:
            loop.quit()
            return False
        pending += data
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            answer(line)
        return True

    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, readable)
    loop.run()


if __name__ == "__main__":
    serve()
