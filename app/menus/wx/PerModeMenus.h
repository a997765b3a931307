// The rebuilds that fit the File, Options, View and Session menus to the compare mode
// of the active session. Each ends quietly when the menu, item, session or slot it
// needs is missing. User-interface thread.
#pragma once

#include "menus/wx/MenuHost.h"
#include "menus/wx/MenuItemSlots.h"

#include <wx/menu.h>

#include <vector>

struct zdxMenuContext
{
    wxMenuBar& bar;
    zdxMenuItemSlots& slots;
    zdxMenuSession session;
};

// Takes the print and preview items of other modes out of the File menu or puts them
// back after "Print Result". The exit item stays at its end: a Linux desktop program
// quits from there (there is no application menu to hold it).
void LoadFileMenu(zdxMenuContext& context);
// The two column-range items of the Options menu: in for text sessions, out for
// folder and binary ones.
void LoadOptionsMenu(zdxMenuContext& context);
// The three option submenus of the Options menu and their separators.
void LoadOptionsBinaryMenu(zdxMenuContext& context);
// The Toolbars and Themes submenus and the two browser submenus of the View menu.
void LoadViewMenu(zdxMenuContext& context, zdxMenuHost& host);
// The toolbar list with the image-size and text-style choices.
void AddToolbarMenu(wxMenu* menu, zdxMenuItemSlots& slots, zdxMenuHost& host);
// The themes (at most 21) after the fixed entries of the Themes submenu.
void AddThemesToMenuBar(wxMenuBar* bar, const std::vector<wxString>& themeNames);
// "Sync Folders..." of the Session menu: only in 3-way folder sessions, with their
// six directions.
void LoadFolderSyncSessionMenu(zdxMenuContext& context);
