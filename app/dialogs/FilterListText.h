// The folder explorer's filter text: fields separated by "|", in pairs of a display
// label and a wildcard pattern, e.g. "Sources (*.c)|*.c|Headers (*.h)|*.h". Pure logic.
#pragma once

#include <wx/string.h>

#include <vector>

struct zdxFilterRow
{
    wxString description;
    wxString pattern;
};

// One row per label: the description is the label before its last "(" without
// trailing blanks (the whole label when it has none); the pattern is the next field,
// or empty when none follows. A "|" at the very end adds no field.
std::vector<zdxFilterRow> ParseFilterText(const wxString& text);

// Rows with a description and a pattern (both trimmed, both not empty) as
// "description (pattern)|pattern", joined by "|"; the empty text for none.
wxString ComposeFilterText(const std::vector<zdxFilterRow>& rows);
