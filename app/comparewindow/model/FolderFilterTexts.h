// The folder session's filter texts as the window hands them out: a typed ignore
// filter made tidy before it is stored, and the short status text that says which
// folder filters are on ("Active Filters:" then "H | I | M | T").
#pragma once

#include <wx/string.h>

// The ignore filter's entries between ";" without the empty ones, joined by ";".
wxString NormalisedIgnoreFilter(const wxString& text);

struct FolderFilterState
{
    int mode = 1;     // the session's compare mode
    int hideBits = 0; // the hide filter's bit set
    wxString ignoreFilter;
    wxString matchFilter;
    bool ignoreTimestamps = false;
    int compareMethod = 0; // 0 basic, 1 full, 2 smart
};

// Empty outside the folder modes and with no filter on.
wxString FolderFiltersStatusText(const FolderFilterState& state);
