// The flags a text pane's context menu opens with: the pair its commands act on and
// the bookmark command it offers for the line clicked. Display-free.
#pragma once

namespace textview {

constexpr unsigned kMenuPair23 = 0x28;         // the commands act on pair 2-3
constexpr unsigned kMenuAddBookmark = 0x40;    // "Add line to bookmarks"
constexpr unsigned kMenuDeleteBookmark = 0x80; // "Delete Bookmark"

struct PaneMenuFacts
{
    bool threeWay = false;
    int pane = 1;       // 1 to 3
    int activePair = 1; // the controller's pair after the click: 1 (1-2) or 2 (2-3)
    bool hasFile = false;
    int realLine = 0; // the line clicked; 0 on a padding row or below the rows
    bool bookmarked = false;
    unsigned rowType = 0; // the row's type in the pane's slot
    int showMode = 0;     // 0 all lines, 1 differences, 2 matches
};

// The pair a click on a pane makes current: pane 1 pair 1-2, pane 3 pair 2-3, the
// middle pane the controller's active pair; 1 in a 2-way comparison.
int PaneMenuPair(const PaneMenuFacts& facts);
unsigned PaneMenuFlags(const PaneMenuFacts& facts);

} // namespace textview
