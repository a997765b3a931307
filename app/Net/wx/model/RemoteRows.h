// Which entries of a remote listing the browser shows as rows, and how its filter
// box's text is kept. The pane filters names itself only for accounts that filter
// locally: the text is a regular expression (Perl syntax, case-sensitive) that a
// file's whole name must match, "*" at its start standing for ".*"; folders always
// pass. "*", "*.*" and a text that is no valid expression filter nothing.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

namespace orv {

struct RemoteRowsChoice
{
    bool hideFolders = false;
    bool filterLocally = false;
    wxString filterText;
};

// The entries to show, in the listing's order; each of them takes currentFolder as
// the folder that holds it.
std::vector<FileItem*> ChooseRemoteRows(FileItemList& listing, const RemoteRowsChoice& choice,
                                        const wxString& currentFolder);

// Whether a text typed into the filter box is a filter the pane can apply.
bool IsValidLocalFilter(const wxString& text);

// What applying the filter box's text keeps of it.
enum class FilterKeeping
{
    kNothing,       // already in the history, or refused
    kEmptyLastOnly, // an empty text: only the last filter is kept, empty
    kHistoryAndLast // a new text: appended to the history and kept as the last filter
};
FilterKeeping KeepFilterText(const wxArrayString& history, const wxString& text,
                             bool filterLocally);

} // namespace orv
