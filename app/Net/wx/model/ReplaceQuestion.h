// The question before a download into a local folder that holds entries of the same
// names already: "This item is already in FOLDER. Replace it?" (or "These items are"),
// a blank line, then each name on a line of its own after four blanks. And the one
// before a server's file is replaced.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/string.h>

namespace orv {

// The entries whose local copy in localFolder, named as a download names it, is there
// already (a link counts as itself, never as what it leads to).
FileItemList EntriesAlreadyIn(const FileItemList& entries, const wxString& localFolder);
wxString ReplaceQuestionText(const FileItemList& existing, const wxString& localFolder);
wxString ReplaceQuestionCaption();

// The question before a file goes onto the name of one the server has, by an upload or
// a rename: "The file, NAME, already exists on the server.", "Do you want to replace it?"
// on a line of its own; and its caption.
wxString ServerReplaceQuestionText(const wxString& name);
wxString ServerReplaceQuestionCaption();
// Asks it with Yes and No; true on Yes. Enter keeps the server's file.
bool ConfirmServerReplace(const wxString& name);

} // namespace orv
