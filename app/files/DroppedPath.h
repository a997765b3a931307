// What a drop hands a pane: the first dropped name, cleaned of what the drag left
// around it, and whether a file pane can take it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The first of names as DroppedFileName cleans it; empty without names. Further names
// are left: a pane shows one file.
wxString FirstDroppedPath(const wxArrayString& names);

// The name a dropped text gives, before it is taken as a dropped name: line breaks and
// "file://" gone, "%20" read as a blank.
wxString DroppedTextName(const wxString& text);

// A text or binary pane loads a remote address or an existing file; a folder, or a
// path that names nothing, is refused with kNonFolderSessionWarning.
bool FilePaneTakes(const wxString& path);

extern const wchar_t kNonFolderSessionWarning[];
