#!/usr/bin/python3
"""What a screen reader learns of a program over AT-SPI, through the same client library.

    reader.py enable
        switches accessibility on, as a screen reader does when it starts
    reader.py tree APP [WINDOW]
        waits for the program APP on the bus and prints its tree (or that of its window WINDOW)
        of the objects shown,
        one object a line: depth, role, name (its line breaks as \n), "description", [states],
        (labelled by ...) and {actions}
    reader.py events APP SECONDS
        prints, one a line, the objects of APP that the events a screen reader speaks on came from
        ("ready" once listening), for SECONDS
"""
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


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def find_app(name, timeout=15):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit("no program named %s on the accessibility bus" % name)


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


def print_tree(obj, depth=0):
    print("  " * depth + describe(obj), flush=True)
    for child in obj:
        # A screen reader offers only what is on the screen.
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            print_tree(child, depth + 1)


def tree(app_name, window=None):
    app = find_app(app_name)
    if window is None:
        print_tree(app)
        return
    for child in app:
        if child is not None and child.name == window:
            print_tree(child)
            return
    sys.exit("no window named %s in %s" % (window, app_name))


def events(app_name, seconds):
    find_app(app_name)

    def heard(event):
        source = event.source
        try:
            if source.getApplication().name != app_name:
                return
            print("%s: %s" % (event.type, describe(source)), flush=True)
        except Exception:  # the object may be gone already
            pass

    kinds = ["object:state-changed:showing", "window:activate", "focus:",
             "object:state-changed:focused"]
    pyatspi.Registry.registerEventListener(heard, *kinds)
    GLib.timeout_add(300, lambda: print("ready", flush=True) and False)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "enable":
        enable()
    elif command == "tree":
        tree(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    elif command == "events":
        events(sys.argv[2], float(sys.argv[3]))
    else:
        sys.exit(__doc__)
