// The cells of the folder pane's plain listing: sizes with thousands separators, the
// local date and time, and the type a file's extension gives it.
#pragma once

#include <cstdint>
#include <ctime>
#include <wx/arrstr.h>
#include <wx/string.h>

struct FolderPaneRow;

wxString FolderPaneSizeText(uint64_t bytes);
// The modification time in the locale's form; empty when it could not be read.
wxString FolderPaneDateText(const FolderPaneRow& row);
// True when the extension is not empty and the part before the first "|" of some
// entry holds it (a substring: "c" is found in "cpp").
bool IsTextExtension(const wxString& extension, const wxArrayString& entries);
// "Text" or "Binary" (translated) for a file name.
wxString FolderPaneFileType(const wxString& name, const wxArrayString& entries);
