// The menu bar that a menu file describes, as a tree without windows: top-level menus
// from left to right, each with its submenus, command items and separators from top to
// bottom. Only "Menu" elements count inside "MenuBar", and only "Menu", "CommandItem"
// and "Separator" inside a menu; everything else is passed over.
#pragma once

#include <wx/string.h>

#include <vector>

struct zdxMenuEntry
{
    enum class Kind
    {
        Menu,
        Command,
        Separator,
    };
    Kind kind = Kind::Separator;
    wxString label;  // a menu's "Label" as read (a plain "&" before the mnemonic)
    wxString idName; // a command's "IDName"
    std::vector<zdxMenuEntry> children;
};

enum class zdxMenuLayoutResult
{
    kBuilt = 0,
    kNotParsed = 1, // missing, not well-formed, or without a "MenuBar" element
    kEmptyMenuBar = 2,
};

struct zdxMenuLayout
{
    zdxMenuLayoutResult result = zdxMenuLayoutResult::kNotParsed;
    std::vector<zdxMenuEntry> menus;
};

zdxMenuLayout ReadMenuLayout(const wxString& path);
