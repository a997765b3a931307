// The right-click menus of the compare area, built afresh from a snapshot of the
// active compare window: the new-session menu, the text panes' menu (modes 3, 4), the
// folder views' menu (modes 1, 2, 7) and the binary panes' menu (modes 5, 6). The menus only carry
// command ids; a chosen item reaches the main frame as the same id from the menu bar would.
#pragma once

#include <wx/string.h>

#include <vector>

struct zdxContextMenuEntry
{
    enum Kind
    {
        kItem,
        kSeparator,
        kSubmenu
    };
    Kind kind = kItem;
    wxString label; // English; the window translates it
    int id = -1;
    int image = 0; // the command id whose picture the item shows; 0: none
    bool enabled = true;
    bool checkable = false;                    // the update handler sets its check mark
    bool checked = false;                      // a check item shown checked
    wxString labelTail;                        // shown after the translated label as it is
    std::vector<zdxContextMenuEntry> children; // kSubmenu only
};

// Bits of the state byte a text pane passes with its right-click.
enum zdxTextMenuBits : unsigned char
{
    kMenuBitsPair23 = 0x28,     // the clicked list shows the pair 2-3 of a 3-way compare
    kMenuBitAddBookmark = 0x40, // offer "Add line to bookmarks"
    kMenuBitBookmarked = 0x80,  // the line under the pointer carries a bookmark
};

// Bits of the state byte a folder view passes with its right-click: the merge
// directions the row allows (set for each side the row is on), and the two groups.
enum zdxFolderMenuBits : unsigned char
{
    kFolderBitMerge12 = 0x01,
    kFolderBitMerge13 = 0x02,
    kFolderBitMerge21 = 0x04,
    kFolderBitMerge23 = 0x08,
    kFolderBitMerge31 = 0x10,
    kFolderBitMerge32 = 0x20,
    kFolderBitLeftToRight = 0x40,
    kFolderBitRightToLeft = 0x80,
};

// What the folder menu reads of the folder view and its controller.
struct zdxFolderMenuState
{
    bool hasRow = false;        // a row was under the pointer
    unsigned presence = 0;      // bits 0-2: the row is on side 1-3
    bool rowIsFolder = false;   // the row is a folder
    bool lastRowIsFile = false; // the last right-click on a row hit a file
    int clickedSide = 0;        // the view clicked last (also the active pane)
    bool markEnabled = false;   // Mark, for the clicked side
    bool hideMarkedEnabled = false;
    bool showHiddenEnabled = false;
    wxString chosen[3]; // what an earlier load choice gave compare panes 1-3; empty: none
};

// Indexes of the cached merge flags of one pair.
enum zdxMergeFlag
{
    kMergeLeftToRightFlag,
    kMergeRightToLeftFlag,
    kMergeLeftToRightBeforeFlag,
    kMergeLeftToRightAfterFlag,
    kMergeRightToLeftBeforeFlag,
    kMergeRightToLeftAfterFlag,
    kMergeFlagCount
};

struct zdxContextMenuState
{
    bool hasWindow = false;  // the active child is a compare window
    bool newSession = false; // the new-session menu in its submenu form is asked for
    bool hasSession = false;
    bool toolbarEnabled = false; // false while a comparison or report keeps the window busy
    bool hasController = false;  // the controller of the window's mode
    int mode = 0;
    bool running = false;
    int activePane = 1;
    int readOnlyPane = 0;
    int showMode = 0;                         // 0 all lines, 1 differences, 2 matching
    bool loaded[3] = {};                      // L1, L2, L3
    unsigned char stateBits = 0;              // zdxTextMenuBits
    int activePair = 1;                       // the text controller's active pair
    bool mergeFlags[2][kMergeFlagCount] = {}; // per pair 1-2, 2-3
    bool activeBoxHasText = false;            // the active pane's file-name box holds text
    int caretRow = -1;
    int alignment[3] = {-1, -1, -1}; // manual alignment line of panes 1-3
    bool pasteEnabled = false;
    zdxFolderMenuState folder; // folder modes only
};

// The menu to show; empty when none is.
std::vector<zdxContextMenuEntry> BuildContextMenu(const zdxContextMenuState& state);
