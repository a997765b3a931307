// The file that text pasted into an empty pane is compared from: "Edit.txt" (the next
// free "Edit1.txt", "Edit2.txt", ... when taken) in this run's private temporary
// folder, created new (never through a link) and readable by the user alone.
#pragma once

#include <wx/string.h>

#include <string>

// The new file's path with the bytes written; the empty text when it could not be
// made or written (nothing is left behind then). folder: empty for this run's private
// temporary folder.
wxString WritePasteSnippet(const std::string& utf8, const wxString& folder = wxString());
