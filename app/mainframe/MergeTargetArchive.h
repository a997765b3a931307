// Archive kinds that cannot be repacked after a merge into them: a merge whose target
// pane holds such an archive is refused before anything is copied.
#pragma once

#include <wx/string.h>

// True when the target path (one trailing "/" allowed) names a gz, bz2, tar.bz2, tbz
// or tb2 archive, whatever the case of its suffix.
bool RefusesMergeTarget(const wxString& targetPath);
