/*
 * Exercises the handle through which a line item holds its edited record: it reads like a pointer,
 * its copies share the record, and clearing the record through one handle makes the others read
 * null. One test creates and deletes records on several threads at once, and the last checks two
 * fields that share a byte.
 */
#include "textmodel/EditedRef.h"

#include "textmodel/EditedData.h"
#include "textmodel/LineTableItem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(EditedRefTest, AHandleReadsAndSharesItsRecordLikeThePointer)
{
    LineTableItem item;
    EXPECT_EQ(item.edited, nullptr);
    auto* record = new EditedData();
    record->length = 7;
    item.edited = record;
    EXPECT_EQ(item.edited.get(), record);
    EXPECT_EQ(item.edited->length, 7);

    LineTableItem view = item; // a copy is a view of the same record
    EXPECT_EQ(view.edited, item.edited);
    EditedRef again(record); // handing the record over once more keeps its number
    EXPECT_EQ(again.get(), record);

    ClearEditedData(item.edited);
    EXPECT_EQ(item.edited, nullptr);
    // view itself was not cleared, yet it must answer null rather than the address of the freed
    // record.
    EXPECT_EQ(view.edited.get(), nullptr) << "a deleted record leaves the table";
}

TEST(EditedRefTest, RecordsNumberedAndDeletedOnSeveralThreadsReadBackTheirOwn)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&wrong, t] {
            std::vector<EditedRef> held;
            for (int round = 0; round < kRounds; ++round) {
                auto* record = new EditedData();
                // The length tells which thread made the record: t = 2 and round = 19999 give
                // 59999, and 59999 / 20000 is 2 again.
                record->length = t * kRounds + round;
                held.emplace_back(record);
                if (round % 3 == 2) {
                    // Freed in a different order from the numbering.
                    EditedRef victim = held[held.size() / 2];
                    held.erase(held.begin() + static_cast<long>(held.size() / 2));
                    ClearEditedData(victim);
                }
            }
            for (EditedRef& ref : held) {
                // A handle that reads null counts as wrong too, and is tested first because no
                // length can be read through it.
                if (!ref || ref->length / kRounds != t)
                    ++wrong;
                ClearEditedData(ref);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(EditedRefTest, TheCaretMarkLeavesTheArenaBitOfItsByteAlone)
{
    LineTableItem item;
    item.pooled = 1;
    item.mark = 1;
    item.mark &= static_cast<unsigned char>(~0x01);
    EXPECT_EQ(item.pooled, 1);
    EXPECT_EQ(item.mark, 0);
}

} // namespace
