// The flags of a text pane's context menu: the pair its commands act on and the
// bookmark command offered.
#include "textview/model/PaneMenuFlags.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

// In 3-way the outer panes fix the pair, 1-2 for the left and 2-3 for the right, whatever pair is
// active; the active pair decides only for the middle pane. In 2-way the pair flag stays off even
// when the active pair is 2.
TEST(PaneMenuFlags, PairAndBookmarkCommandOfTheLineClicked)
{
    struct Case
    {
        const char* name;
        // A row offers at most one bookmark command, and none without a file or on padding. The
        // row type alone is enough to refuse: type 4 gives no command although its real line is 3,
        // while type 5 keeps its command. For the pair 2-3, adding also needs show mode 0, but
        // deleting does not.
        PaneMenuFacts facts;
        unsigned flags;
    };
    // threeWay, pane, activePair, hasFile, realLine, bookmarked, rowType, showMode
    const Case cases[] = {
        {"2-way line", {false, 1, 1, true, 3, false, 0, 0}, kMenuAddBookmark},
        {"2-way right pane", {false, 2, 1, true, 3, false, 1, 0}, kMenuAddBookmark},
        {"bookmarked line", {false, 1, 1, true, 3, true, 0, 0}, kMenuDeleteBookmark},
        {"padding row", {false, 1, 1, true, 0, false, 2, 0}, 0},
        {"no file", {false, 2, 1, false, 3, false, 0, 0}, 0},
        {"2-way ignores the pair", {false, 2, 2, true, 3, false, 0, 0}, kMenuAddBookmark},
        {"3-way left pane", {true, 1, 2, true, 3, false, 0, 0}, kMenuAddBookmark},
        {"3-way right pane", {true, 3, 1, true, 3, false, 0, 0}, kMenuPair23 | kMenuAddBookmark},
        {"3-way middle, pair 2-3",
         {true, 2, 2, true, 3, false, 0, 0},
         kMenuPair23 | kMenuAddBookmark},
        {"3-way middle, pair 1-2", {true, 2, 1, true, 3, false, 0, 0}, kMenuAddBookmark},
        {"pair 2-3 adds in all lines only", {true, 3, 2, true, 3, false, 0, 1}, kMenuPair23},
        {"pair 1-2 adds in any show mode", {true, 1, 1, true, 3, false, 1, 1}, kMenuAddBookmark},
        {"pair 2-3 deletes in any show mode",
         {true, 3, 2, true, 3, true, 0, 1},
         kMenuPair23 | kMenuDeleteBookmark},
        {"padding types 3 and 4", {false, 1, 1, true, 3, false, 4, 0}, 0},
        {"ignored-block padding keeps its line",
         {false, 1, 1, true, 3, false, 5, 0},
         kMenuAddBookmark},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.flags, PaneMenuFlags(c.facts)) << c.name;
}

} // namespace
