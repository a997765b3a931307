// The rows of the browser's two file lists: each row carries, as its item data, the
// listing entry it shows, which the dialog's listing owns.
#pragma once

#include "Net/forms/FileItem.h"

class wxListCtrl;

namespace orv {

// Indexes of the manager's image list.
constexpr int kFolderImage = 0;
constexpr int kFileImage = 7;

// The columns Name, Size, Date and Type spread over the list's width, each wide
// enough for its title, the Size and Date columns for their rows' texts too; insert
// makes them on a list without columns.
void LayOutRemoteColumns(wxListCtrl& list, bool insert);

// The entry row shows, or null.
FileItem* RowEntry(const wxListCtrl& list, long row);

// A row at the top for an entry not made yet, showing the proposed name, size "0" for
// a file, today's date and the entry's type, with its label opened for editing.
void InsertPlaceholderRow(wxListCtrl& list, FileItem& entry);

} // namespace orv
