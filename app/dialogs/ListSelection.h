// The selected rows of a list control, ascending.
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
