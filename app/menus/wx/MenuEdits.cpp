/*
 * Helpers over the toolkit's menus for finding menus and items and for inserting, taking out and
 * deleting items.
 */
#include "menus/wx/MenuEdits.h"

#include "appgui/MenuListHelpers.h"

#include <wx/translation.h>

namespace {

// Searches depth first in menu order, so a separator inside a submenu is found before one further
// down in the menu itself.
wxMenuItem* FirstSeparator(wxMenu& menu)
{
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            return item;
        if (wxMenu* sub = item->GetSubMenu())
            if (wxMenuItem* found = FirstSeparator(*sub))
                return found;
    }
    return nullptr;
}

} // namespace

wxMenu* FindTopMenu(wxMenuBar& bar, const wxString& title)
{
    const int index = bar.FindMenu(wxGetTranslation(title));
    return index == wxNOT_FOUND ? nullptr : bar.GetMenu(static_cast<size_t>(index));
}

int FindItemByText(wxMenu& menu, const wxString& text)
{
    return menu.FindItem(wxGetTranslation(text));
}

bool BarHolds(wxMenuBar& bar, int id)
{
    return bar.FindItem(id) != nullptr;
}

void TakeOut(wxMenu* menu, int id, wxMenuItem*& slot)
{
    ZDx_RemoveMenu(menu, id, &slot);
}

bool InsertAt(wxMenu& menu, std::size_t position, wxMenuItem* item)
{
    // A position equal to the item count appends. When this test fails the item stays with the
    // caller; a successful insertion hands it to the menu.
    if (!item || position > menu.GetMenuItemCount())
        return false;
    return menu.Insert(position, item) != nullptr;
}

void DeleteFirstSeparator(wxMenu& menu)
{
    wxMenuItem* separator = FirstSeparator(menu);
    // The first separator may lie in a submenu; then nothing is deleted, even if this menu has one
    // of its own further down.
    if (separator && separator->GetMenu() == &menu)
        menu.Destroy(separator);
}

// A label of "&Open\tCtrl+O" gives "Open", without mnemonic mark and shortcut.
wxString PlainLabel(const wxMenuItem& item)
{
    return wxMenuItem::GetLabelText(item.GetItemLabel());
}
