// The text the remote file dialog writes into its file-name field for the selected
// rows: each name between double quotes, separated by a blank; the bare name when
// the dialog itself selected the row matching a typed name. Save-as takes only the
// first entry that is not a folder.
#pragma once

#include "Net/forms/FileItem.h"

#include <wx/string.h>

namespace orv {

struct FileDialogNames
{
    wxString text;
    int count = 0;
    bool linkSelected = false; // a link was among the entries (save-as only)
};

// After a row was selected. options: the request's option bits (folders are named
// only when they may be picked).
FileDialogNames NamesOfSelection(const FileItemList& selected, int options, bool saveMode,
                                 bool bareName);
// After a row was deselected: folders are never named.
FileDialogNames NamesOfRemainingSelection(const FileItemList& selected, bool saveMode);

} // namespace orv
