#include "Net/wx/NetListRows.h"

#include <wx/listctrl.h>

namespace orv {

FileItem* RowEntry(const wxListCtrl& list, long row)
{
    if (row < 0 || row >= list.GetItemCount())
        return nullptr;
    return reinterpret_cast<FileItem*>(list.GetItemData(row));
}

void InsertPlaceholderRow(wxListCtrl& list, FileItem& entry)
{
    const bool folder = entry.isNewFolder;
    const long row = list.InsertItem(0, entry.name, folder ? kFolderImage : kFileImage);
    if (!folder)
        list.SetItem(row, 1, "0");
    list.SetItem(row, 2, wxDateTime::Today().FormatDate());
    list.SetItem(row, 3, entry.typeText);
    list.SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&entry));
    list.EditLabel(row);
}

} // namespace orv
