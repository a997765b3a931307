#!/usr/bin/env python3
"""Checks which folder of app/ includes which, from the #include lines.

A file of folder F may include its own folder and the folders F stands on (the
table below, taken transitively). Any cycle between folders fails too, and so does
a source file at the top level of app/, which belongs to no folder, or one of Net/
outside the sub-folders the table names. An include that names no file of app/ (a
system or generated header) is not checked.

Usage: check_layers.py [APP_DIR]      (default: the app/ beside this script)
       check_layers.py --self-test
Exit status 0 when the tree keeps the layers, 1 with one line per fault.
"""
import os
import re
import sys
import tempfile

# folder -> the folders it may include and link directly (lowest first).
ENGINES = ["files", "textmodel", "lcs", "diff", "binary"]
# The remote files are one library of several folders, each over those it lists: the
# written forms of values, paths and names; the listing parser; the accounts; the events
# and what a request carries; the protocols; the workers; the manager and the program's
# front end; the windows' display-free model.
NET_FOLDERS = {
    "Net/forms": ENGINES,
    "Net/parse": ["Net/forms"],
    "Net/accounts": ["Net/forms"],
    "Net/events": ["Net/accounts"],
    "Net/protocols": ["Net/events", "Net/parse", "Net/accounts"],
    "Net/workers": ["Net/protocols"],
    "Net/manager": ["Net/workers"],
    "Net/wx/model": ["Net/manager"],
}
# The whole of that library: its top folder stands on all the others.
NET = "Net/wx/model"
# Folders whose files all live in their sub-folders: a file elsewhere in them is loose.
SPLIT = {"Net"}
MODELS = ["platform", "common", "Config", "encoding", "services", "files", "textmodel", "lcs",
          "diff", "textaccess", "textcompare", "binary", "folders", "sessions", "reports",
          "ArchivesModule", "FolderSynchronization"] + list(NET_FOLDERS) + ["ORVThemes",
                                                                           "foldersession"]
USES = {
    "platform": [],
    "common": ["platform"],
    "Config": ["common"],
    "encoding": ["common"],
    "services": ["Config", "encoding"],
    "files": ["services"],
    "textmodel": ["files"],
    "lcs": ["files"],
    "diff": ["textmodel", "lcs"],
    "textaccess": ["diff"],
    "textcompare": ["textaccess"],
    "binary": ["lcs", "files", "textmodel"],
    "ArchivesModule": ENGINES,
    "duplicates": ENGINES + ["ArchivesModule", NET],
    "duplicates/wx": ["duplicates", "Config", "appgui"],
    "reports": ENGINES,
    "sessions": ENGINES,
    "folders": ENGINES + ["ArchivesModule", NET],
    "FolderSynchronization": ENGINES + ["folders", "ArchivesModule", NET],
    "foldersession": ENGINES + ["folders", "FolderSynchronization", "ArchivesModule", NET],
    "ORVThemes": ["Config", "files"],
    "ORVThemes/wx": ["ORVThemes"],
    "appgui": ["files", "ORVThemes", "ORVThemes/wx"],
    "aui": ["appgui"],
    "Generated": ["appgui"],
    "menus": ["Generated", "Config", "files", "ORVThemes"],
    "menus/wx": ["menus", "appgui", "aui", "ORVThemes/wx", "sessions"],
    "Widgets": MODELS + ["appgui", "aui", "Generated"],
    "textview": MODELS + ["appgui", "aui", "Generated", "Widgets", "ORVThemes/wx"],
    "dialogs": MODELS + ["appgui", "aui", "Generated", "Widgets"],
    "binaryview": MODELS + ["appgui", "aui", "Generated", "Widgets"],
    "comparewindow/model": MODELS + ["folderview/model"],
    "treelist/model": ["ORVThemes", "services"],
    "sessions/wx": ["sessions", "ORVThemes/wx", "appgui", "menus", "menus/wx", "dialogs"],
    "treelist": ["treelist/model", "ORVThemes/wx", "appgui"],
    "places/model": MODELS,
    "places": MODELS + ["appgui", "aui", "Generated", "Widgets", "dialogs", "places/model"],
    "folderview/model": ["ORVThemes"],
    "folderview": ["folderview/model", "folders", "treelist", "ORVThemes/wx", "appgui"],
    "comparewindow": MODELS + ["appgui", "aui", "Generated", "Widgets", "textview", "dialogs",
                               "binaryview", "comparewindow/model", "folderview",
                               "folderview/model"],
    "folderpane/model": MODELS,
    "folderpane": MODELS + ["folderpane/model", "folderview", "folderview/model", "appgui",
                            "ORVThemes/wx", "menus", "menus/wx"],
    "preferences/model": MODELS,
    "preferences": MODELS + ["preferences/model", "appgui", "aui", "Generated", "Widgets",
                             "dialogs", "menus", "menus/wx"],
    "mainframe": MODELS + ["appgui", "aui", "Generated", "Widgets", "textview", "dialogs",
                           "comparewindow", "binaryview", "places", "places/model", "sessions/wx",
                           "folderview", "folderview/model"],
    "printing": MODELS + ["appgui", "textview", "binaryview", "comparewindow",
                          "comparewindow/model"],
    "sidepanes/model": MODELS + ["comparewindow/model"],
    "sidepanes": MODELS + ["sidepanes/model", "comparewindow/model", "appgui", "aui",
                           "ORVThemes/wx"],
}
USES.update(NET_FOLDERS)
USES["mainframe"] = USES["mainframe"] + ["sidepanes", "sidepanes/model"]
USES["comparewindow"] = USES["comparewindow"] + ["folderpane", "folderpane/model"]
USES["mainframe"] = USES["mainframe"] + ["preferences", "preferences/model"]
USES["mainframe"] = USES["mainframe"] + ["printing"]
USES["mainframe"] = USES["mainframe"] + ["duplicates", "duplicates/wx"]
# The windows of the remote files, over the manager; the main window makes them.
USES["Net/wx"] = [NET, "ORVThemes", "ORVThemes/wx", "appgui", "aui", "Generated", "Widgets",
                  "dialogs", "menus", "menus/wx"]
USES["mainframe"] = USES["mainframe"] + ["Net/wx"]
# The windows build on the menu bar and the toolbars.
for _window_folder in ("textview", "dialogs", "comparewindow", "mainframe", "binaryview",
                       "places"):
    USES[_window_folder] = USES[_window_folder] + ["menus", "menus/wx"]

# The second family of session windows; nothing uses it.
USES["newsessions/model"] = MODELS
USES["newsessions"] = MODELS + ["newsessions/model", "comparewindow", "comparewindow/model",
                                "folderview/model",
                                "appgui", "aui", "Generated", "Widgets", "dialogs", "ORVThemes/wx",
                                "menus", "menus/wx"]
USES["newsessions/foldermode"] = USES["newsessions"] + ["newsessions", "treelist",
                                                       "treelist/model", "textview"]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".inc")


def allowed_closure(uses):
    closure = {}

    def visit(folder, path):
        if folder in closure:
            return closure[folder]
        if folder in path:
            raise ValueError("the table itself has a cycle through " + folder)
        reach = set()
        for lower in uses.get(folder, []):
            reach.add(lower)
            reach |= visit(lower, path + [folder])
        closure[folder] = reach
        return reach

    for folder in uses:
        visit(folder, [])
    return closure


def folder_of(app, path):
    """The table's folder that holds path (a file under app), or None."""
    rel = os.path.relpath(path, app).replace(os.sep, "/")
    parts = rel.split("/")[:-1]
    # The deepest folder the table names; detail/ and other subfolders belong to it.
    for depth in range(len(parts), 0, -1):
        name = "/".join(parts[:depth])
        if name in USES:
            return name
    return None if not parts else parts[0]


def resolve(app, including, name):
    for base in (os.path.dirname(including), app):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate) and candidate.startswith(app + os.sep):
            return candidate
    return None


def check(app):
    app = os.path.abspath(app)
    closure = allowed_closure(USES)
    faults = []
    edges = {}
    for root, _, names in os.walk(app):
        for file_name in sorted(names):
            if not file_name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(root, file_name)
            source = folder_of(app, path)
            if source is None:
                faults.append(f"{file_name}: belongs to no folder")
                continue
            if source not in USES and source.split("/")[0] in SPLIT:
                faults.append(f"{os.path.relpath(path, app)}: belongs to none of the folders "
                              f"of {source.split('/')[0]}/")
                continue
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target_path = resolve(app, path, match.group(1))
                    if target_path is None:
                        continue
                    target = folder_of(app, target_path)
                    if target is None or target == source:
                        continue
                    edges.setdefault(source, set()).add(target)
                    where = os.path.relpath(path, app)
                    if source not in USES:
                        faults.append(f"{where}:{number}: folder {source}/ is not in the table")
                    elif target not in closure[source]:
                        faults.append(f"{where}:{number}: {source}/ may not include "
                                      f"{target}/ ({match.group(1)})")
    faults += [f"include cycle between folders: {' -> '.join(c)}" for c in cycles(edges)]
    return faults


def cycles(edges):
    """One cycle for each strongly connected group of more than one folder."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def connect(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                connect(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group) + [sorted(group)[0]])

    for node in sorted(edges):
        if node not in index:
            connect(node)
    return found


def self_test():
    """The check passes a layered tree and fails a wrong include, a cycle and a loose file."""

    def tree(files):
        top = tempfile.mkdtemp()
        for rel, text in files.items():
            path = os.path.join(top, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as out:
                out.write(text)
        return top

    good = {"common/A.h": '#include "platform/P.h"\n', "platform/P.h": "\n",
            "diff/D.cpp": '#include "diff/detail/X.h"\n#include "common/A.h"\n#include <vector>\n',
            "diff/detail/X.h": '#include "textmodel/T.h"\n', "textmodel/T.h": "\n",
            "Net/forms/F.h": '#include "files/P.h"\n', "files/P.h": "\n",
            "Net/protocols/R.cpp": '#include "Net/parse/L.h"\n#include "Net/events/E.h"\n',
            "Net/parse/L.h": '#include "Net/forms/F.h"\n', "Net/events/E.h": "\n",
            "Net/wx/model/W.cpp": '#include "Net/manager/M.h"\n', "Net/manager/M.h": "\n"}
    wrong = dict(good)
    wrong["textmodel/T.h"] = '#include "diff/D.h"\n'
    wrong["diff/D.h"] = "\n"
    wrong["Net/events/E.h"] = '#include "Net/protocols/Q.h"\n'
    wrong["Net/protocols/Q.h"] = "\n"
    wrong["Net/parse/L.h"] = '#include "Net/accounts/A.h"\n'
    wrong["Net/accounts/A.h"] = "\n"
    ring = {"textview/V.h": '#include "dialogs/W.h"\n', "dialogs/W.h": '#include "textview/V.h"\n'}
    loose = dict(good)
    loose["Loose.cpp"] = '#include "common/A.h"\n'
    loose["Net/LooseNet.cpp"] = '#include "Net/forms/F.h"\n'
    loose["Net/other/Room.h"] = "\n"
    results = {"layered": check(tree(good)), "wrong": check(tree(wrong)), "ring": check(tree(ring)),
               "loose": check(tree(loose))}
    failures = []
    if results["layered"]:
        failures.append("a layered tree fails: " + "; ".join(results["layered"]))
    if not any("textmodel/ may not include diff/" in f for f in results["wrong"]):
        failures.append("an include of a higher folder passes")
    if not any("Net/events/ may not include Net/protocols/" in f for f in results["wrong"]):
        failures.append("an include of a higher folder of the remote files passes")
    if not any("Net/parse/ may not include Net/accounts/" in f for f in results["wrong"]):
        failures.append("an include between two sibling folders of the remote files passes")
    if not any("cycle" in f for f in results["ring"]):
        failures.append("a cycle between folders passes")
    if not any("Loose.cpp: belongs to no folder" in f for f in results["loose"]):
        failures.append("a file outside every folder passes")
    for name in ("Net/LooseNet.cpp", "Net/other/Room.h"):
        if not any(f.startswith(name + ": belongs to none of the folders of Net/")
                   for f in results["loose"]):
            failures.append(f"{name}, outside the remote files' folders, passes")
    for failure in failures:
        print("self-test: " + failure)
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    app = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "app")
    faults = check(app)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
