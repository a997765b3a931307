// The bookmarks of a compare window: names, lookups, panes through swaps and lines
// through merges.
#include "textview/model/CBookmarkList.h"

#include <gtest/gtest.h>

namespace {

TEST(CBookmarkList, EmptyTitlesAreNumberedAndTheCounterSurvivesRemoveAll)
{
    CBookmarkList list;
    for (int i = 0; i < 3; ++i)
        list.add(wxString(), "/a", i + 1, "x", 1, 1, 1);
    EXPECT_EQ("Bookmark 1", list.items()[0].title);
    EXPECT_EQ("Bookmark 3", list.items()[2].title);
    list.remove_all();
    EXPECT_EQ(0, list.count());
    list.add(wxString(), "/a", 1, "x", 1, 1, 1);
    EXPECT_EQ("Bookmark 4", list.items()[0].title);
}

TEST(CBookmarkList, TwoBookmarksOfOneTitleAreToldApartByTheirIds)
{
    CBookmarkList list;
    const auto older = list.add("same", "/a", 3, "x", 1, 1, 1);
    const auto newer = list.add("same", "/a", 9, "y", 1, 1, 1);
    ASSERT_NE(nullptr, list.get("same"));
    EXPECT_EQ(3, list.get("same")->line); // title lookups take the older one
    // Deleting the newer one (the row the user chose) keeps the older one.
    list.removeById(newer);
    ASSERT_EQ(1, list.count());
    EXPECT_EQ(older, list.items()[0].id);
    EXPECT_EQ(1, list.is_there("/a", 3, 1));
    EXPECT_EQ(0, list.is_there("/a", 9, 1));
    list.setTitleById(older, "renamed");
    EXPECT_EQ(nullptr, list.get("same"));
    EXPECT_EQ(3, list.get("renamed")->line);
    EXPECT_EQ(1, list.remove("/a", 3));
    EXPECT_EQ(0, list.count());
}

TEST(CBookmarkList, IsThereMatchesFileLineAndPane)
{
    CBookmarkList list;
    list.add("b", "/a", 5, "x", 1, 1, 1);
    EXPECT_EQ(1, list.is_there("/a", 5, -1));
    EXPECT_EQ(1, list.is_there("/a", 5, 1));
    EXPECT_EQ(0, list.is_there("/a", 5, 2));
    EXPECT_EQ(0, list.is_there("/b", 5, 1));
    EXPECT_EQ(0, list.is_there("/a", 6, 1));
    list.add("no pane", "/c", 1, "x", 0, 1, 1);
    EXPECT_EQ(0, list.is_there("/c", 1, -1));
}

TEST(CBookmarkList, BookmarksFollowTheirFileThroughSwaps)
{
    CBookmarkList list;
    list.add("b", "/left", 4, "x", 1, 1, 1);
    // Panes 1 and 2 swapped: the window now numbers them 2, 1, 3.
    list.update_location(2, 1, 3, 1);
    EXPECT_EQ(2, list.items()[0].pane);
    // The painter of pane 2, which now shows the file, finds it; pane 1 does not.
    EXPECT_EQ(1, list.is_there("/left", 4, 2));
    EXPECT_EQ(0, list.is_there("/left", 4, 1));
    // Swapped back, it is in pane 1 again.
    list.update_location(2, 1, 3, 1);
    EXPECT_EQ(1, list.is_there("/left", 4, 1));
    EXPECT_EQ(-1, CBookmarkList::SetPaneNum(1, 7, 1, 2, 3));
    EXPECT_EQ(3, CBookmarkList::SetPaneNum(1, 3, 1, 2, 3));
}

TEST(CBookmarkList, MergesMoveAndDropBookmarksAndUndoBringsThemBack)
{
    CBookmarkList list;
    list.add("inside", "/a", 15, "x", 1, 1, 1);
    list.add("after", "/a", 25, "x", 1, 1, 1);
    list.add("first after", "/a", 20, "x", 1, 1, 1);
    list.add("before", "/a", 10, "x", 1, 1, 1);
    list.add("other file", "/b", 25, "x", 2, 2, 1);
    // Lines 11 to 19 replaced by 4 lines.
    list.apply_merge("/a", 10, 20, 4);
    EXPECT_EQ(-1, list.get("inside")->line);
    EXPECT_EQ(20, list.get("after")->line);
    EXPECT_EQ(15, list.get("first after")->line); // the line after the block moves too
    EXPECT_EQ(10, list.get("before")->line);
    EXPECT_EQ(25, list.get("other file")->line);
    list.undo_last_merge();
    EXPECT_EQ(15, list.get("inside")->line);
    EXPECT_EQ(25, list.get("after")->line);
    EXPECT_EQ(20, list.get("first after")->line);
}

TEST(CBookmarkList, AMergeAtSeveralPlacesMovesEachBookmarkByTheBlocksAboveIt)
{
    CBookmarkList list;
    list.add("top", "/a", 2, "x", 1, 1, 1);
    list.add("between", "/a", 8, "x", 1, 1, 1);
    list.add("in second", "/a", 12, "x", 1, 1, 1);
    list.add("bottom", "/a", 30, "x", 1, 1, 1);
    // Lines 4-5 replaced by 4 lines (+2), lines 11-13 removed (-3).
    list.apply_merges("/a", {{3, 6, 4}, {10, 14, 0}});
    EXPECT_EQ(2, list.get("top")->line);
    EXPECT_EQ(10, list.get("between")->line);
    EXPECT_EQ(-1, list.get("in second")->line);
    EXPECT_EQ(29, list.get("bottom")->line);
    list.undo_last_merge();
    EXPECT_EQ(8, list.get("between")->line);
    EXPECT_EQ(12, list.get("in second")->line);
    EXPECT_EQ(30, list.get("bottom")->line);
}

TEST(CBookmarkList, UndoTakesBackOnlyTheLastMerge)
{
    CBookmarkList list;
    list.add("b", "/a", 30, "x", 1, 1, 1);
    list.add("c", "/a", 5, "x", 1, 1, 1);
    list.apply_merge_LineMode("/a", 10, 2); // 30 -> 32
    list.apply_merge_LineMode("/a", 3, 1);  // 32 -> 33, 5 -> 6
    list.undo_last_merge();
    EXPECT_EQ(32, list.get("b")->line);
    EXPECT_EQ(5, list.get("c")->line);
    // A bookmark dropped by a merge is gone for good at the next one.
    list.apply_merge("/a", 4, 7, 1);
    EXPECT_EQ(-1, list.get("c")->line);
    list.apply_merge_LineMode("/a", 100, 1);
    EXPECT_EQ(nullptr, list.get("c"));
}

} // namespace
