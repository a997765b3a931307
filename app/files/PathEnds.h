// Adding or removing one "/" at either end of a path, and a free numbered name
// beside an existing file or folder (application-wide helpers).
#pragma once

#include <wx/string.h>

// With add: "/" is put at the start (atStart) or the end unless one is there.
// Without: one "/" is taken from that end when there is one. An empty path stays
// empty, so nothing turns it into a lone "/"; at most one separator changes.
wxString AddRemoveSlashes(wxString path, int add, int atStart);
// Paths here use "/" only, so this is the same rule under its other name.
wxString AddRemoveBackSlashes(wxString path, bool add, bool atStart);

// out becomes path itself when nothing of that name exists (no file, folder or
// link), else the first free "stem (n).extension" for n = 0, 1, 2, ... The extension of a
// file is everything after the first "." of its name, so archive.tar.gz gives
// archive (0).tar.gz; a folder has none. False, out empty, for an empty path.
bool GetUniqueNameByNum(const wxString& path, wxString& out, bool isFile);
