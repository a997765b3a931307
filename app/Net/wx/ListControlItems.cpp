/*
 * Walks the rows of a report list to find one by its name, or to gather the entries behind the
 * selected ones.
 */
#include "Net/wx/ListControlItems.h"

#include <wx/listctrl.h>

namespace orv {

long FindItemByName(const wxListCtrl& list, const wxString& name)
{
    if (name.empty())
        return -1;
    for (long row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row) == name)
            return row;
    return -1;
}

void GetSelectedFileItems(const wxListCtrl& list, FileItemList& out)
{
    // Starting from -1 makes the search begin at row 0.
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (const auto* entry = reinterpret_cast<const FileItem*>(list.GetItemData(row)))
            out.push_back(*entry);
}

} // namespace orv
