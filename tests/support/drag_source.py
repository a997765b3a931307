#!/usr/bin/python3
# A window a journey drags paths from, as a file manager offers them: a button at the
# screen's top left corner whose drag carries the paths given as arguments as a
# text/uri-list, or with "--text" first, the one argument after it as plain text. Prints "ready" once it is shown; ends when its window is closed or
# after a minute.
import sys
import urllib.parse

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

as_text = sys.argv[1:2] == ["--text"]
uris = ["file://" + urllib.parse.quote(path) for path in sys.argv[1:]]
window = Gtk.Window(title="Drag Source")
window.set_decorated(False)
window.move(0, 0)
button = Gtk.Button(label="drag me")
button.set_size_request(120, 60)
button.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
if as_text:
    button.drag_source_add_text_targets()
    button.connect("drag-data-get", lambda w, c, data, i, t: data.set_text(sys.argv[2], -1))
else:
    button.drag_source_add_uri_targets()
    button.connect("drag-data-get", lambda w, c, data, i, t: data.set_uris(uris))
window.add(button)
window.connect("destroy", Gtk.main_quit)
window.connect("map-event", lambda *a: print("ready", flush=True))
GLib.timeout_add_seconds(60, Gtk.main_quit)
window.show_all()
Gtk.main()
