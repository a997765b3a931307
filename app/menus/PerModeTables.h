// What the menus show in each compare mode: the labels of the merge commands that
// serve several pane pairs and the ids of the View menu's toolbar items. Window-free;
// the menu rebuilds apply them. The mode groups are the sessions' (stSessionSettings.h).
#pragma once

#include <wx/string.h>

// Compare modes.
enum zdxCompareMode : int
{
    kModeFolder = 1,
    kModeFolder3 = 2,
    kModeText = 3,
    kModeText3 = 4,
    kModeBinaryFast = 5,
    kModeBinarySmart = 6,
    kModeFolderSync = 7,
};

// The id of the View menu's item for toolbar i (from 0): 30790 + i for the first
// eleven; the ids after them belong to other commands, so later toolbars take ids from
// 30700 on, which no command uses. -1 beyond the last free id.
int ToolbarMenuItemId(unsigned toolbar);

// First and last id of the theme items of the Themes submenu.
constexpr int kFirstThemeItemId = 30287;
constexpr int kLastThemeItemId = 30307;

// Labels of the merge commands for the pane pair a text session acts on: the first
// and second pane (steps A and B), or the second and third (step C).
struct zdxMergeLabel
{
    int commandId;
    const wchar_t* firstPair;
    const wchar_t* secondPair;
};

// The two block merges (relabelled keeping their shortcut) and the four advanced
// merges (relabelled without it).
extern const zdxMergeLabel kBlockMergeLabels[2];
extern const zdxMergeLabel kAdvancedMergeLabels[4];
