// Moving the contents of a folder tree into another folder (application-wide
// helper); any thread.
#pragma once

#include <wx/string.h>

// source and target end in "/"; subPath is null at the top and ends in "/" below.
// Every entry is renamed into the same place below target (replacing a file
// there), folders are created as needed and removed from the source once empty.
// A symbolic link is moved as a link, also a dangling one: the move never reaches
// into what it points to. Across file systems each file is copied with its
// permission bits and times to a temporary name beside its target, takes the
// target's place only when complete, and only then leaves the source; an entry
// that could not be moved stays in the source and its old target stays as it was.
// The top source folder stays. Failures of single entries are not reported. A
// target inside the source is refused.
void ORV_MoveDir(const wxString& source, const wxString& target, const wxString* subPath);
