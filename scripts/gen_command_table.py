#!/usr/bin/env python3
"""Writes the command table rows as C++ from resources/commands/CommandTable.tsv.

The build runs it:  gen_command_table.py TABLE.tsv OUTPUT.cpp
The table has a header line naming the ten text fields in record order, then one
command per line, fields separated by tabs; a field may be empty but never holds a
tab or a line end. Id names and ids must be unique, or the script stops.
"""
import sys

FIELDS = ["Label", "Name", "ID", "ShortcutKey", "CustomShortcut", "Style", "Description",
          "Group", "bitmap", "CustomLabel"]


def literal(text):
    out = []
    for ch in text:
        if ch in '\\"':
            out.append("\\" + ch)
        elif 0x20 <= ord(ch) < 0x7F:
            out.append(ch)
        else:
            out.append("\\U%08X" % ord(ch))
    return 'L"' + "".join(out) + '"'


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].split("\t") != FIELDS:
        sys.exit("%s: the header must name %s" % (path, " ".join(FIELDS)))
    rows, names, ids = [], set(), set()
    for number, line in enumerate(lines[1:], start=2):
        fields = line.split("\t")
        if len(fields) != len(FIELDS):
            sys.exit("%s:%d: %d fields, not %d" % (path, number, len(fields), len(FIELDS)))
        name, id_ = fields[1], fields[2]
        if not name or name in names or not id_.isdigit() or id_ in ids:
            sys.exit("%s:%d: empty or repeated id name or id" % (path, number))
        names.add(name)
        ids.add(id_)
        rows.append(fields)
    return rows


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_command_table.py TABLE.tsv OUTPUT.cpp")
    rows = read_rows(sys.argv[1])
    out = ["// Generated at build time from resources/commands/CommandTable.tsv; do not edit.",
           '#include "Generated/CommandTableRows.h"', "",
           "const CommandTexts kCommandTableRows[] = {"]
    for fields in rows:
        out.append("    {" + ", ".join(literal(f) for f in fields) + "},")
    out += ["};", "const std::size_t kCommandTableRowCount = %d;" % len(rows), ""]
    text = "\n".join(out)
    try:
        with open(sys.argv[2], encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
