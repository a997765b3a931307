/*
 * Checks the functions that turn status codes into image numbers, image names, packed keys and
 * state image ids, against tables of literal values. A status code and an image number are
 * different scales: GetSrcIndex goes from the first to the second, and StatusBaseImageName takes
 * the second. The tests call the functions directly and share no state, so they can run in any
 * order.
 */
#include "folders/StatusImageIndex.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusImageIndexTest, BaseIndexWithoutLoading)
{
    struct Case
    {
        int code;
        int plain;  // no flags
        int marked; // mark only
        int synced; // sync only
    };
    // Code 3 stays 3 when plain or marked and becomes 33 with the sync flag alone, while code 13
    // becomes 31 only when marked. A result of -1 means that the code has no image, as for 23, 29
    // and 34.
    const Case cases[] = {{0, 0, 26, 0},    {1, 1, 1, 1},     {2, 2, 30, 2},    {3, 3, 3, 33},
                          {4, 4, 27, 4},    {5, 5, 5, 5},     {8, 8, 8, 8},     {10, 10, 10, 10},
                          {12, 12, 28, 12}, {13, 13, 31, 13}, {14, 14, 29, 14}, {15, 15, 31, 15},
                          {16, 16, 16, 16}, {17, 17, 17, 17}, {18, 18, 18, 18}, {19, 19, 31, 19},
                          {20, 20, 20, 20}, {21, 21, 28, 21}, {22, 22, 31, 22}, {23, -1, -1, -1},
                          {29, -1, -1, -1}, {30, 23, 23, 23}, {31, 25, 25, 25}, {32, 25, 25, 25},
                          {33, 23, 23, 23}, {34, -1, -1, -1}, {-1, -1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetSrcIndex(c.code, false, false, false), c.plain);
        EXPECT_EQ(GetSrcIndex(c.code, true, false, false), c.marked);
        EXPECT_EQ(GetSrcIndex(c.code, false, true, false), c.synced);
    }
}

TEST(StatusImageIndexTest, BaseIndexWhileLoading)
{
    for (int code : {1, 5, 6, 9, 11, 16, 17, 20, 30})
        EXPECT_EQ(GetSrcIndex(code, false, false, true), 23) << code;
    // All three flags are set here, and the last one wins: code 3 gives 25 instead of its sync
    // image 33, and code 4 gives 25 instead of its marked image 27.
    for (int code : {3, 4})
        EXPECT_EQ(GetSrcIndex(code, true, true, true), 25) << code;
    EXPECT_EQ(GetSrcIndex(0, false, false, true), 0);
    EXPECT_EQ(GetSrcIndex(0, true, false, true), 26);
    // Most of these codes have an image of their own otherwise, such as 2 and 10, but none while
    // loading.
    for (int code : {2, 7, 10, 12, 13, 15, 21, 31, 33})
        EXPECT_EQ(GetSrcIndex(code, false, false, true), -1) << code;
}

TEST(StatusImageIndexTest, BaseIndexNamesItsOwnImage)
{
    EXPECT_STREQ(StatusBaseImageName(0), "root_folder");
    EXPECT_STREQ(StatusBaseImageName(7), "file_newer");
    EXPECT_STREQ(StatusBaseImageName(17), "file_error");
    EXPECT_STREQ(StatusBaseImageName(18), "folder_error");
    EXPECT_STREQ(StatusBaseImageName(33), "file_absent_sync");
    // 34 is the last image number. It has a name here although status code 34 maps to -1 above.
    EXPECT_STREQ(StatusBaseImageName(34), "drop_down_sync");
    EXPECT_EQ(StatusBaseImageName(35), nullptr);
    EXPECT_EQ(StatusBaseImageName(-1), nullptr);
}

TEST(StatusImageIndexTest, Keys)
{
    // A second part of -1 adds nothing, so the key is the first part alone. That makes (5, -1) and
    // (0, 5) the same key.
    EXPECT_EQ(StatusKey(5, -1), 5);
    EXPECT_EQ(StatusKey(0, 5), 5);
    EXPECT_EQ(StatusKey(2, 11), (2 << 8) | 11);
    // A negative first part must give a negative key whatever the second part is. Callers can rely
    // on the sign only, not on one fixed value.
    EXPECT_LT(StatusKey(-3, -1), 0);
    EXPECT_LT(StatusKey(-3, 4), 0);
}

TEST(StatusImageIndexTest, MiddlePaneSeesTheOtherSides)
{
    struct Case
    {
        unsigned char side, middle, seen;
    };
    const Case cases[] = {{5, 6, 6},   {6, 5, 5},    {7, 1, 8},  {8, 1, 7},  {3, 11, 16},
                          {4, 2, 15},  {11, 3, 3},   {12, 4, 4}, {5, 3, 6},  {9, 3, 9},
                          {10, 4, 10}, {11, 11, 11}, {3, 3, 3},  {1, 12, 1}, {16, 15, 16}};
    for (const Case& c : cases)
        EXPECT_EQ(GetDirStatusFromMiddle(c.side, c.middle), c.seen)
            << int(c.side) << " against " << int(c.middle);

    const unsigned char row[3] = {5, 6, 3};
    unsigned char first = 0, third = 0;
    // The middle element is the reference for both outputs: 5 against 6 gives 6, and 3 against 6
    // gives 16.
    GetDirStatus2(row, first, third);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(third, 16);
    // 77 is no result of the table, so it shows that a null row leaves both outputs untouched.
    first = third = 77;
    GetDirStatus2(nullptr, first, third);
    EXPECT_EQ(first, 77);
    EXPECT_EQ(third, 77);
}

TEST(StatusImageIndexTest, StateImageIdsRoundTrip)
{
    struct Case
    {
        int id, state;
        bool folder, changed;
    };
    // Folders use three ids for each value of changed, files only two, because a file has no id
    // for state 1. An unchanged folder in state 2 is 3 + 2 = 5.
    const Case cases[] = {{0, 0, true, true},  {1, 1, true, true},  {2, 2, true, true},
                          {3, 0, true, false}, {4, 1, true, false}, {5, 2, true, false},
                          {6, 0, false, true}, {7, 2, false, true}, {8, 0, false, false},
                          {9, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GetStateImageID(c.state, c.folder, c.changed), c.id);
        int state = -1;
        // The outputs start as the opposite of what is expected, so a value that is never written
        // fails the check.
        bool folder = !c.folder, changed = !c.changed;
        GetDataByStateImageID(c.id, state, folder, changed);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(changed, c.changed);
    }
    // State 1 of a file shares id 7 with state 2, so it does not survive a round trip. A folder
    // state out of range, such as 7, falls back to state 0.
    EXPECT_EQ(GetStateImageID(1, false, true), 7);
    EXPECT_EQ(GetStateImageID(7, true, false), 3);
    int state = 42;
    bool folder = true, changed = true;
    GetDataByStateImageID(10, state, folder, changed);
    GetDataByStateImageID(-1, state, folder, changed);
    EXPECT_EQ(state, 42);
}

} // namespace
