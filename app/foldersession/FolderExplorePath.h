// The folder the file manager shows for a side of a folder session: the side's path
// without its last component, so a folder path ending in "/" shows that folder and an
// archive side (its trailing "/" dropped first) shows the folder holding the archive.
#pragma once

#include <wx/string.h>

// Empty when nothing is left or the folder does not exist.
wxString ExploreFolderOf(const wxString& sidePath, bool archive);
