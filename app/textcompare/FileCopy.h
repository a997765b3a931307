// Copying a file's bytes over another through a save file, so that a failed copy
// leaves the target as it was. A new target takes the source's permission bits, unless
// the source is a private copy of the run's own.
#pragma once

#include <wx/string.h>

bool CopyFileOver(const wxString& source, const wxString& target);
