// The name offered for a new folder or file in a listing: "New Folder" or "newfile",
// else the first of "New Folder 1", "New Folder 2"... ("newfile1"...) that no row
// shown bears exactly.
#pragma once

#include <wx/string.h>

#include <functional>

namespace orv {

wxString ProposedEntryName(bool folder, const std::function<bool(const wxString&)>& shown);

} // namespace orv
