// The session tree's context menu as data: which entries a right click offers on empty
// space, a group, a top-level session, a group's member or several selected nodes.
// The control builds its popup from it.
#pragma once

#include <wx/string.h>

#include <vector>

enum class zdxSessionMenuCase
{
    kSeveral,
    kEmptySpace,
    kGroup,
    kTopSession,
    kMemberSession
};

// Command ids of the entries.
enum zdxSessionMenuId
{
    kMenuAddNewGroup = 100,
    kMenuAddActiveToNewGroup = 101,
    kMenuAddAllToNewGroup = 102,
    kMenuNewTextSession = 104,
    kMenuNewBinaryFastSession = 105,
    kMenuNewBinarySmartSession = 106,
    kMenuNewFolderSession = 107,
    kMenuSaveActiveSession = 108,
    kMenuLoadSession = 109,
    kMenuRenameSession = 110,
    kMenuAddToNewGroup = 112,
    kMenuSessionProperties = 113,
    kMenuDeleteSession = 114,
    kMenuLoadGroup = 115,
    kMenuRenameGroup = 116,
    kMenuAddActiveSession = 117,
    kMenuAddAllSessions = 118,
    kMenuDeleteGroup = 119,
    kMenuLoadSelected = 120,
    kMenuDeleteSelected = 121,
};
// "Add To Group" entries: a range of their own, one id per listed group.
constexpr int kMenuAddToGroupFirst = 9000;
constexpr int kMenuAddToGroupCount = 1000;

struct zdxSessionMenuEntry
{
    int id = 0;     // 0: a separator; -1: a submenu
    wxString label; // translated
    int image = 0;  // the command whose picture the entry shows; 0 none
    std::vector<zdxSessionMenuEntry> submenu;
};

// groups: the labels "Add To Group" lists (all groups but the member's own).
std::vector<zdxSessionMenuEntry> SessionTreeMenu(zdxSessionMenuCase where, bool activeWindow,
                                                 const std::vector<wxString>& groups);
// The mode label AddNewSession receives for entries 104 to 107; empty for another id.
wxString NewSessionKind(int id);
