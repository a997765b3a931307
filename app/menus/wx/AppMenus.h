// The main window's menus: the command maps and accelerator list, the menu bar built
// from the user's menu file, the item slots the per-mode rebuilds use, and the menu
// index list. The main window owns one and attaches MenuBar() to itself.
// User-interface thread.
#pragma once

#include "menus/CommandMaps.h"
#include "menus/MenuLayout.h"
#include "menus/wx/MenuHost.h"
#include "menus/wx/MenuItemSlots.h"

#include <wx/menu.h>

#include <vector>

class zdxAppMenus
{
public:
    explicit zdxAppMenus(zdxMenuHost& host) : m_host(host) {}

    zdxCommandMaps& Commands() { return m_commands; }

    // Empties and refills both command maps from the catalogue.
    void InitToolbarAndMenuCommandTables();
    // Applies the user's "commands.xml" (custom labels, accelerators of the column
    // "KeyMapMode") and installs the accelerator table; an unparsable file leaves the
    // window's table as it was.
    void LoadCommandsXML();

    // Builds a new menu bar from the user's menu file (none while the menu command
    // map is empty). 0 built; 1 the file could not be read; 2 its menu bar is empty.
    int CreateMenuBar();
    // The bar CreateMenuBar made last; the main window attaches it and then owns it.
    wxMenuBar* MenuBar() const { return m_menuBar; }
    void AddMenu(const std::vector<zdxMenuEntry>& entries, wxMenu& menu);

    // Empties the menu bar and deletes its menus (and the Merge menu held out); with
    // deleteItems also the items held in the slots.
    void DeleteMenubars(bool deleteItems);
    // Removes and deletes every item of a menu, depth first.
    void DeleteMenus(wxMenu* menu);

    // Refills the menu index list from the user's menu file; GetMenuIndex looks a
    // top-level menu up in it by its translated label.
    void FillMenuIndexes();
    int GetMenuIndex(const wxString& label) const;

    // Installs the accelerator list as the window's accelerator table; an empty list
    // leaves the table it had.
    void ZDxSetAccelTable();

    // Fits the menus to the active session: Merge, Options, File, View, binary
    // options and Session menus, then the accelerator table again.
    void ZDxUpdateAppMenuBar();
    // Fits the Merge menu alone to the active session (its chosen pane changed).
    void LoadMergeMenu();

    // Stores the print and preview items and the column-range items in their slots
    // while they stand in their menus (the main window's construction).
    void CaptureItemSlots();

    zdxMenuItemSlots& Slots() { return m_slots; }

private:
    void ForgetSlotsOf(const wxMenuItem* item);

    zdxMenuHost& m_host;
    zdxCommandMaps m_commands;
    wxMenuBar* m_menuBar = nullptr;
    zdxMenuItemSlots m_slots;
    std::vector<wxString> m_menuIndexes;
};
