// 3-way layouts: the middle file (slot 1 in pair 1, its copy slot 2 in pair 2)
// stays on the same rows in both pairs.
#include "textmodel/VirtualRowsFixture.h"

using rows::Layout;
using rows::Record;
using Strings = std::vector<std::string>;

namespace {

class ThreeWay : public Layout
{
protected:
    ThreeWay() { ResetStore(1); }

    void Load(const Strings& first, const Strings& middle, const Strings& third)
    {
        rows::Fill(*store, 0, first);
        rows::Fill(*store, 1, middle);
        store->CloneData(1, 2, false, undo);
        store->RebuildLineIndex(2);
        rows::Fill(*store, 3, third);
    }

    std::vector<std::string> undo;
};

TEST_F(ThreeWay, ExtraLineOfTheThirdFilePadsBothOtherPanes)
{
    Load({"a", "c"}, {"a", "c"}, {"a", "b", "c"});
    Add(*list2, Record('a', 1, 1, 2, 2));
    ASSERT_EQ(LayOut(true), 1);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "-.2", "2.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "-.3", "2.0"}));
    EXPECT_EQ(Rows(2), (Strings{"1.0b", "-.2", "2.0"}));
    EXPECT_EQ(Rows(3), (Strings{"1.0", "2.1a", "3.0"}));
    EXPECT_EQ(store->GetDiffFakedCount(0), 1);
    for (int slot = 0; slot < 4; ++slot)
        ExpectMapsRoundTrip(slot);
}

TEST_F(ThreeWay, LineDeletedFromTheFirstFilePadsTheWholeMiddle)
{
    Load({"a", "d", "c"}, {"a", "c"}, {"a", "c"});
    Add(*list1, Record('d', 2, 2, 1, 1));
    ASSERT_EQ(LayOut(true), 1);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.1d", "3.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0e", "-.3", "2.0"}));
    EXPECT_EQ(Rows(2), (Strings{"1.0", "-.2", "2.0"}));
    EXPECT_EQ(Rows(3), (Strings{"1.0", "-.3", "2.0"}));
}

TEST_F(ThreeWay, IgnoredLineOfTheMiddlePadsTheOtherPair)
{
    host.rows.ignoreBlankLines = true;
    Load({"a", "c"}, {"a", "", "c"}, {"a", "", "c"});
    Add(*list1, Record('g', 1, 1, 2, 2));
    ASSERT_EQ(LayOut(true), 1);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "-.5", "2.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "2.0", "3.0"}));
    EXPECT_EQ(Rows(3), (Strings{"1.0", "2.0", "3.0"}));
}

TEST_F(ThreeWay, WindowInThreeWayModeMakesTheStoreThreeWay)
{
    ResetStore(0);
    struct Mode4 : FakeTextHost
    {
        int GetCompareMode() const override { return 4; }
    } mode4;
    mode4.rows.files[2] = true;
    CText3ModeResultWrapper threeWay(&mode4, 0);
    rows::Fill(threeWay, 0, {"a"});
    rows::Fill(threeWay, 1, {"a"});
    std::vector<std::string> undo;
    threeWay.CloneData(1, 2, false, undo);
    rows::Fill(threeWay, 3, {"a"});
    EXPECT_EQ(threeWay.Init(list1.get(), list2.get(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(threeWay.IsThreeWay(), 1);
    EXPECT_EQ(threeWay.GetAllCount(3), 1);
}

TEST_F(ThreeWay, LineInsertedIntoTheMiddleIsMirroredOnOneRow)
{
    Load({"a", "c"}, {"a", "c"}, {"a", "c"});
    ASSERT_EQ(LayOut(true), 0);
    LineTableItem* typed = rows::NewLine("b");
    typed->flags |= zdxLineFlags::kInserted;
    LineTableItem* mirror = nullptr;
    ASSERT_NE(
        store->InsertItemToLineTable(
            1, typed, store->GetLineDataOnly(1, 1, 1, 0, nullptr, nullptr, nullptr), mirror, false),
        nullptr);
    FreeLineTableItems(typed, 0);
    ASSERT_NE(mirror, nullptr);
    ASSERT_EQ(store->UpdateMaps(0), 1);
    EXPECT_EQ(Rows(0), (Strings{"1.0b", "-.2", "2.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "2.1a", "3.0"}));
    EXPECT_EQ(Rows(2), (Strings{"1.0", "2.1d", "3.0"}));
    EXPECT_EQ(Rows(3), (Strings{"1.0e", "-.3", "2.0"}));
}

} // namespace

namespace {

// The copy of the middle file borrows its head's edit record; laying the slots out
// side by side frees it once.
TEST_F(ThreeWay, HeadsSharingAnEditRecordAreClearedOnce)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ResetStore(1);
        Load({"a", "b"}, {"a", "b"}, {"a", "b"});
        store->GetLineTable(1)->edited = new EditedData();
        store->GetLineTable(2)->edited = store->GetLineTable(1)->edited;
        ASSERT_EQ(LayOut(true), 0);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(store->GetLineTable(slot)->edited.get(), nullptr) << slot;
            EXPECT_EQ(store->GetLineTable(slot)->type, 2) << slot;
        }
    }
}

} // namespace

namespace {

// Deleting a middle line deletes its copy too: both rows that showed it show no line
// until the next layout, and the other rows keep theirs.
TEST_F(ThreeWay, DeletedMiddleLineLeavesBothItsRows)
{
    Load({"a", "b", "c"}, {"a", "b", "c"}, {"a", "b", "c"});
    ASSERT_EQ(LayOut(true), 0);
    LineTableItem* const kept[2] = {store->GetLineItem(1, 3), store->GetLineItem(2, 3)};
    ASSERT_NE(store->DeleteItemFromTable(1, 1, nullptr, false), nullptr);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(store->GetVirtRowItem(slot, 2), nullptr);
        EXPECT_EQ(store->GetVirtRowItem(slot, 3), kept[slot - 1]);
        EXPECT_EQ(store->GetLineDataOnly(slot, 2, 0, 0, nullptr, nullptr, nullptr), nullptr);
    }
    EXPECT_EQ(store->GetVirtRowItem(0, 2), store->GetLineItem(0, 2));
}

} // namespace
