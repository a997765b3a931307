// The menu items the per-mode rebuilds take out of the menu bar and put back later.
// An item belongs to its menu while it stands in one and to the slots while it is out;
// a slot keeps pointing at its item in both states.
#pragma once

#include <array>

class wxMenu;
class wxMenuItem;

struct zdxMenuItemSlots
{
    wxMenuItem* compareColumnRanges = nullptr;
    wxMenuItem* ignoreColumnRanges = nullptr;
    wxMenuItem* fileIgnore = nullptr;
    wxMenuItem* folderFilters = nullptr;
    wxMenuItem* folderIgnore = nullptr;
    wxMenuItem* previewFirst = nullptr;
    wxMenuItem* previewSecond = nullptr;
    wxMenuItem* previewThird = nullptr;
    wxMenuItem* printFirst = nullptr;
    wxMenuItem* printSecond = nullptr;
    wxMenuItem* printThird = nullptr;
    wxMenuItem* syncFolders = nullptr;
    // The Merge menu while it is out of the menu bar (or the empty one made for it).
    wxMenu* mergeMenu = nullptr;
    // The View menu's item of the first toolbar; never owned.
    wxMenuItem* firstToolbarItem = nullptr;

    // The twelve item slots (not the Merge menu or the first toolbar item).
    std::array<wxMenuItem**, 12> ItemSlots();
};
