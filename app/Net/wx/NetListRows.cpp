#include "Net/wx/NetListRows.h"

#include "Net/wx/model/RemoteListRowTexts.h"

#include <wx/intl.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <array>

namespace orv {

void LayOutRemoteColumns(wxListCtrl& list, bool insert)
{
    if (!insert && list.GetColumnCount() < 4)
        return;
    const wxString titles[4] = {_("Name"), _("Size"), _("Date"), _("Type")};
    std::array<int, 4> least{};
    for (int column = 0; column < 4; ++column)
        // Room for the header's padding and its sort arrow beside the title.
        least[column] = list.GetTextExtent(titles[column]).x + 2 * list.FromDIP(16);
    // The sizes and the dates are read whole.
    for (long row = 0; !insert && row < list.GetItemCount(); ++row)
        for (int column : {1, 2})
            least[column] =
                std::max(least[column],
                         list.GetTextExtent(list.GetItemText(row, column)).x + list.FromDIP(16));
    const std::array<int, 4> widths = RemoteColumnWidths(list.GetClientSize().x, least);
    for (int column = 0; column < 4; ++column) {
        if (insert)
            list.InsertColumn(column, titles[column],
                              column == 1 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                              widths[column]);
        else
            list.SetColumnWidth(column, widths[column]);
    }
}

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
