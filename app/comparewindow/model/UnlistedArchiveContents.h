// What an archive holds below one of its folders that the comparison did not list (a
// session that does not recurse lists the top folder only): read from the archive, as
// the folder's unpack writes it, for a copy of the whole folder. Names follow the
// comparison's rule (no ".." or absolute names); entries come folders before their
// contents, in byte order, as ListUnlistedFolder gives a disk folder's.
#pragma once

#include "comparewindow/model/UnlistedFolderContents.h"

#include <string>
#include <wx/string.h>

// folder: the folder's path inside the archive ("a/b"). An archive that cannot be read
// whole is an error naming the archive.
UnlistedContents ListUnlistedArchiveFolder(const wxString& archive, const std::wstring& folder);
