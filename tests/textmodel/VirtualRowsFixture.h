// Line stores laid out from change lists written by hand: tables filled from
// texts, records built field by field, and the rows read back as short strings
// ("3.1c": line 3, kind 1, letter c; "-.2": a padding row of kind 2).
#pragma once

#include "services/ChangeRecord.h"
#include "services/zdxResult.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rows {

// Fills line tables from plain texts, lays them out from change records and reads the rows back in
// forms that tests can compare. A test calls Fill for its slots, adds records to list1 or list2
// and then calls LayOut; Rows, Shapes and Take read what the store holds at that moment. The host
// keeps raw pointers to both lists, so ResetStore, which replaces the store and the lists, has to
// come before any filling. The Expect helpers check the store's lookups against a plain walk over
// its rows.
inline LineTableItem* NewLine(const std::string& text)
{
    auto* item = new LineTableItem();
    const std::string withEnd = text + "\n";
    item->text = CopyLineText(withEnd.data(), withEnd.size());
    item->length = withEnd.size();
    item->flags = zdxLineFlags::kLF;
    return item;
}

inline void Fill(CText3ModeResultWrapper& store, int slot, const std::vector<std::string>& lines)
{
    // Starts null for an empty table and is handed to each call, so the lines are linked in the
    // order of the texts.
    LineTableItem* tail = nullptr;
    for (const std::string& line : lines)
        store.AddItemToLineTable(slot, NewLine(line), tail);
    // The count is brought up to date before the index is rebuilt; a layout needs both to match
    // the new lines.
    store.UpdateRealLineCount(slot);
    store.RebuildLineIndex(slot);
}

inline change_info Record(char kind, std::int64_t first0, std::int64_t last0, std::int64_t first1,
                          std::int64_t last1, std::vector<std::int32_t> missing0 = {},
                          std::vector<std::int32_t> missing1 = {})
{
    change_info r = ChangeRecord(kind, first0, last0, first1, last1);
    if (!missing0.empty()) {
        r.m_count0 = std::int32_t(missing0.size());
        r.m_lines0 = new std::int32_t[missing0.size()];
        std::copy(missing0.begin(), missing0.end(), r.m_lines0);
    }
    if (!missing1.empty()) {
        r.m_count1 = std::int32_t(missing1.size());
        r.m_lines1 = new std::int32_t[missing1.size()];
        std::copy(missing1.begin(), missing1.end(), r.m_lines1);
    }
    return r;
}

// A row with the item it shows (null for padding).
inline std::string Row(const stVirtRow& row, const LineTableItem* item)
{
    std::string text = row.line > 0 ? std::to_string(row.line) : std::string("-");
    text += "." + std::to_string(int(row.kind));
    // The letter does not depend on the kind: an equal row can carry one too, as in "1.0e".
    if (item && item->symbol)
        text += item->symbol;
    return text;
}

// Row records only (line and kind), for comparing two layouts.
struct RowShape
{
    std::int32_t line;
    unsigned char kind;
    // Letters are left out, so two layouts that differ just in letters compare equal here; tests
    // that care about them compare Rows as well.
    bool operator==(const RowShape& o) const { return line == o.line && kind == o.kind; }
};

class Layout : public ::testing::Test
{
protected:
    Layout() { ResetStore(0); }

    void ResetStore(int threeWay)
    {
        // The old store is destroyed before the new one is built, as both work on the same host; a
        // plain assignment would let the two overlap.
        store.reset();
        store = std::make_unique<CText3ModeResultWrapper>(&host, threeWay);
        host.rows.files[2] = threeWay != 0;
        list1 = std::make_unique<zdxResult>(nullptr);
        list2 = std::make_unique<zdxResult>(nullptr);
        // Set again whenever the lists are replaced, or the host would point at freed lists.
        host.rows.pair1 = list1.get();
        host.rows.pair2 = list2.get();
    }

    void Add(zdxResult& list, const change_info& record)
    {
        // A failed ASSERT returns from this helper alone, which is why it returns void; the
        // calling test goes on.
        ASSERT_TRUE(list.AddNodeToCurrent(&record));
    }

    // Lays out the filled tables without file objects. The tests expect 1 when the change list has
    // records and 0 when it is empty.
    int LayOut(bool threeWay = false)
    {
        return store->Init(list1.get(), threeWay ? list2.get() : nullptr, nullptr, nullptr,
                           nullptr);
    }

    std::vector<std::string> Rows(int slot) const
    {
        std::vector<std::string> out;
        // Rows are numbered from 1, so the last one is GetAllCount itself.
        for (std::int32_t r = 1; r <= store->GetAllCount(slot); ++r)
            out.push_back(Row(*store->GetVirtRow(slot, r), store->GetVirtRowItem(slot, r)));
        return out;
    }

    std::vector<RowShape> Shapes(int slot) const
    {
        std::vector<RowShape> out;
        for (std::int32_t r = 1; r <= store->GetAllCount(slot); ++r) {
            const std::optional<stVirtRow> row = store->GetVirtRow(slot, r);
            out.push_back({row->line, row->kind});
        }
        return out;
    }

    // Rows and counts of the first slots, to compare two layouts.
    struct Snapshot
    {
        std::vector<std::vector<RowShape>> shapes;
        std::vector<std::vector<std::int32_t>> counts;
        bool operator==(const Snapshot& o) const
        {
            return shapes == o.shapes && counts == o.counts;
        }
    };
    // Copies shapes and counts out of the store, so a snapshot stays valid after a later layout
    // has changed the rows.
    Snapshot Take(int slots) const
    {
        Snapshot snapshot;
        for (int s = 0; s < slots; ++s) {
            snapshot.shapes.push_back(Shapes(s));
            snapshot.counts.push_back({store->GetAllCount(s), store->GetDiffCount(s),
                                       store->GetDiffFakedCount(s), store->GetMatchCount(s),
                                       store->GetMatchFakedCount(s)});
        }
        return snapshot;
    }

    // Every row is found again through the maps of show modes 1 and 2, and the maps
    // hold exactly the rows of their kinds.
    void ExpectMapsRoundTrip(int slot) const
    {
        std::int32_t differing = 0;
        std::int32_t matching = 0;
        for (std::int32_t r = 1; r <= store->GetAllCount(slot); ++r) {
            const std::optional<stVirtRow> row = store->GetVirtRow(slot, r);
            const std::int32_t d = store->GetDiffAndFakeNumByVirtLineNum(slot, r);
            const std::int32_t m = store->GetMatchNumByVirtLineNum(slot, r);
            if (zdxRowKind::IsDifference(row->kind)) {
                // The maps return a position one higher than the one the reverse lookup takes,
                // which leaves 0 to mean that the row is not in this map. For rows "1.0", "2.1c",
                // "-.2", row 2 gives 2 and is found again with 1; row 3 gives 3 and is found with
                // 2.
                ASSERT_EQ(d, ++differing + 1) << "row " << r;
                EXPECT_EQ(store->GetVirtLineNumByDiffAndFakeNum(slot, d - 1), r);
                EXPECT_EQ(m, 0);
            } else {
                ASSERT_EQ(m, ++matching + 1) << "row " << r;
                EXPECT_EQ(store->GetVirtLineNumByMatchNum(slot, m - 1), r);
                EXPECT_EQ(d, 0);
            }
        }
        // Padding rows are counted apart from real lines, so both counts together must give the
        // rows seen.
        EXPECT_EQ(differing, store->GetDiffCount(slot) + store->GetDiffFakedCount(slot));
        EXPECT_EQ(matching, store->GetMatchCount(slot) + store->GetMatchFakedCount(slot));
        ExpectLinesFindTheirRows(slot);
    }

    // Every line finds the row that shows it, with that row's change record, and a
    // line no row shows finds none.
    void ExpectLinesFindTheirRows(int slot) const
    {
        // Index 0 stays unused and the last index is one past the last line, which must find row 0
        // like any line that has no row.
        std::vector<std::int32_t> rowOf(std::size_t(store->GetRealCount(slot)) + 2, 0);
        for (std::int32_t r = 1; r <= store->GetAllCount(slot); ++r) {
            const std::int32_t line = store->GetRealLineNum(slot, r);
            if (line > 0 && std::size_t(line) < rowOf.size())
                rowOf[std::size_t(line)] = r;
        }
        for (unsigned line = 1; line < rowOf.size(); ++line) {
            EXPECT_EQ(store->GetVirtualLineNum(slot, line), rowOf[line]) << "line " << line;
            // The last argument chooses what the number means: 1 for a line, 0 for a row. Both
            // ways must lead to the same change record.
            EXPECT_EQ(store->GetResultNumber(slot, line, 1),
                      store->GetResultNumber(slot, rowOf[line], 0))
                << "line " << line;
        }
    }

    // Declared before the store, which holds its address, so it is destroyed after the store.
    FakeTextHost host;
    std::unique_ptr<CText3ModeResultWrapper> store;
    std::unique_ptr<zdxResult> list1;
    std::unique_ptr<zdxResult> list2;
};

} // namespace rows
