// Moving the contents of a folder tree into another folder (application-wide
// helper); any thread.
#pragma once

#include <wx/string.h>

// source and target end in "/"; subPath is null at the top and ends in "/" below.
// Every entry is renamed into the same place below target (replacing a file
// there; across volumes the file is copied and the source deleted), folders are
// created as needed and removed from the source once empty. A symbolic link is
// moved as a link: the move never reaches into what it points to. The top source
// folder stays. Failures of single entries are not reported. A target inside the
// source is refused.
void ORV_MoveDir(const wxString& source, const wxString& target, const wxString* subPath);
