/*
 * Builds a wxMenu from the entry list, id 0 giving a separator, and stays in PopupMenu until it
 * closes, so the menu can live on the stack.
 */
#include "places/PlacesMenuPopup.h"

#include "menus/wx/CommandImages.h"

#include <wx/menu.h>
#include <wx/window.h>

void PopUpPlacesMenu(wxWindow& owner, const PlacesMenu& entries)
{
    wxMenu menu;
    for (const PlacesMenuEntry& entry : entries) {
        if (entry.id == 0) {
            menu.AppendSeparator();
            continue;
        }
        auto* item = new wxMenuItem(&menu, entry.id, entry.label, wxString());
        if (entry.image)
            item->SetBitmap(zdBmpProvider::GetBmp16(entry.image, kIconNormal));
        // The menu owns the item from here.
        menu.Append(item);
    }
    owner.PopupMenu(&menu, owner.ScreenToClient(wxGetMousePosition()));
}
