// The question before a download into a local folder that holds entries of the same
// names already: "This item is already in FOLDER. Replace it?" (or "These items are"),
// a blank line, then each name on a line of its own after four blanks.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/string.h>

namespace orv {

// The entries whose local copy in localFolder, named as a download names it, is there
// already (a link counts as itself, never as what it leads to).
FileItemList EntriesAlreadyIn(const FileItemList& entries, const wxString& localFolder);
wxString ReplaceQuestionText(const FileItemList& existing, const wxString& localFolder);
wxString ReplaceQuestionCaption();

} // namespace orv
