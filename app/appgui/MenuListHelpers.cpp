#include "appgui/MenuListHelpers.h"

#include <algorithm>
#include <vector>

namespace {

void HandOver(wxMenuItem* item, wxMenuItem** out)
{
    if (out)
        *out = item;
    else
        delete item;
}

} // namespace

void ZDx_RemoveMenu(wxMenu* menu, int id, wxMenuItem** out)
{
    if (!menu)
        return;
    wxMenuItem* item = menu->FindChildItem(id);
    HandOver(item ? menu->Remove(item) : nullptr, out);
}

void ZDx_RemoveMenu(wxMenu* menu, wxMenuItem* item, wxMenuItem** out)
{
    if (!menu || !item)
        return;
    // Only an item of this menu is detached (and so may be destroyed).
    HandOver(menu->FindChildItem(item->GetId()) == item ? menu->Remove(item) : nullptr, out);
}

void ZDx_RemoveMenuItems(wxMenu* menu)
{
    if (!menu)
        return;
    const wxMenuItemList& items = menu->GetMenuItems();
    const std::vector<wxMenuItem*> copy(items.begin(), items.end());
    for (wxMenuItem* item : copy) {
        if (item->IsCheckable())
            item->SetCheckable(false); // a plain item, out of any radio group
        menu->Delete(item);            // leaves a submenu alive
    }
}

void InsertListItemEx(wxListCtrl* list, int row, int column, const wxString& text)
{
    if (!list || column < 0 || column >= list->GetColumnCount())
        return;
    const int columnWidth = list->GetColumnWidth(column);
    const int textWidth = list->GetTextExtent(text).x;
    list->InsertItem(row, text);
    if (textWidth > columnWidth)
        list->SetColumnWidth(column, textWidth + 20);
}

void AdjustColumnWidth(wxListCtrl* list, int column, int minWidth)
{
    if (!list)
        return;
    int width = minWidth < 0 ? list->GetClientSize().x : minWidth;
    const int rows = list->GetItemCount();
    for (int row = 0; row < rows; ++row)
        width = std::max(width, list->GetTextExtent(list->GetItemText(row, column)).x);
    wxRect first;
    if (rows > 0 && list->GetItemRect(0, first)) {
        const int height = rows * first.height + 5;
        list->SetMinSize(wxSize(-1, height));
        list->SetMaxSize(wxSize(-1, height));
        list->SetSize(wxSize(list->GetSize().x, height));
    }
    list->SetColumnWidth(column, width);
}

void GetStaticTextLength(wxStaticText* label, int& width, const wxString& text)
{
    if (label)
        width = label->GetTextExtent(text).x;
}
