// The main window's command maps (id name to command record text, one read by the
// menus and one by the toolbars, always with the same content, so one map serves
// both) and the accelerator list built from the user's "commands.xml".
// User-interface thread.
#pragma once

#include "menus/CommandObject.h"
#include "menus/ShortcutKeys.h"

#include <wx/string.h>

#include <map>

using zdxCommandMap = std::map<wxString, wxString>;

class zdxCommandMaps
{
public:
    // Empties the maps and fills them from the command catalogue, in table order (a
    // later record of the same name replaces an earlier one).
    void InitToolbarAndMenuCommandTables();

    // Applies the commands file at path: for the first element of each "Name" the
    // maps hold, its "CustomLabel" (empty when absent) becomes the record's custom
    // label and its "ShortcutKey" the record's keys, so the menu item shows the key the
    // file gives (none when the file removed it; a later element's key when only that
    // one holds a key in the key set). Column keyMapMode of every element's
    // "ShortcutKey" gives an accelerator entry. The list is
    // emptied first; false, with the list empty and the maps unchanged, when the file
    // cannot be parsed.
    bool LoadCommandsXML(const wxString& path, int keyMapMode);

    void Clear();

    const zdxCommandMap& MenuCommands() const { return m_commands; }
    const zdxCommandMap& ToolbarCommands() const { return m_commands; }
    const zdxAccelList& AcceleratorList() const { return m_accelerators; }

    // The record of an id name in the menu map; false when the map lacks it.
    bool FindMenuCommand(const wxString& idName, CommandObject& command) const;

private:
    void Store(const wxString& name, const wxString& text);

    zdxCommandMap m_commands;
    zdxAccelList m_accelerators;
};
