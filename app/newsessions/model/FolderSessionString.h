// The one-line form of a folder session's settings: ";"-separated fields (id, name,
// mode, the panes' paths, folder, ignore and display options, column layouts). A
// string whose fields hold no ";" is written exactly as older ones were; when one
// does, every field is escaped the way the saved sessions' strings are, and the
// reader tells the two apart by the number of fields the mode has.
#pragma once

#include <wx/string.h>

class CSessionSettings;

// An empty session id is replaced by a new one, stored in settings first.
wxString GetFolderSessionString(CSessionSettings& settings);
// Fields missing at the end read as empty; an empty text leaves settings as they are.
void ReadFolderSessionString(const wxString& text, CSessionSettings& settings);
// 37 fields for a 3-way folder session, 36 for any other mode.
size_t FolderSessionFieldCount(int mode);
