// The sync-action drop-down's entries, first selection and what a choice does to the
// row's two actions.
#include "textview/model/SyncActionChoice.h"

#include "FolderSynchronization/SyncStates.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

// Index 0 of each array is the left side and index 1 the right; the value-initialised row leaves
// all other fields zero.
directory_result_file_data Row(uint8_t leftStatus, uint8_t rightStatus, uint8_t leftAction,
                               uint8_t rightAction)
{
    directory_result_file_data row{};
    row.disp_status[0] = leftStatus;
    row.disp_status[1] = rightStatus;
    row.sync_action[0] = leftAction;
    row.sync_action[1] = rightAction;
    return row;
}

TEST(SyncActionChoice, EntriesOfEachSide)
{
    const auto left = SyncActionEntries(true);
    // A fatal assertion, so a shorter list ends the test before the entries are indexed.
    ASSERT_EQ(3u, left.size());
    EXPECT_EQ("Copy-->", left[0].text);
    EXPECT_EQ(ZD_SYNC_COPY_RIGHT, left[0].code);
    EXPECT_EQ("Delete", left[1].text);
    EXPECT_EQ(ZD_SYNC_DELETE, left[1].code);
    EXPECT_EQ("None", left[2].text);
    EXPECT_EQ(ZD_SYNC_NONE, left[2].code);
    const auto right = SyncActionEntries(false);
    ASSERT_EQ(3u, right.size());
    EXPECT_EQ("<--Copy", right[0].text);
    EXPECT_EQ(ZD_SYNC_COPY_LEFT, right[0].code);
}

TEST(SyncActionChoice, SelectionOfTheCurrentAction)
{
    // Pairs of action and expected entry index. Both copy codes, 1 and 2, give entry 0, 3 gives 1
    // and 4 gives 2; 0 and 9 match no entry and fall back to 0.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {0, 0}, {9, 0}};
    // The action stays an int up to the cast so that a failure prints it as a number; a uint8_t
    // would be streamed as a character.
    for (const auto& [action, entry] : cases)
        EXPECT_EQ(entry, SyncActionSelection(static_cast<uint8_t>(action))) << action;
    // A left action of 2 opens the left tree on its copy entry.
    EXPECT_EQ(0, SyncActionSelection(CurrentSyncAction(Row(5, 6, 2, 4), true)));
    EXPECT_EQ(1, SyncActionSelection(CurrentSyncAction(Row(5, 6, 2, 3), false)));
}

TEST(SyncActionChoice, ChoosingSetsBothSides)
{
    struct Case
    {
        const char* name;
        directory_result_file_data row;
        bool left;
        // The action chosen for the side that left names; leftAfter and rightAfter are the row's
        // two actions once the call returns.
        uint8_t code;
        uint8_t leftAfter, rightAfter;
        // Expected return value: true when an action differs afterwards. Choosing 3 on the right
        // of a row holding 1 and 3 leaves both as they were, so false.
        bool changed;
    };
    const Case cases[] = {
        {"copy the newer left file", Row(5, 6, 4, 4), true, 1, 1, 3, true},
        {"copy an orphan right to the left", Row(3, 16, 4, 4), false, 2, 4, 2, true},
        {"copy between identical files", Row(1, 1, 3, 3), true, 1, 1, 4, true},
        {"none touches only its side", Row(5, 6, 1, 3), true, 4, 4, 3, true},
        {"delete touches only its side", Row(5, 6, 1, 3), false, 3, 1, 3, false},
        {"the same entry again changes nothing", Row(5, 6, 1, 3), true, 1, 1, 3, false},
        {"no companion for an unknown state", Row(0, 0, 4, 4), true, 1, 1, 4, true},
    };
    // Each case is copied because ChooseSyncAction updates the row in place and the table is
    // const.
    for (Case c : cases) {
        EXPECT_EQ(c.changed, ChooseSyncAction(c.row, c.left, c.code)) << c.name;
        EXPECT_EQ(c.leftAfter, c.row.sync_action[0]) << c.name;
        EXPECT_EQ(c.rightAfter, c.row.sync_action[1]) << c.name;
    }
}

} // namespace
