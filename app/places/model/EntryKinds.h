// What a path names, links followed (a link to a folder counts as a folder).
#pragma once

#include <wx/string.h>

bool IsExistingFolder(const wxString& path);
// Something that exists and is not a folder.
bool IsExistingFile(const wxString& path);
