// The toolbar file "ToolConfig.xml": the user's toolbars with their names,
// identifiers and items, in the current form (format version 7, with identifiers) and
// the older form without them. User-interface thread.
#pragma once

#include "menus/CommandMaps.h"
#include "menus/Toolbar.h"

#include <wx/string.h>

#include "menus/MenuXml.h"

// The format version the writer writes.
constexpr unsigned kToolbarFileVersion = 7;

class CToolbarCfgFile
{
public:
    // commands: the toolbar command map the items' id names are looked up in.
    CToolbarCfgFile(const wxString& path, const zdxCommandMap& commands);

    // Sets the accessibility flag: the file is readable and writable by the user.
    void CheckFileIsAccesible();

    // Fill the map from the file (current or older form). False, the map unchanged,
    // when the file is missing or not both readable and writable; false, the map
    // empty and the reason shown, when it cannot be parsed, has no root or another
    // root than "ZDX_MENU_TOOL".
    bool LoadToolbarsFromFile(zdxToolbarMap& toolbars);
    bool LoadToolbarsFromFile_v2Format(zdxToolbarMap& toolbars);

    void CreateToolBarMap(const xmlNode* first, zdxToolbarMap& toolbars) const;
    void CreateToolBarMap_v2Format(const xmlNode* first, zdxToolbarMap& toolbars) const;

    // Replaces the file through a replacement file: a failed write leaves the old
    // file. False, with the reason in *error, when an existing file is not both
    // readable and writable or the write failed.
    bool SaveToolbarsToFile(zdxToolbarMap toolbars, std::string* error = nullptr);

    // The root's "version": 0 for a text with "." (earlier releases) or without a
    // leading number. False, version unchanged, when the file cannot be read.
    bool GetToolbarVersionInFile(unsigned int& version);

    // The file's text for a map, as SaveToolbarsToFile writes it.
    static std::string ToolbarFileText(const zdxToolbarMap& toolbars);

private:
    orvThemes::XmlDocument ParseChecked(bool showMessages);
    bool Load(zdxToolbarMap& toolbars, bool withIds);
    void BuildMap(const xmlNode* first, zdxToolbarMap& toolbars, bool withIds) const;

    bool m_accessible = false;
    wxString m_path;
    const zdxCommandMap& m_commands;
};
