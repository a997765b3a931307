#!/usr/bin/python3
# The texts of a program's window in front, as the toolkit publishes them on the
# accessibility bus: every label, button, check box, tab, entry and table cell, one a
# line, in the window's order. The argument names the program (its accessible name).
# Prints nothing when no window of it is in front. With "--menus" after it: the items of
# the window's menu bar instead, one a line as "Menu/Item/Subitem" with "\ton" or
# "\toff" after it for an item one can choose or not.
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

LIMIT = 5000  # nodes read at most: a list of many rows is not read whole


def texts(node, out, budget):
    if budget[0] <= 0:
        return
    budget[0] -= 1
    try:
        name = node.get_name() or ""
        text = ""
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            iface = node.get_text_iface()
        if iface is not None:
            text = iface.get_text(0, iface.get_character_count())
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    for line in (name, text):
        if line and (not out or out[-1] != line):
            out.append(line)
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            texts(child, out, budget)


def active_window(program):
    desktop = Atspi.get_desktop(0)
    for a in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(a)
        if app is None or app.get_name() != program:
            continue
        for w in range(app.get_child_count()):
            window = app.get_child_at_index(w)
            if window is not None and window.get_state_set().contains(Atspi.StateType.ACTIVE):
                return window
    return None


MENU_ROLES = (Atspi.Role.MENU, Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM,
              Atspi.Role.RADIO_MENU_ITEM)


def menu_items(node, path, out, budget):
    if budget[0] <= 0:
        return
    budget[0] -= 1
    try:
        role = node.get_role()
        name = node.get_name() or ""
        count = node.get_child_count()
        enabled = node.get_state_set().contains(Atspi.StateType.SENSITIVE)
    except gi.repository.GLib.Error:
        return
    if role in MENU_ROLES and name:
        path = path + [name]
        out.append("/".join(path) + ("\ton" if enabled else "\toff"))
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            menu_items(child, path, out, budget)


window = active_window(sys.argv[1])
if window is not None:
    out = []
    if sys.argv[2:] == ["--menus"]:
        menu_items(window, [], out, [LIMIT])
    else:
        texts(window, out, [LIMIT])
    print("\n".join(out))
