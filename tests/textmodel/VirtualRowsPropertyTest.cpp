// Layout properties over random small comparisons (fixed seeds): the rows an
// engine's change list must give, the maps of the three show modes, the middle
// file kept aligned in 3-way, and the quick relayout reproducing a full layout.
#include "textmodel/VirtualRowsScript.h"

using rows::Script;
using rows::ScriptWriter;

namespace {

constexpr unsigned kSeeds = 2000;

class Property : public rows::ScriptLayout
{
protected:
    // The real lines a slot shows, in row order.
    std::vector<int> Shown(int slot) const
    {
        std::vector<int> lines;
        for (const rows::RowShape& row : Shapes(slot)) {
            if (row.line > 0)
                lines.push_back(row.line);
        }
        return lines;
    }

    static std::vector<int> OneTo(std::size_t n)
    {
        std::vector<int> lines(n);
        for (std::size_t k = 0; k < n; ++k)
            lines[k] = int(k) + 1;
        return lines;
    }
};

TEST_F(Property, TwoWayRowsFollowTheChangeList)
{
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        const Script script = ScriptWriter(seed, true).Write();
        LoadTwoWay(script);
        ASSERT_EQ(LayOut(), script.records.empty() ? 0 : 1);
        ASSERT_EQ(Rows(0), script.rows0);
        ASSERT_EQ(Rows(1), script.rows1);
        for (int slot = 0; slot < 2; ++slot)
            ExpectMapsRoundTrip(slot);
    }
}

TEST_F(Property, QuickRelayoutOfUneditedTablesEqualsTheFullLayout)
{
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        const Script script = ScriptWriter(seed, true).Write();
        LoadTwoWay(script);
        LayOut();
        const Snapshot full = Take(4);
        const std::vector<std::string> letters0 = Rows(0), letters1 = Rows(1);
        ASSERT_EQ(store->UpdateMaps(0), 1);
        ASSERT_TRUE(Take(4) == full)
            << ::testing::PrintToString(Rows(0)) << " / " << ::testing::PrintToString(Rows(1))
            << " full " << ::testing::PrintToString(letters0) << " / "
            << ::testing::PrintToString(letters1);
        EXPECT_EQ(Rows(0), letters0);
        EXPECT_EQ(Rows(1), letters1);
    }
}

// 3-way: pair 1 compares the first file with the middle one, pair 2 the middle one
// with the third (its list already mirrored: side 1 is the middle file).
TEST_F(Property, ThreeWayKeepsTheMiddleFileAligned)
{
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        const Script pair1 = ScriptWriter(seed, false).Write();
        const Script pair2 = ScriptWriter(seed + 7919, false, int(pair1.second.size())).Write();
        ASSERT_EQ(pair2.first.size(), pair1.second.size());
        ResetStore(1);
        rows::Fill(*store, 0, pair1.first);
        rows::Fill(*store, 1, pair1.second);
        // Slot 2 borrows the middle file's texts, as the compare thread copies it.
        std::vector<std::string> undo;
        store->CloneData(1, 2, false, undo);
        store->RebuildLineIndex(2);
        rows::Fill(*store, 3, pair2.second);
        for (const change_info& r : pair1.records)
            Add(*list1, r);
        for (const change_info& r : pair2.records)
            Add(*list2, r);
        ASSERT_EQ(LayOut(true), pair1.records.empty() && pair2.records.empty() ? 0 : 1);

        const std::int32_t count = store->GetAllCount(0);
        for (int s = 1; s < 4; ++s)
            ASSERT_EQ(store->GetAllCount(s), count);
        ASSERT_EQ(Shown(0), OneTo(pair1.first.size()));
        ASSERT_EQ(Shown(1), OneTo(pair1.second.size()));
        ASSERT_EQ(Shown(3), OneTo(pair2.second.size()));
        const std::vector<rows::RowShape> middle1 = Shapes(1), middle2 = Shapes(2);
        for (std::int32_t r = 0; r < count; ++r)
            ASSERT_EQ(middle1[r].line, middle2[r].line) << "row " << r + 1;
        // Lines that face each other in a pair are lines the pair's list pairs.
        const auto facing1 = rows::FacingLines(pair1.rows0, pair1.rows1);
        const auto facing2 = rows::FacingLines(pair2.rows0, pair2.rows1);
        const std::vector<rows::RowShape> s0 = Shapes(0), s3 = Shapes(3);
        for (std::int32_t r = 0; r < count; ++r) {
            if (s0[r].line > 0 && middle1[r].line > 0) {
                ASSERT_NE(std::find(facing1.begin(), facing1.end(),
                                    std::make_pair(s0[r].line, middle1[r].line)),
                          facing1.end());
            }
            if (middle2[r].line > 0 && s3[r].line > 0) {
                ASSERT_NE(std::find(facing2.begin(), facing2.end(),
                                    std::make_pair(middle2[r].line, s3[r].line)),
                          facing2.end());
            }
        }
        for (int slot = 0; slot < 4; ++slot)
            ExpectMapsRoundTrip(slot);

        const Snapshot full = Take(4);
        ASSERT_EQ(store->UpdateMaps(0), 1);
        ASSERT_TRUE(Take(4) == full);

        // A line typed into the middle pane goes into both middle slots, on one row.
        if (pair1.second.empty())
            continue;
        LineTableItem* typed = rows::NewLine("typed");
        typed->flags |= zdxLineFlags::kInserted;
        LineTableItem* mirror = nullptr;
        const std::int64_t after = std::int64_t(seed % (pair1.second.size() + 1));
        ASSERT_NE(store->InsertItemToLineTable(
                      1, typed, store->GetLineDataOnly(1, after, 1, 0, nullptr, nullptr, nullptr),
                      mirror, false),
                  nullptr);
        FreeLineTableItems(typed, 0);
        ASSERT_EQ(store->UpdateMaps(0), 1);
        const std::int32_t rowsNow = store->GetAllCount(1);
        for (int s = 0; s < 4; ++s)
            ASSERT_EQ(store->GetAllCount(s), rowsNow);
        ASSERT_EQ(Shown(0), OneTo(pair1.first.size()));
        ASSERT_EQ(Shown(1), OneTo(pair1.second.size() + 1));
        ASSERT_EQ(Shown(3), OneTo(pair2.second.size()));
        const std::vector<rows::RowShape> edited1 = Shapes(1), edited2 = Shapes(2);
        for (std::int32_t r = 0; r < rowsNow; ++r)
            ASSERT_EQ(edited1[r].line, edited2[r].line) << "row " << r + 1;
        for (int slot = 0; slot < 4; ++slot)
            ExpectMapsRoundTrip(slot);
    }
}

} // namespace
