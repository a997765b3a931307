// The changes the browser's local pane makes in the folder it shows. Every name is
// taken as one entry of that folder: a name that is empty, "." or "..", or holds a
// "/", is refused, so a typed name never reaches another folder. Nothing existing is
// ever replaced. Each answer is empty on success, else the text the pane shows.
#pragma once

#include "Net/forms/FileItem.h"
#include "files/PaneFileDeletion.h"

#include <wx/string.h>

namespace orv {

wxString CreateLocalFolder(const wxString& folder, const wxString& name);
// An empty file; a name already taken (by a hidden entry too) is left as it is.
wxString CreateLocalFile(const wxString& folder, const wxString& name);
wxString RenameLocalEntry(const wxString& folder, const wxString& from, const wxString& to);

// Asks first, No being the default answer; on Yes moves each entry to the desktop's
// trash, a folder with all in it and a link as the link. Where no trash takes an
// entry the question says it goes for good: a file or link is then removed, a folder
// only when it is empty. Entries that are gone already are skipped.
wxString DeleteLocalEntries(const wxString& folder, const FileItemList& entries,
                            zdxTrashCan& trash = DesktopTrashCan());

} // namespace orv
