// What a folder session's last run says beside its closing word in the status bar: the
// compare method that judged it, so a pair shown as older or newer says why, how the
// remote files were judged, and the server listing lines that could not be read.
#pragma once

#include <wx/string.h>

struct FolderRunReport;

// Empty before a run and for a stopped one; else the compare method, then " | " and
// each of the others that applies.
wxString FolderRunNote(const FolderRunReport& report);
