// Rows that stand while a copy replaces the lines of their slot (an accept-all
// merge, or the middle file copied into its mirror when it is saved): until the next
// layout no row may show a line the copy or a later delete freed, and a quick
// relayout keeps every row on the line it showed.
#include "textmodel/VirtualRowsFixture.h"

#include <algorithm>

using rows::Layout;
using rows::Record;
using Strings = std::vector<std::string>;

namespace {

class RowsAfterCopy : public Layout
{
protected:
    // Every row of slot shows nothing or a line the slot holds now; read through
    // the row, so a freed line is read as the window would read it.
    void ExpectRowsShowLiveLines(int slot) const
    {
        std::vector<const LineTableItem*> live;
        for (const LineTableItem* item = store->GetLineTable(slot)->next; item; item = item->next)
            live.push_back(item);
        for (std::int32_t r = 1; r <= store->GetAllCount(slot); ++r) {
            LineTableItem out;
            store->GetLineData(slot, r, 0, out, nullptr);
            const LineTableItem* shown = store->GetVirtRowItem(slot, r);
            EXPECT_TRUE(!shown || std::find(live.begin(), live.end(), shown) != live.end())
                << "slot " << slot << " row " << r;
        }
    }

    void LoadThreeWay(const Strings& lines)
    {
        ResetStore(1);
        host.rows.files[2] = true;
        rows::Fill(*store, 0, lines);
        rows::Fill(*store, 1, lines);
        std::vector<std::string> unused;
        store->CloneData(1, 2, false, unused);
        store->RebuildLineIndex(2);
        rows::Fill(*store, 3, lines);
    }

    // Lines first..last of the middle file go as a selection delete takes them: one
    // after the other after the line before, the line index rebuilt after each.
    void DeleteMiddleLines(unsigned first, unsigned last)
    {
        for (unsigned n = first; n <= last; ++n) {
            ASSERT_NE(store->DeleteItemFromTable(1, first - 1, nullptr, false), nullptr);
            store->RebuildLineIndex(1);
        }
        store->UpdateRealLineCount(1);
    }
};

// Saving the middle file copies it into its mirror while the rows stand; lines
// deleted after that leave no row on them in either slot, and the relayout places
// every other line where it stood.
TEST_F(RowsAfterCopy, LinesDeletedAfterTheMiddleFileIsSavedLeaveNoRowBehind)
{
    const Strings lines = {"a", "b", "c", "d", "e", "f"};
    LoadThreeWay(lines);
    ASSERT_EQ(LayOut(true), 0);
    DeleteMiddleLines(2, 4);
    ASSERT_EQ(store->UpdateMaps(0), 1);
    const Snapshot unsaved = Take(4);

    LoadThreeWay(lines);
    ASSERT_EQ(LayOut(true), 0);
    store->SaveAndValidateChanges(1);
    DeleteMiddleLines(2, 4);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        ExpectRowsShowLiveLines(slot);
        for (std::int32_t r = 2; r <= 4; ++r)
            EXPECT_EQ(store->GetVirtRowItem(slot, r), nullptr) << "row " << r;
    }
    ASSERT_EQ(store->UpdateMaps(0), 1);
    EXPECT_EQ(Take(4), unsaved);
    EXPECT_EQ(Rows(2), (Strings{"1.0", "-.5", "-.5", "-.5", "2.0", "3.0"}));
}

// A copy of a shorter table frees the lines past its end: the rows that showed them
// show none, and the lines it kept keep their rows.
TEST_F(RowsAfterCopy, CopyOfAShorterTableDropsTheRowsOfTheLinesItFrees)
{
    rows::Fill(*store, 0, {"a", "b"});
    rows::Fill(*store, 1, {"a", "b", "c", "d"});
    Add(*list1, Record('a', 2, 2, 3, 4));
    ASSERT_EQ(LayOut(), 1);
    LineTableItem* const kept[2] = {store->GetLineItem(1, 1), store->GetLineItem(1, 2)};
    std::vector<std::string> undo;
    store->CloneData(0, 1, true, undo);
    ExpectRowsShowLiveLines(1);
    EXPECT_EQ(store->GetVirtRowItem(1, 1), kept[0]);
    EXPECT_EQ(store->GetVirtRowItem(1, 2), kept[1]);
    EXPECT_EQ(store->GetVirtRowItem(1, 3), nullptr);
    EXPECT_EQ(store->GetVirtRowItem(1, 4), nullptr);
    store->RebuildLineIndex(1);
    EXPECT_EQ(store->GetVirtualLineNum(1, 2), 2);
    ASSERT_EQ(store->UpdateMaps(0), 1);
    EXPECT_EQ(Rows(1), (Strings{"1.0", "2.0"}));
    ExpectLinesFindTheirRows(1);
}

// Copying onto a table whose line index an edit changed: the lines it reuses still
// find their rows, so deleting one of them leaves no row on it.
TEST_F(RowsAfterCopy, LineDeletedAfterACopyOverAnEditedTableLeavesNoRowBehind)
{
    rows::Fill(*store, 0, {"a", "b", "c", "d"});
    rows::Fill(*store, 1, {"a", "b", "c", "d"});
    ASSERT_EQ(LayOut(), 0);
    // A line typed at the top shifts the lines below it from the rows' numbering.
    LineTableItem* typed = rows::NewLine("new");
    LineTableItem* mirror = nullptr;
    ASSERT_NE(store->InsertItemToLineTable(1, typed, store->GetLineTable(1), mirror, false),
              nullptr);
    FreeLineTableItems(typed, 0);
    store->RebuildLineIndex(1);
    store->UpdateRealLineCount(1);
    std::vector<std::string> undo;
    store->CloneData(0, 1, true, undo);
    store->RebuildLineIndex(1);
    ASSERT_NE(store->DeleteItemFromTable(1, 2, nullptr, false), nullptr);
    store->RebuildLineIndex(1);
    ExpectRowsShowLiveLines(1);
    ASSERT_EQ(store->UpdateMaps(0), 1);
    ExpectRowsShowLiveLines(1);
    ExpectLinesFindTheirRows(1);
}

} // namespace
