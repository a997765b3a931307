// The context menus of the folder explorer and the Places list as data: which
// entries, in which order, with which labels and pictures, and the texts of the
// delete question. The windows turn them into menus.
#pragma once

#include <wx/string.h>

#include <vector>

struct PlacesMenuEntry
{
    int id = 0; // 0: a separator
    wxString label;
    int image = 0; // the command whose 16-pixel picture it shows; 0: none
};
using PlacesMenu = std::vector<PlacesMenuEntry>;

// Command ids of the explorer's menu.
namespace ExplorerCommand {
constexpr int kSetFilters = 1001, kRefresh = 1002, kSetRoot = 1003, kRestoreRoot = 1004,
              kLoadFirst = 1005, kLoadSecond = 1006, kLoadThird = 1007, kNewSession = 1008,
              kNew3WaySession = 1009, kOpenFiles = 1010, kTerminal = 1011, kDelete = 1013,
              kHome = 1014;
}

// Command ids of the Places list's menu and its editing commands.
namespace PlaceListCommand {
constexpr int kRefresh = 1001, kLoadFirst = 1004, kLoadSecond = 1005, kLoadThird = 1006,
              kNewSession = 1007, kNew3WaySession = 1008, kOpenFiles = 1009, kTerminal = 1010,
              kDelete = 1012, kRename = 1014, kNewFolder = 1017, kNewFile = 1018;
}

// Compare modes 1, 2 and 7.
bool IsPlacesFolderMode(int mode);

// "Delete Files/Directories", "Delete Directory", "Delete Directories", "Delete File"
// or "Delete Files".
wxString DeleteLabel(int folders, int files);

struct DeleteQuestion
{
    wxString text;
    wxString caption;
};
// The question before deleting: one folder or one file by name, else the count.
DeleteQuestion DeleteQuestionFor(int count, bool singleIsFolder, const wxString& singleName);

struct ExplorerMenuState
{
    bool hitItem = false;   // the click hit an item
    bool hasRecord = false; // the hit item has an item record
    bool hitIsFolder = false;
    int rootMode = 0; // 1 while a folder is the only top-level item
    int folders = 0;  // among the selected items
    int files = 0;
    int compareMode = 0; // 0 without an active compare window
};
// Empty when no menu opens.
PlacesMenu ExplorerMenu(const ExplorerMenuState& state);

struct PlaceListMenuState
{
    int folders = 0; // recorded paths naming existing folders
    int files = 0;   // the other recorded paths
    int compareMode = 0;
};
// The caller shows no menu when nothing is selected or a path holds "/..".
PlacesMenu PlaceListMenu(const PlaceListMenuState& state);
