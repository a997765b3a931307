// The selected rows of a list control, ascending, the row a choice makes current, and
// a click on a row that was chosen already.
#pragma once

#include <wx/listctrl.h>

#include <utility>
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

// Calls chosen with the row a click makes current while it is chosen already. The
// toolkit's list sends no selection for such a row (it only drops the other chosen
// rows), so a dialog that follows its chosen row by the selection would keep the old
// one. Rows made current from code while chosen call it too; a dialog that selects
// rows itself sets ignore meanwhile.
template <typename Chosen>
void OnChosenRowClicked(wxListCtrl& list, const bool& ignore, Chosen chosen)
{
    list.Bind(wxEVT_LIST_ITEM_FOCUSED,
              [&list, &ignore, chosen = std::move(chosen)](wxListEvent& event) {
                  event.Skip();
                  const long row = event.GetIndex();
                  if (!ignore && row >= 0 && list.GetItemState(row, wxLIST_STATE_SELECTED))
                      chosen(row);
              });
}
