// The menu index list: one entry per top-level menu of the menu file, in file order
// (its lines joined by "^"), so that a top-level menu can be found by its label even
// while it is out of the menu bar.
#pragma once

#include <wx/string.h>

#include <vector>

// Refills list from the menu file at path; empty when the file cannot be read.
void FillMenuIndexes(const wxString& path, std::vector<wxString>& list);

// The position of the first entry whose label, translated and without ampersand
// forms, equals label exactly; -1 when none does.
int GetMenuIndex(const std::vector<wxString>& list, const wxString& label);
