// The selected rows of a list control, ascending, and the row a choice makes current.
#pragma once

#include <wx/listctrl.h>

#include <vector>

inline std::vector<unsigned> SelectedRows(const wxListCtrl& list)
{
    std::vector<unsigned> rows;
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(static_cast<unsigned>(row));
    return rows;
}

// Makes the last of rows, just chosen, the list's current row too. The toolkit's list
// keeps a lone chosen row that is not its current one when a click chooses another, so
// the next change would also take the old row.
inline void MakeLastRowCurrent(wxListCtrl& list, const std::vector<unsigned>& rows)
{
    if (!rows.empty() && rows.back() < static_cast<unsigned>(list.GetItemCount()))
        list.SetItemState(rows.back(), wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}
