// Listing entries in the toolkit's report lists, whose first column holds each row's
// name and whose item data points at the row's entry.
#pragma once

#include "Net/forms/FileItem.h"

class wxListCtrl;

namespace orv {

// The first row named exactly name (case counts), or -1; -1 for an empty name too.
long FindItemByName(const wxListCtrl& list, const wxString& name);

// Copies of the entries of the selected rows, in row order, appended to out; a row
// without an entry is skipped.
void GetSelectedFileItems(const wxListCtrl& list, FileItemList& out);

} // namespace orv
