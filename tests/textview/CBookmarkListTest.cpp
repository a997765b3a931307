// The bookmarks of a compare window: names, lookups, panes through swaps and lines
// through merges and edits.
#include "textview/model/CBookmarkList.h"

#include "textcompare/stEditUndoItem.h"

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

TEST(CBookmarkList, AFlipOfTwoPanesNamesItsType)
{
    const struct
    {
        int first, second, type;
    } flips[] = {{1, 2, 1}, {2, 1, 1}, {2, 3, 2}, {3, 2, 2}, {1, 3, 3},
                 {3, 1, 3}, {1, 1, 0}, {0, 2, 0}, {3, 4, 0}};
    for (const auto& flip : flips)
        EXPECT_EQ(flip.type, CBookmarkList::FlipType(flip.first, flip.second))
            << flip.first << " " << flip.second;
    // Through a flip of panes 2 and 3 a bookmark of pane 3 goes to pane 2, one of pane
    // 1 stays.
    CBookmarkList list;
    list.add("third", "/third", 7, "x", 3, 3, 2);
    list.add("first", "/first", 2, "x", 1, 1, 1);
    list.update_location(1, 2, 3, CBookmarkList::FlipType(3, 2));
    EXPECT_EQ(1, list.is_there("/third", 7, 2));
    EXPECT_EQ(1, list.is_there("/first", 2, 1));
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

TEST(CBookmarkList, UndoesInARowTakeBackOneMergeEachNewestFirst)
{
    CBookmarkList list;
    list.add("b", "/a", 30, "x", 1, 1, 1);
    list.add("c", "/a", 5, "x", 1, 1, 1);
    list.apply_merge_LineMode("/a", 10, 2); // 30 -> 32
    list.apply_merge_LineMode("/a", 3, 1);  // 32 -> 33, 5 -> 6
    list.undo_last_merge();
    EXPECT_EQ(32, list.get("b")->line);
    EXPECT_EQ(5, list.get("c")->line);
    list.undo_last_merge();
    EXPECT_EQ(30, list.get("b")->line);
    list.undo_last_merge(); // nothing left to undo
    EXPECT_EQ(30, list.get("b")->line);

    // A bookmark dropped by a merge comes back through the merges made after it.
    list.apply_merge("/a", 4, 7, 1); // c dropped, b 30 -> 29
    EXPECT_EQ(-1, list.get("c")->line);
    list.apply_merge_LineMode("/a", 1, 3); // b 29 -> 32
    list.apply_merge("/a", 40, 42, 0);     // below everything: nothing moves
    list.undo_last_merge();
    list.undo_last_merge();
    EXPECT_EQ(29, list.get("b")->line);
    EXPECT_EQ(-1, list.get("c")->line);
    list.undo_last_merge();
    EXPECT_EQ(5, list.get("c")->line);
    EXPECT_EQ(30, list.get("b")->line);

    // Once no undo can revive it, a dropped bookmark is gone.
    list.apply_merge("/a", 4, 7, 1);
    list.undo_last_merge();
    list.apply_merge("/a", 4, 7, 1);
    EXPECT_EQ(-1, list.get("c")->line);
    EXPECT_EQ(2, list.count()) << "still held by the undo";
}

stEditUndoItem UndoStep(zdxEditUndoAction action, unsigned line, unsigned group)
{
    stEditUndoItem item;
    item.action = action;
    item.line = line;
    item.groupId = group;
    return item;
}

// Edits as the in-place editor records them: Enter in the middle of line 4 (line 5
// inserted), Backspace at the start of line 8 (line 8 joined to line 7), a selection
// from line 2 to line 4 deleted (lines 3 and 4 joined into line 2).
TEST(CBookmarkList, EditsMoveTheBookmarksBelowTheLinesTheyAddOrRemove)
{
    using A = zdxEditUndoAction;
    struct Case
    {
        const char* name;
        std::vector<stEditUndoItem> steps;
        std::int64_t expected[5]; // bookmarks on lines 2, 4, 5, 8, 20
    };
    const Case cases[] = {
        {"enter", {UndoStep(A::kReplaced, 4, 1), UndoStep(A::kInserted, 5, 1)}, {2, 4, 6, 9, 21}},
        {"backspace",
         {UndoStep(A::kReplaced, 7, 3), UndoStep(A::kDeleted, 7, 3)},
         {2, 4, 5, 7, 19}},
        {"delete lines",
         {UndoStep(A::kReplaced, 2, 5), UndoStep(A::kDeleted, 2, 5), UndoStep(A::kDeleted, 2, 5)},
         {2, 2, 3, 6, 18}},
        {"typing", {UndoStep(A::kReplaced, 5, 7)}, {2, 4, 5, 8, 20}},
    };
    const std::int64_t lines[5] = {2, 4, 5, 8, 20};
    for (const Case& k : cases) {
        CBookmarkList list;
        for (std::int64_t line : lines)
            list.add(wxString::Format("l%lld", static_cast<long long>(line)), "/a", line, "x", 1, 1,
                     1);
        list.add("other", "/b", 8, "x", 2, 2, 1);
        list.apply_edit("/a", k.steps);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(k.expected[i], list.items()[static_cast<size_t>(i)].line)
                << k.name << " line " << lines[i];
        EXPECT_EQ(8, list.get("other")->line) << k.name;
        list.undo_edit(k.steps.front().groupId + 2); // not this edit's group
        EXPECT_EQ(k.expected[3], list.items()[3].line) << k.name;
        list.undo_edit(k.steps.front().groupId);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lines[i], list.items()[static_cast<size_t>(i)].line) << k.name << " undone";
    }
}

TEST(CBookmarkList, EditsUndoneInARowPutTheBookmarksBackStepByStep)
{
    using A = zdxEditUndoAction;
    CBookmarkList list;
    list.add("m", "/a", 10, "x", 1, 1, 1);
    list.apply_edit("/a", {UndoStep(A::kInserted, 3, 1)});                               // 10 -> 11
    list.apply_edit("/a", {UndoStep(A::kInserted, 3, 3), UndoStep(A::kInserted, 4, 3)}); // -> 13
    list.apply_edit("/a", {UndoStep(A::kDeleted, 1, 5)});                                // -> 12
    EXPECT_EQ(12, list.get("m")->line);
    list.undo_edit(5);
    EXPECT_EQ(13, list.get("m")->line);
    list.undo_edit(3);
    EXPECT_EQ(11, list.get("m")->line);
    list.undo_edit(1);
    EXPECT_EQ(10, list.get("m")->line);
}

} // namespace
