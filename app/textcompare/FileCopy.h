// Copying a file's bytes over another through a save file, so that a failed copy
// leaves the target as it was.
#pragma once

#include <wx/string.h>

bool CopyFileOver(const wxString& source, const wxString& target);
