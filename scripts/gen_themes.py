#!/usr/bin/env python3
"""Writes the built-in themes as theme files under resources/themes/.

Each theme is given by a handful of base colours (the ones that fix its
character) and a syntax palette; every other entry is derived from those, and
moved toward white or black where it must be for every text to reach 4.5:1
against what the program draws it on (TEXTS), so each file is complete: all window entries, the editor section, the languages
and (except in "Twilight") the compare section. The ids come from the tables
the program itself is built from (app/ORVThemes/*.def), and the text is laid
out exactly as the program writes a theme, so loading and saving a built-in
theme gives the same bytes. The build embeds the files. Standard library only:
run it again after changing a palette and check in what it writes.
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources", "themes")
DEF_DIR = os.path.join(ROOT, "app", "ORVThemes")

WHITE = "#FFFFFF"
BLACK = "#000000"
GREEN = "#3C9A4C"
ORANGE = "#D9822B"
BLUE = "#4A90D9"
PURPLE = "#9A5FC0"
GOLD = "#E0C040"


def read_def(name, macro):
    text = open(os.path.join(DEF_DIR, name)).read()
    return re.findall(r"^%s_(\w+)\((\w+), \w+\)" % macro, text, re.M)


WINDOW = read_def("WindowLayoutEntries.def", "ZD_WINDOW")
COMPARE = read_def("CompareEntries.def", "ZD_COMPARE")


# --- colour arithmetic -------------------------------------------------------

def rgb(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    (ar, ag, ab), (br, bg, bb) = rgb(a), rgb(b)
    return hexc(ar + (br - ar) * t, ag + (bg - ag) * t, ab + (bb - ab) * t)


def shift(c, n):
    r, g, b = rgb(c)
    return hexc(r + n, g + n, b + n)


def luma(c):
    r, g, b = rgb(c)
    return 0.299 * r + 0.587 * g + 0.114 * b


def raise_(c, n):
    """Lighter on a dark surface, darker on a light one."""
    return shift(c, n if luma(c) < 128 else -n)


def ink(c):
    return WHITE if luma(c) < 140 else BLACK


def vertical(c, n):
    """A gradient lit from above: darker at the bottom (Start), lighter on top."""
    return shift(c, -n), shift(c, n)


def average(start, finish):
    """The program's derived splitter colour: Start plus half of Finish, 8 bits."""
    return "#%02X%02X%02X" % tuple((s + f // 2) % 256 for s, f in zip(rgb(start), rgb(finish)))


def brighter(c):
    return "#%02X%02X%02X" % tuple(min(v * 120 // 100, 255) for v in rgb(c))


def luminance(c):
    """Relative luminance, as the WCAG contrast ratio takes it."""
    linear = lambda v: v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v / 255.0) for v in rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# Text needs this much contrast against what it stands on (WCAG's 4.5:1, with room for
# the rounding of the colours to 8 bits).
READABLE = 4.6


def readable(c, against):
    """c moved toward white or black, as little as it takes, until it reads on every
    colour of against; the better of the two ends when neither gets there."""
    best = None
    for end in (WHITE, BLACK):
        for step in range(101):
            moved = mix(c, end, step / 100.0)
            worst = min(contrast(moved, other) for other in against)
            if worst >= READABLE:
                if best is None or step < best[0]:
                    best = (step, moved)
                break
    if best:
        return best[1]
    return max((WHITE, BLACK), key=lambda end: min(contrast(end, o) for o in against))


# --- the themes ---------------------------------------------------------------

# Key values (application background, dockable-window background and text, the
# editor's text pair, the text compare's match and difference pairs) plus an
# accent and the syntax palette of each theme.
THEMES = [
    dict(name="Charcoal", app="#293134", dock="#293134", dock_text="#C0C0C0",
         text=("#293134", "#C0C0C0"), match=("#293134", "#C0C0C0"), diff=("#151B1C", "#F92664"),
         accent="#678CB1",
         syntax=dict(comment="#7D8C93", string="#EC7600", number="#FFCD22", keyword="#93C763",
                     type="#678CB1", preproc="#A082BD", tag="#8AC6F2", attribute="#E0E2E4"),
         languages=14),
    dict(name="Espresso", app="#2B2620", dock="#7E7167", dock_text="#181612",
         text=("#221B13", "#BDB69F"), match=("#221B13", "#736C51"), diff=("#4A3D2D", "#FF0645"),
         accent="#C08040",
         syntax=dict(comment="#7C6F5A", string="#D8A85C", number="#E8B060", keyword="#C08A4E",
                     type="#A0B070", preproc="#B07A6A", tag="#D0905A", attribute="#C8BFA0"),
         languages=9),
    dict(name="Glitch", app="#404040", dock="#404040", dock_text="#B0B0B0",
         text=("#303030", "#DCDCD4"), match=("#303030", "#667066"), diff=("#292929", "#E85230"),
         accent="#3A9A7A",
         syntax=dict(comment="#6F7F6F", string="#C8A05A", number="#E8C060", keyword="#6FB0E0",
                     type="#70C0A0", preproc="#C070C0", tag="#E08060", attribute="#B8C8B0"),
         languages=17),
    dict(name="Midnight", app="#24231E", dock="#31302C", dock_text="#A39F96",
         text=("#000000", "#CDCBC2"), match=("#000000", "#878278"), diff=("#601F17", "#FFFFFF"),
         accent="#25527F",
         syntax=dict(comment="#6A7A6A", string="#C5A862", number="#D7875F", keyword="#6C9AC8",
                     type="#7FB3A3", preproc="#B07FB0", tag="#88A8C8", attribute="#B8B090"),
         languages=12),
    dict(name="Modern Light", app="#F5F5F5", dock="#F5F5F5", dock_text="#444444",
         text=("#FFFFFF", "#000000"), match=("#FFFFFF", "#454B5F"), diff=("#E0E1E9", "#FF0000"),
         accent="#3D7BD9",
         syntax=dict(comment="#6A8A6A", string="#A31515", number="#098658", keyword="#0000C0",
                     type="#267F99", preproc="#7A3E9D", tag="#800000", attribute="#E50000"),
         languages=8),
    dict(name="Ore", app="#202020", dock="#202020", dock_text="#606060",
         text=("#0F0F0F", "#626A66"), match=("#0F0F0F", "#505753"), diff=("#2D2D2D", "#DA644E"),
         accent="#B87333",
         syntax=dict(comment="#454B48", string="#9A7A52", number="#A8845A", keyword="#7A8A98",
                     type="#6F8F7F", preproc="#8A6A7A", tag="#8A7A62", attribute="#707872"),
         languages=4),
    dict(name="Slate", app="#484848", dock="#606060", dock_text="#FFFFFF",
         text=("#161616", "#FFFFFF"), match=("#2F2F2F", "#747474"), diff=("#362727", "#FD4246"),
         accent="#5A7FA8",
         syntax=dict(comment="#8A8A8A", string="#E0B070", number="#F0C080", keyword="#8AB4E0",
                     type="#90C8B0", preproc="#C090C0", tag="#A0C0E0", attribute="#D0D0D0"),
         languages=1),
    dict(name="Sterling", app="#EBEFF3", dock="#BDC3CA", dock_text="#41454A",
         text=("#FFFFFF", "#252131"), match=("#FFFFFF", "#484758"), diff=("#DEE0E2", "#D32C27"),
         accent="#4A78B0",
         syntax=dict(comment="#708090", string="#B03A2E", number="#1E7F5C", keyword="#2850A0",
                     type="#2A7A90", preproc="#8040A0", tag="#7A2A40", attribute="#A04040"),
         languages=8),
    dict(name="Titanium", app="#DADADA", dock="#4B4B4B", dock_text="#DCDCD4",
         text=("#262626", "#DCDCD4"), match=("#2F2F2F", "#8C8C8C"), diff=("#1E2B37", "#EF1D1D"),
         accent="#2E6DB4",
         syntax=dict(comment="#7A8A7A", string="#D0A060", number="#E0B070", keyword="#78A8D8",
                     type="#80C0B0", preproc="#C088C8", tag="#90B8E0", attribute="#C8C8B8"),
         languages=15),
    dict(name="Twilight", app="#24231E", dock="#31302C", dock_text="#A39F96",
         text=("#000000", "#CDCBC2"), match=None, diff=None,
         accent="#5A4A7F",
         syntax=dict(comment="#5F5A6F", string="#8F9D6A", number="#CF6A4C", keyword="#CDA869",
                     type="#9B859D", preproc="#8996A8", tag="#AC885B", attribute="#D0C8A0"),
         languages=12),
]

# The languages in the order a theme lists them; "Default" comes last in the file.
LANGUAGE_NAMES = ["C", "C++", "C#", "CSS", "HTML", "Java", "JavaScript", "JSON", "Lua",
                  "Makefile", "Perl", "PHP", "Python", "Ruby", "Shell", "SQL", "XML"]

# Group index -> palette role, per kind of language.
GROUPS = {
    "Default": [(0, None), (1, "comment"), (3, "string"), (4, "number"), (5, "keyword"),
                (6, "type"), (7, "preproc")],
    "code": [(1, "comment"), (2, "comment"), (3, "string"), (4, "number"), (5, "keyword"),
             (6, "type"), (7, "preproc")],
    "script": [(1, "comment"), (3, "string"), (4, "number"), (5, "keyword"), (6, "type")],
    "markup": [(1, "comment"), (3, "string"), (5, "tag"), (6, "attribute"), (7, "preproc")],
    "data": [(3, "string"), (4, "number"), (5, "keyword")],
}
KIND = {"C": "code", "C++": "code", "C#": "code", "Java": "code", "JavaScript": "code",
        "PHP": "code", "CSS": "markup", "HTML": "markup", "XML": "markup", "JSON": "data",
        "SQL": "data", "Lua": "script", "Makefile": "script", "Perl": "script",
        "Python": "script", "Ruby": "script", "Shell": "script"}
STYLE = {"comment": "Italic", "keyword": "Bold", "tag": "Bold"}


def window_entries(t):
    app, dock, text, accent = t["app"], t["dock"], t["dock_text"], t["accent"]
    light_chrome = luma(dock) >= 128
    caption_text = mix(text, BLACK if light_chrome else WHITE, 0.35)
    caption_highlight = mix(dock, accent, 0.45)
    caption_down = mix(dock, accent, 0.75)
    menu_highlight = mix(WHITE, accent, 0.35) if luma(app) >= 128 else accent
    menu_border = mix(accent, BLACK, 0.3)
    toolbar = vertical(app, 5)
    divider = (dock, dock)
    checked = (mix(dock, accent, 0.5), mix(dock, accent, 0.7))
    e = {
        "ID_APPLICATION_BACKGROUND": app,
        "ID_APPLICATION_PANE_DIVIDER": divider,
        "ID_BUTTON_BACKGROUND_GRADIENT": vertical(raise_(dock, 12), 8),
        "ID_BUTTON_BACKGROUND_GRADIENT_CHECKED": checked,
        "ID_BUTTON_BORDER": raise_(dock, -24),
        "ID_BUTTON_BORDER_CLICKED": accent,
        "ID_BUTTON_TEXT": text,
        "ID_BUTTON_TEXT_CHECKED": ink(mix(checked[0], checked[1], 0.5)),
        "ID_DOCKABLE_WINDOW_BACKGROUND": dock,
        "ID_DOCKABLE_WINDOW_CAPTION_BACKGROUND_GRADIENT": vertical(raise_(dock, 10), 6),
        "ID_DOCKABLE_WINDOW_CAPTION_BUTTON": text,
        "ID_DOCKABLE_WINDOW_CAPTION_BUTTON_HIGHLIGHT": caption_highlight,
        "ID_DOCKABLE_WINDOW_CAPTION_BUTTON_MOUSEDOWN": caption_down,
        "ID_DOCKABLE_WINDOW_CAPTION_TEXT": caption_text,
        "ID_DOCKABLE_WINDOW_HIDDEN_BACKGROUND": toolbar,
        "ID_DOCKABLE_WINDOW_HIDDEN_TEXT_AND_BORDER": caption_text,
        "ID_DOCKABLE_WINDOW_TEXT": text,
        "ID_FILETABS_BACKGROUND": vertical(app, 4),
        "ID_FILETAB_BACKGROUND": vertical(raise_(app, 14), 5),
        "ID_FILETAB_BACKGROUND_ACTIVE": vertical(raise_(dock, 6), 6),
        "ID_FILETAB_BORDER_ACCENT": accent,
        "ID_FILETAB_BUTTON": text,
        "ID_FILETAB_BUTTON_BACKGROUND_HIGHLIGHT": caption_highlight,
        "ID_FILETAB_BUTTON_BACKGROUND_MOUSEDOWN": caption_down,
        "ID_FILETAB_CONTROLBUTTONS": text,
        "ID_FILETAB_CONTROLBUTTONS_BACKGROUND_HIGHLIGHT": raise_(app, 30),
        "ID_FILETAB_CONTROLBUTTONS_BACKGROUND_MOUSEDOWN": raise_(app, 45),
        "ID_FILETAB_TEXT": mix(text, app, 0.3),
        "ID_FILETAB_TEXT_ACTIVE": caption_text,
        "ID_GROUPTABS_BACKGROUND": vertical(dock, 3),
        "ID_HEADER_BACKGROUND_GRADIENT": vertical(raise_(dock, 8), 6),
        "ID_HEADER_BORDER": raise_(dock, -16),
        "ID_HEADER_TEXT": text,
        "ID_MENU_ITEM_BACKGROUND_HIGHLIGHT": menu_highlight,
        "ID_MENU_ITEM_BORDER_HIGHLIGHT": menu_border,
        "ID_MENU_ITEM_BORDER_TOGGLE": brighter(menu_border),
        "ID_MENU_ITEM_CHECKED_BACKGROUND_HIGHLIGHT": mix(menu_highlight, accent, 0.4),
        "ID_MENU_ITEM_CHECKED_BACKGROUND_TOGGLE": brighter(menu_highlight),
        "ID_MENU_SEPARATOR": mix(app, text, 0.3),
        "ID_MENU_TOP_LEVEL_TEXT": text,
        "ID_MENU_TOP_LEVEL_TEXT_DISABLED": mix(text, app, 0.55),
        "ID_OUTPUTTABS_BACKGROUND": vertical(dock, 5),
        "ID_SCROLLBAR_KNOB": mix(dock, text, 0.35),
        "ID_SCROLLBAR_KNOB_HIGHLIGHTED": mix(dock, text, 0.55),
        "ID_SPLITTER_DIVIDER": average(*divider),
        "ID_STATUSBAR_GRADIENT": vertical(app, 4),
        "ID_STATUSBAR_SEPARATOR": mix(app, text, 0.25),
        "ID_STATUSBAR_TEXT": text,
        "ID_TEXTCONTROL_BACKGROUND": t["text"][0],
        "ID_TEXTCONTROL_TEXT": t["text"][1],
        "ID_TOOLBAR_CUSTOMIZE_BUTTON_GRADIENT": vertical(raise_(app, 10), 5),
        "ID_TOOLBAR_CUSTOMIZE_BUTTON_GRADIENT_HIGHLIGHT": (mix(app, accent, 0.4),
                                                           mix(app, accent, 0.6)),
        "ID_TOOLBAR_CUSTOMIZE_BUTTON_ICON": text,
        "ID_TOOLBAR_GRADIENT": toolbar,
        "ID_TOOLBAR_GRIPPER": mix(app, text, 0.4),
        "ID_TOOLBAR_GRIPPER_SHADOW": raise_(app, -12),
    }
    assert sorted(e) == sorted(i for _, i in WINDOW), "window ids out of step with the table"
    return e


def editor_entries(t):
    bg, fg = t["text"]
    accent, s = t["accent"], t["syntax"]
    selection = mix(bg, accent, 0.55)
    pairs = [
        ("Text", bg, fg),
        ("Selected Text", selection, ink(selection)),
        ("Active Line", raise_(bg, 12), fg),
        ("Active Column", raise_(bg, 8), fg),
        ("Highlight All", mix(bg, GOLD, 0.45), fg),
        ("HTML/XML Tags", bg, s["tag"]),
        ("Auto Templates", mix(bg, s["string"], 0.2), fg),
        ("Folding Controls", raise_(bg, 16), mix(fg, bg, 0.4)),
        ("Brace Highlight", mix(bg, accent, 0.35), ink(mix(bg, accent, 0.35))),
        ("Line Numbers and Ruler", raise_(bg, 10), mix(fg, bg, 0.45)),
        ("Highlighted Control Item", mix(t["dock"], accent, 0.8), WHITE),
        ("Highlighted Control Item Inactive", mix(t["dock"], "#808080", 0.4), t["dock_text"]),
    ]
    colors = [
        ("Spaces, Tabs, Line Terminators", mix(fg, bg, 0.65)),
        ("Bookmarks", mix(accent, BLUE, 0.5)),
        ("Column Markers", mix(fg, bg, 0.75)),
        ("Read-Only Background", raise_(bg, 6)),
        ("LCI Saved", GREEN),
        ("LCI Unsaved", ORANGE),
    ]
    return pairs, colors


def languages(t):
    bg, fg = t["text"]
    names = LANGUAGE_NAMES[:t["languages"] - 1]
    result = []
    for name in names + ["Default"]:
        groups = []
        for index, role in GROUPS["Default" if name == "Default" else KIND[name]]:
            if role is None:
                groups.append((index, bg, fg, False, "Normal"))
            else:
                groups.append((index, bg, t["syntax"][role], True, STYLE.get(role, "Normal")))
        result.append((name, groups))
    return result


def compare_entries(t):
    mbg, mfg = t["match"]
    dbg, dfg = t["diff"]
    accent = t["accent"]
    nav12 = mix(dbg, accent, 0.45)
    nav23 = mix(dbg, PURPLE, 0.45)
    line_number = mix(mfg, mbg, 0.35)
    # The shared characters of a changed line: a light tint on a dark difference row, a
    # dark one on a light row, apart from the differing characters' colour.
    common = lambda hue: mix(WHITE, hue, 0.45) if luma(dbg) < 128 else mix(BLACK, hue, 0.65)
    c = {
        "ID_TEXT_ACTIVE_LINE": raise_(mbg, 14),
        "ID_TEXT_3WAY_SPLITTER": mix(mbg, mfg, 0.35),
        "ID_TEXT_ALIGNED_BLOCK": mix(mbg, BLUE, 0.5),
        "ID_TEXT_COMMON12": common(BLUE),
        "ID_TEXT_COMMON123": common("#808080"),
        "ID_TEXT_COMMON23": common(PURPLE),
        "ID_TEXT_DIFFERENCE_INDICATOR": dfg,
        "ID_TEXT_DIFFERENCE_PAIR": (dbg, dfg),
        "ID_TEXT_EDITED_BLOCK": mix(mbg, GOLD, 0.3),
        "ID_TEXT_LINE_NUMBER": line_number,
        "ID_TEXT_MATCH_PAIR": (mbg, mfg),
        "ID_TEXT_NAVIGATION12_PAIR": (nav12, ink(nav12)),
        "ID_TEXT_NAVIGATION23_PAIR": (nav23, ink(nav23)),
        "ID_TEXT_MERGED_BLOCK": mix(mbg, GREEN, 0.3),
        "ID_TEXT_RELATIONAL_LINES": mix(mbg, mfg, 0.5),
        "ID_BINARY_DIFFERENCE_PAIR": (dbg, dfg),
        "ID_BINARY_LINE_NUMBER": line_number,
        "ID_BINARY_MATCH_PAIR": (mbg, mfg),
        "ID_BINARY_NAVIGATION_PAIR": (nav12, ink(nav12)),
        "ID_FOLDER_DIFFERENCE": dfg,
        "ID_FOLDER_EXISTING": mix(mfg, BLUE, 0.6),
        "ID_FOLDER_MARKED": mix(mbg, accent, 0.6),
        "ID_FOLDER_MATCH_PAIR": (mbg, mfg),
        "ID_FOLDER_NAVIGATION_PAIR": (mix(mbg, accent, 0.8), WHITE),
        "ID_FOLDER_NEWER": mix(mfg, GREEN, 0.7),
        "ID_FOLDER_OLDER": mix(mfg, ORANGE, 0.7),
        "ID_FOLDER_SPLITTER": mix(mbg, mfg, 0.3),
        "ID_FOLDER_STRIPE": raise_(mbg, 5),
        "ID_FOLDER_STCD": mix(dfg, ORANGE, 0.5),
    }
    assert list(c) == [i for _, i in COMPARE], "compare ids out of step with the table"
    return c


# --- every text readable ------------------------------------------------------------

# The entries the key values of each theme fix; every other entry is ours to choose.
FIXED = {"ID_APPLICATION_BACKGROUND", "ID_DOCKABLE_WINDOW_BACKGROUND", "ID_DOCKABLE_WINDOW_TEXT",
         "Text.fg", "Text.bg", "ID_TEXT_MATCH_PAIR.fg", "ID_TEXT_MATCH_PAIR.bg",
         "ID_TEXT_DIFFERENCE_PAIR.fg", "ID_TEXT_DIFFERENCE_PAIR.bg"}

# What the program draws text in, and on what: the text's entry, then the entries of the
# backgrounds it stands on (both stops of a gradient count). Pairs are "<id>.fg" and
# "<id>.bg", editor pairs by their category.
TEXTS = [
    ("ID_STATUSBAR_TEXT", ["ID_STATUSBAR_GRADIENT"]),
    ("ID_MENU_TOP_LEVEL_TEXT", ["ID_TOOLBAR_GRADIENT", "ID_MENU_ITEM_BACKGROUND_HIGHLIGHT",
                                "ID_MENU_ITEM_CHECKED_BACKGROUND_HIGHLIGHT",
                                "ID_MENU_ITEM_CHECKED_BACKGROUND_TOGGLE"]),
    ("ID_FILETAB_TEXT", ["ID_FILETAB_BACKGROUND"]),
    ("ID_FILETAB_TEXT_ACTIVE", ["ID_FILETAB_BACKGROUND_ACTIVE"]),
    ("ID_DOCKABLE_WINDOW_CAPTION_TEXT", ["ID_DOCKABLE_WINDOW_CAPTION_BACKGROUND_GRADIENT"]),
    ("ID_DOCKABLE_WINDOW_HIDDEN_TEXT_AND_BORDER", ["ID_DOCKABLE_WINDOW_HIDDEN_BACKGROUND"]),
    ("ID_HEADER_TEXT", ["ID_HEADER_BACKGROUND_GRADIENT"]),
    ("ID_BUTTON_TEXT", ["ID_BUTTON_BACKGROUND_GRADIENT"]),
    ("ID_BUTTON_TEXT_CHECKED", ["ID_BUTTON_BACKGROUND_GRADIENT_CHECKED"]),
    ("ID_TEXTCONTROL_TEXT", ["ID_TEXTCONTROL_BACKGROUND"]),
    ("ID_DOCKABLE_WINDOW_TEXT", ["ID_DOCKABLE_WINDOW_BACKGROUND"]),
    ("Highlighted Control Item.fg", ["Highlighted Control Item.bg"]),
    ("Highlighted Control Item Inactive.fg", ["Highlighted Control Item Inactive.bg"]),
    # The text panes and the legend's swatches.
    ("ID_TEXT_MATCH_PAIR.fg", ["ID_TEXT_MATCH_PAIR.bg", "ID_TEXT_LINE_NUMBER",
                               "ID_TEXT_MERGED_BLOCK", "ID_TEXT_EDITED_BLOCK",
                               "ID_TEXT_ACTIVE_LINE"]),
    ("ID_TEXT_DIFFERENCE_PAIR.fg", ["ID_TEXT_DIFFERENCE_PAIR.bg"]),
    ("ID_TEXT_RELATIONAL_LINES", ["ID_TEXT_DIFFERENCE_PAIR.bg"]),
    ("ID_TEXT_NAVIGATION12_PAIR.fg", ["ID_TEXT_NAVIGATION12_PAIR.bg"]),
    ("ID_TEXT_NAVIGATION23_PAIR.fg", ["ID_TEXT_NAVIGATION23_PAIR.bg"]),
    # The characters a changed line shares with its partner, on the difference row and
    # on the current difference of either pair.
    ("ID_TEXT_COMMON12", ["ID_TEXT_DIFFERENCE_PAIR.bg", "ID_TEXT_NAVIGATION12_PAIR.bg",
                          "ID_TEXT_NAVIGATION23_PAIR.bg"]),
    ("ID_TEXT_COMMON23", ["ID_TEXT_DIFFERENCE_PAIR.bg", "ID_TEXT_NAVIGATION12_PAIR.bg",
                          "ID_TEXT_NAVIGATION23_PAIR.bg"]),
    ("ID_TEXT_COMMON123", ["ID_TEXT_DIFFERENCE_PAIR.bg", "ID_TEXT_NAVIGATION12_PAIR.bg",
                           "ID_TEXT_NAVIGATION23_PAIR.bg"]),
    # The hexadecimal views.
    ("ID_BINARY_MATCH_PAIR.fg", ["ID_BINARY_MATCH_PAIR.bg", "ID_BINARY_LINE_NUMBER"]),
    ("ID_BINARY_DIFFERENCE_PAIR.fg", ["ID_BINARY_DIFFERENCE_PAIR.bg"]),
    ("ID_BINARY_NAVIGATION_PAIR.fg", ["ID_BINARY_NAVIGATION_PAIR.bg"]),
    # The folder trees, on their rows and stripes.
    ("ID_FOLDER_MATCH_PAIR.fg", ["ID_FOLDER_MATCH_PAIR.bg", "ID_FOLDER_STRIPE"]),
    ("ID_FOLDER_DIFFERENCE", ["ID_FOLDER_MATCH_PAIR.bg", "ID_FOLDER_STRIPE"]),
    ("ID_FOLDER_NEWER", ["ID_FOLDER_MATCH_PAIR.bg", "ID_FOLDER_STRIPE"]),
    ("ID_FOLDER_OLDER", ["ID_FOLDER_MATCH_PAIR.bg", "ID_FOLDER_STRIPE"]),
    ("ID_FOLDER_EXISTING", ["ID_FOLDER_MATCH_PAIR.bg", "ID_FOLDER_STRIPE"]),
    ("ID_FOLDER_STCD", ["ID_FOLDER_MATCH_PAIR.bg", "ID_FOLDER_STRIPE"]),
    ("ID_FOLDER_NAVIGATION_PAIR.fg", ["ID_FOLDER_NAVIGATION_PAIR.bg"]),
]


class Entries:
    """The window, editor and compare entries of one theme by the names of TEXTS."""

    def __init__(self, window, editor_pairs, compare):
        self.window, self.compare = window, compare
        self.editor = {category: [bg, fg] for category, bg, fg in editor_pairs}

    def _place(self, key):
        name, _, part = key.rpartition(".")
        if part in ("fg", "bg"):
            table = self.editor if name in self.editor else self.compare
            return table, name, 1 if part == "fg" else 0
        return (self.window if key in self.window else self.compare), key, None

    def has(self, key):
        table, name, _ = self._place(key)
        return table is not None and name in table

    def get(self, key):
        table, name, side = self._place(key)
        value = table[name]
        return value if side is None else value[side]

    def set(self, key, value):
        table, name, side = self._place(key)
        if side is None:
            table[name] = value
        else:
            pair = list(table[name])
            pair[side] = value
            table[name] = tuple(pair) if isinstance(table[name], tuple) else pair

    def colours(self, key):
        value = self.get(key)
        return list(value) if isinstance(value, tuple) else [value]

    def editor_pairs(self):
        return [(category, bg, fg) for category, (bg, fg) in self.editor.items()]


def fit_background(entries, key, texts):
    """A free background moved, as little as it takes, until every text reads on it."""
    value = entries.get(key)
    if isinstance(value, tuple):
        entries.set(key, tuple(readable(stop, texts) for stop in value))
    else:
        entries.set(key, readable(value, texts))


def settle(entries):
    """Every text of TEXTS reads where it stands, by the entries that are ours: the text
    itself, else (its own entry fixed) the backgrounds it stands on."""
    for text, backgrounds in TEXTS:
        present = [b for b in backgrounds if entries.has(b)]
        if not entries.has(text) or not present:
            continue
        against = [c for b in present for c in entries.colours(b)]
        if text not in FIXED:
            entries.set(text, readable(entries.get(text), against))
            if min(contrast(entries.get(text), c) for c in against) >= READABLE:
                continue
        for background in present:
            if background not in FIXED:
                fit_background(entries, background, [entries.get(text)])


def check_readable(name, entries):
    for text, backgrounds in TEXTS:
        for background in backgrounds:
            if not entries.has(text) or not entries.has(background):
                continue
            if text in FIXED and background in FIXED:
                continue
            worst = min(contrast(entries.get(text), c) for c in entries.colours(background))
            assert worst >= 4.5, "%s: %s on %s is %.2f:1" % (name, text, background, worst)


# --- the text, as the program lays it out --------------------------------------

def attrs(*pairs):
    esc = lambda v: v.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") \
                     .replace('"', "&quot;")
    return "".join(' %s="%s"' % (k, esc(v)) for k, v in pairs)


def entries_of(t):
    """Every entry of the theme, each text readable where the program draws it."""
    pairs, colors = editor_entries(t)
    entries = Entries(window_entries(t), pairs, compare_entries(t) if t["match"] else {})
    settle(entries)
    # What follows the texts settled: the disabled labels, and the icons beside texts.
    w = entries.window
    w["ID_MENU_TOP_LEVEL_TEXT_DISABLED"] = mix(w["ID_MENU_TOP_LEVEL_TEXT"], t["app"], 0.55)
    w["ID_TOOLBAR_CUSTOMIZE_BUTTON_ICON"] = w["ID_MENU_TOP_LEVEL_TEXT"]
    w["ID_FILETAB_BUTTON"] = w["ID_FILETAB_TEXT_ACTIVE"]
    w["ID_FILETAB_CONTROLBUTTONS"] = w["ID_FILETAB_TEXT"]
    w["ID_DOCKABLE_WINDOW_CAPTION_BUTTON"] = w["ID_DOCKABLE_WINDOW_CAPTION_TEXT"]
    check_readable(t["name"], entries)
    return entries, colors


def theme_text(t):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<XETheme>", "  <Window>"]
    entries, colors = entries_of(t)
    window = entries.window
    for kind, id_ in sorted(WINDOW, key=lambda e: e[1]):
        if kind == "COLOR":
            out.append("    <Color%s/>" % attrs(("ID", id_), ("Value", window[id_])))
    for kind, id_ in sorted(WINDOW, key=lambda e: e[1]):
        if kind == "GRADIENT":
            start, finish = window[id_]
            out.append("    <Gradient%s/>" % attrs(("ID", id_), ("Start", start),
                                                  ("Finish", finish)))
    out += ["  </Window>", "  <Editor>"]
    for category, bg, fg in entries.editor_pairs():
        out.append("    <ColorPair%s/>" % attrs(("Category", category), ("Foreground", fg),
                                                ("Background", bg)))
    for category, value in colors:
        out.append("    <Color%s/>" % attrs(("Category", category), ("Value", value)))
    out.append("    <Boolean%s/>" % attrs(("Category", "Active Line"), ("Value", "true")))
    out += ["  </Editor>", "  <Languages>"]
    for name, groups in languages(t):
        out.append("    <Language%s>" % attrs(("Name", name)))
        for index, bg, fg, auto, style in groups:
            category = ["Text", "Comments", "Alternate Block Comments", "Strings",
                        "Numbers"][index] if index < 5 else "Color Group %d" % (index - 4)
            out.append("      <ColorPair%s/>" % attrs(
                ("Category", category), ("Foreground", fg), ("Background", bg),
                ("Auto", "true" if auto else "false")))
            out.append("      <FontStyle%s>%s</FontStyle>" % (attrs(("Category", category)),
                                                             style))
        out.append("    </Language>")
    out.append("  </Languages>")
    if t["match"]:
        out.append("  <Compare>")
        for id_, value in entries.compare.items():
            if isinstance(value, str):
                out.append("    <Color%s/>" % attrs(("ID", id_), ("Value", value)))
        for id_, value in entries.compare.items():
            if not isinstance(value, str):
                out.append("    <ColorPair%s/>" % attrs(("ID", id_), ("Foreground", value[1]),
                                                        ("Background", value[0])))
        out.append("  </Compare>")
    out.append("</XETheme>")
    return "\n".join(out) + "\n"


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for t in THEMES:
        path = os.path.join(OUT_DIR, t["name"].replace(" ", "_") + ".xe-theme")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(theme_text(t))


if __name__ == "__main__":
    main()
