// The row index of a fill: every row found again by its record and by its item in any
// side's view (a row missing on side 1 included), nothing found that is not shown,
// a refill forgetting the old rows, and the index small enough for large results.
#include "comparewindow/model/FolderRowIndex.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Items as a view hands them out: distinct addresses, 0 for a row a side lacks.
struct Fill
{
    explicit Fill(size_t rows) : records(rows), items(rows * 3) {}
    std::vector<directory_result_file_data> records;
    std::vector<char> items;
    long Item(size_t row, int side) const
    {
        // Every seventh row lacks side 1, every fifth side 2.
        if ((side == 1 && row % 7 == 3) || (side == 2 && row % 5 == 1))
            return 0;
        return reinterpret_cast<long>(&items[row * 3 + static_cast<size_t>(side - 1)]);
    }
    void Into(FolderRowIndex& index) const
    {
        for (size_t row = 0; row < records.size(); ++row) {
            const long entry[3] = {Item(row, 1), Item(row, 2), 0};
            index.Append(&records[row], entry, row % 2 == 0);
        }
    }
};

TEST(FolderRowIndex, FindsEveryRowByRecordAndByEachSidesItem)
{
    for (size_t rows : {size_t{0}, size_t{1}, size_t{17}, size_t{5000}}) {
        SCOPED_TRACE(rows);
        Fill fill(rows);
        FolderRowIndex index;
        fill.Into(index);
        ASSERT_EQ(index.Size(), static_cast<long>(rows));
        for (size_t row = 0; row < rows; ++row) {
            const long entry = static_cast<long>(row);
            EXPECT_EQ(index.OfRecord(&fill.records[row]), entry);
            for (int side : {1, 2}) {
                const long item = fill.Item(row, side);
                EXPECT_EQ(index.Item(entry, side), item);
                if (item) {
                    EXPECT_EQ(index.OfItem(item), entry);
                    EXPECT_EQ(index.RecordOfItem(item), &fill.records[row]);
                }
            }
            EXPECT_EQ(index.Entries()[row].differs, row % 2 == 0);
        }
        EXPECT_EQ(index.OfItem(0), FolderRowIndex::npos);
        EXPECT_EQ(index.OfRecord(nullptr), FolderRowIndex::npos);
        directory_result_file_data stranger{};
        EXPECT_EQ(index.OfRecord(&stranger), FolderRowIndex::npos);
        EXPECT_EQ(index.Record(-1), nullptr);
        EXPECT_EQ(index.Item(static_cast<long>(rows), 1), 0);
    }
}

TEST(FolderRowIndex, ARefillForgetsTheRowsOfTheFillBefore)
{
    Fill first(300), second(40);
    FolderRowIndex index;
    first.Into(index);
    index.Clear();
    second.Into(index);
    EXPECT_EQ(index.Size(), 40);
    for (size_t row = 0; row < 300; ++row) {
        EXPECT_EQ(index.OfRecord(&first.records[row]), FolderRowIndex::npos);
        EXPECT_EQ(index.OfItem(first.Item(row, 2)), FolderRowIndex::npos);
    }
    EXPECT_EQ(index.OfRecord(&second.records[39]), 39);
}

TEST(FolderRowIndex, HoldsUnderOneHundredBytesARow)
{
    constexpr size_t kRows = 100000;
    Fill fill(kRows);
    FolderRowIndex index;
    fill.Into(index);
    EXPECT_LT(index.Bytes(), kRows * 100);
}

} // namespace
