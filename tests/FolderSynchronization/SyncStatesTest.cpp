/*
 * Pins the lookup functions of folder synchronization to tables of expected results. A pair of
 * comparison codes gives a state, a state and an action give the action that goes with it on the
 * opposite side, and further functions turn codes into the texts shown or into yes and no. Codes
 * without a meaning are tested along with the known ones, so the fallback result, 0 or an empty
 * text, is part of what callers may rely on.
 */
#include "FolderSynchronization/SyncStates.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

TEST(GetSFState, FullTableOfCodePairs)
{
    // The fourteen pairs that have a state; all others must give 0. The order of a pair matters:
    // (5, 6) is state 1 and its mirror (6, 5) is state 2, just as (16, 3) is 4 and (3, 16) is 5.
    const std::map<std::pair<int, int>, int> states = {
        {{5, 6}, 1},   {{7, 8}, 1},   {{6, 5}, 2},  {{8, 7}, 2},  {{12, 12}, 3},
        {{20, 20}, 3}, {{16, 3}, 4},  {{15, 4}, 4}, {{3, 16}, 5}, {{4, 15}, 5},
        {{9, 9}, 6},   {{10, 10}, 6}, {{1, 1}, 7},  {{2, 2}, 7}};
    // The counters are int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int left = 0; left < 256; ++left) {
        for (int right = 0; right < 256; ++right) {
            const auto it = states.find({left, right});
            const int expected = it == states.end() ? 0 : it->second;
            // An assertion, so that a broken table stops at the first wrong pair instead of
            // reporting up to 65536 of them.
            ASSERT_EQ(GetSFState(static_cast<uint8_t>(left), static_cast<uint8_t>(right)), expected)
                << left << ", " << right;
        }
    }
}

// A result of 0 means that the other side's action is left alone. State 4 with action 1 gives 4,
// so copying an item found on one side sets the other side to None, while state 4 with action 2
// gives 0.
TEST(TestStateAndAction, CompanionActionOfEveryStateAndAction)
{
    // Rows: states 0 to 8; columns: actions 0 to 5.
    const int expected[9][6] = {
        {0, 0, 0, 0, 0, 0}, {0, 3, 3, 0, 0, 0}, {0, 3, 3, 0, 0, 0},
        {0, 3, 3, 0, 0, 0}, {0, 4, 0, 0, 0, 0}, {0, 0, 4, 0, 0, 0},
        {0, 3, 3, 0, 0, 0}, {0, 4, 4, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
    };
    // The loops go past the known values on purpose: states 0 and 8 and actions 0 and 5 have no
    // companion, and neither have actions 3 and 4 in any state.
    for (int state = 0; state < 9; ++state)
        for (int action = 0; action < 6; ++action)
            EXPECT_EQ(expected[state][action],
                      TestStateAndAction(static_cast<uint8_t>(state), static_cast<uint8_t>(action)))
                << state << ", " << action;
}

TEST(GetSFAction, TextsOfTheActionCodes)
{
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {1, "Copy-->"}, {2, "<--Copy"}, {3, "Delete"}, {4, "None"}, {5, ""}, {255, ""}};
    for (const auto& [action, text] : cases) {
        // Starts with text so that the empty results prove that the function clears its output for
        // unknown codes.
        wxString out = "stale";
        GetSFAction(out, static_cast<uint8_t>(action));
        EXPECT_EQ(out, text) << action;
    }
}

// A side's deletion that the other side's copy takes the place of reads as a
// replacement; every other pair as its own action.
TEST(SyncActionCellText, AReplacedFileSaysReplace)
{
    // Replace needs a copy that points at the side being deleted. With a copy to the left and a
    // deletion on the right, the deletion keeps its own name.
    const struct
    {
        uint8_t left, right;
        const char* leftText;
        const char* rightText;
    } cases[] = {
        {ZD_SYNC_COPY_RIGHT, ZD_SYNC_DELETE, "Copy-->", "Replace"},
        {ZD_SYNC_DELETE, ZD_SYNC_COPY_LEFT, "Replace", "<--Copy"},
        {ZD_SYNC_COPY_RIGHT, ZD_SYNC_NONE, "Copy-->", "None"},
        {ZD_SYNC_DELETE, ZD_SYNC_DELETE, "Delete", "Delete"},
        {ZD_SYNC_DELETE, ZD_SYNC_COPY_RIGHT, "Delete", "Copy-->"},
        {ZD_SYNC_COPY_LEFT, ZD_SYNC_DELETE, "<--Copy", "Delete"},
        {ZD_SYNC_NONE, 0, "None", ""},
    };
    for (const auto& c : cases) {
        // The codes are cast to int for the message, since a uint8_t would print as a character.
        EXPECT_EQ(SyncActionCellText(c.left, c.right, 0), c.leftText)
            << int(c.left) << int(c.right);
        EXPECT_EQ(SyncActionCellText(c.left, c.right, 1), c.rightText)
            << int(c.left) << int(c.right);
    }
}

TEST(IsDefaultRulesID, OnlyTheFiveBuiltInSets)
{
    for (int id = 0; id < 256; ++id)
        EXPECT_EQ(IsDefaultRulesID(static_cast<uint8_t>(id)), id >= 1 && id <= 5 ? 1 : 0) << id;
}

TEST(IsSyncAvailable, NeedsAClassAndNeitherTheFurtherClassNorTheRoot)
{
    // The cases show which bits count: 0x01 or 0x02 must be set, and neither 0x04 nor 0x10 may be.
    // So 0x09 and 0xC2 pass, as their other bits are ignored, while 0x08 has no class and 0x11
    // fails by 0x10.
    const std::pair<int, int> cases[] = {{0x00, 0}, {0x01, 1}, {0x02, 1}, {0x03, 1},
                                         {0x05, 0}, {0x11, 0}, {0x12, 0}, {0x08, 0},
                                         {0x09, 1}, {0x21, 1}, {0xC2, 1}, {0x14, 0}};
    for (const auto& [flags, expected] : cases)
        EXPECT_EQ(IsSyncAvailable(static_cast<uint8_t>(flags)), expected) << flags;
}

TEST(GetStatusStringID, NamesOfTheDisplayCodes)
{
    // Codes 15 and 16 share one text, so a text cannot be turned back into its code. Code 0 and
    // those from 23 on that are tried here give an empty text.
    const std::pair<int, const char*> cases[] = {{0, ""},
                                                 {1, "Identical Content"},
                                                 {4, "Dir - Absent"},
                                                 {10, "Dir - Same Time, Content Diff"},
                                                 {13, "In Both"},
                                                 {14, "Nothing"},
                                                 {15, "Present"},
                                                 {16, "Present"},
                                                 {18, "Different Permissions"},
                                                 {19, "Excluded from comparison"},
                                                 {21, "Dir - Content Different"},
                                                 {22, "In All"},
                                                 {23, ""},
                                                 {30, ""}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(GetStatusStringID(static_cast<uint8_t>(code)), name) << code;
}

TEST(GetTypeStringID, NamesOfTheFileKinds)
{
    // The index is the kind. The empty last entry stands for kind 6, one past the last named kind.
    const char* const names[] = {"", "Text", "Binary", "Unknown", "Directory", "Archive", ""};
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(GetTypeStringID(static_cast<uint8_t>(kind)), names[kind]) << kind;
}

} // namespace
