/*
 * Table-driven checks of the roll-up that turns the status of children into the status of their
 * folder. CreateNumFiles adds one child to an array of 60 counters, CopyNumFiles adds a
 * sub-folder's array to its parent's, and CreateFolderStatus derives status bits from the result.
 * Offsets below 30 count files and those from 30 count child folders, so bit 9 goes to 9 for a
 * file and to 39 for a folder. The last test chains the three: a child's own status must be
 * complete before the child is counted in its parent.
 */
#include "folders/FolderStatus.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <set>

namespace {

using Counters = std::array<int32_t, kZdNumFilesCount>;

// The bits are ORed, so neither their order nor a repeat changes the mask, and an empty list gives
// 0.
uint64_t StatusBits(std::initializer_list<int> bits)
{
    uint64_t mask = 0;
    for (int bit : bits)
        mask |= ZdStatusBit(bit);
    return mask;
}

// Reduces the counters to the offsets that were hit. A set can't tell a count of 2 from a count of
// 1, so the check inside catches a child counted twice at one offset. It is an EXPECT, so the scan
// goes on and the caller still gets the whole set to compare.
std::set<int> Counted(const Counters& counters)
{
    std::set<int> offsets;
    for (int i = 0; i < kZdNumFilesCount; ++i) {
        EXPECT_LE(counters[i], 1) << "offset " << i;
        if (counters[i] > 0)
            offsets.insert(i);
    }
    return offsets;
}

struct CountCase
{
    const char* what;
    int isFile;
    uint64_t status;
    // One bit for each side that takes part: 3 in the 2-way cases, 7 in the 3-way ones.
    uint64_t play;
    // Decides whether an uncompared folder is counted: bits 18 and 19 give 48 and 49 with 0 here,
    // and nothing with 1.
    int recursive;
    // The complete result, not a selection: the sets are compared for equality, so a counter too
    // many fails as well as one too few.
    std::set<int> offsets;
};

class CreateNumFilesTest : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(CreateNumFilesTest, CountsTheChildAtItsOffsets)
{
    const CountCase& c = GetParam();
    // The braces zero the array. CreateNumFiles adds to what it finds, so the counts mean nothing
    // unless they start from 0.
    Counters counters{};
    CreateNumFiles(c.isFile, c.status, counters.data(), c.play, c.recursive);
    EXPECT_EQ(Counted(counters), c.offsets) << c.what;
}

// Sides are numbered from 0, and offsets 12 to 14 count a difference on side 0 to 2. A file on the
// first side only therefore hits 0 and also 13, for the second side that lacks it. Folders do the
// same 30 higher: bits 24 and 0 give 30 and 43. A folder pair that differs also hits 54 to 56 for
// its differing sides, so bits 12 and 13 give 42, 43, 44, 54 and 55. A one-sided folder hits none
// of 54 to 56, which keeps the two situations apart.
INSTANTIATE_TEST_SUITE_P(
    Children, CreateNumFilesTest,
    ::testing::Values(
        CountCase{"2-way file only on the first side", 1, StatusBits({0}), 3, 1, {0, 13}},
        CountCase{"2-way file only on the second side", 1, StatusBits({1}), 3, 1, {1, 12}},
        CountCase{"identical file", 1, StatusBits({0, 1, 9, 10}), 3, 1, {9, 10}},
        CountCase{"newer and older", 1, StatusBits({0, 1, 3, 7}), 3, 1, {3, 7}},
        CountCase{"different on the first side only", 1, StatusBits({0, 1, 12}), 3, 1, {12, 13}},
        CountCase{"different seen from the middle", 1, StatusBits({0, 1, 13}), 3, 1, {12, 13, 14}},
        CountCase{"3-way, middle absent", 1, StatusBits({0, 2}), 7, 1, {0, 2, 13}},
        CountCase{"3-way, middle only", 1, StatusBits({1}), 7, 1, {1, 12, 14}},
        CountCase{
            "3-way, different on the third side", 1, StatusBits({0, 1, 2, 14}), 7, 1, {13, 14}},
        CountCase{"further states of a file",
                  1,
                  StatusBits({0, 1, 15, 21, 22, 28}),
                  3,
                  1,
                  {15, 21, 22, 28}},
        CountCase{"a child folder counts from 30, bits 27-29 at 57-59",
                  0,
                  StatusBits({24, 0, 1, 27, 29}),
                  3,
                  1,
                  {54, 57, 59}},
        CountCase{"folder pair differing on both sides",
                  0,
                  StatusBits({24, 0, 1, 12, 13}),
                  3,
                  1,
                  {42, 43, 44, 54, 55}},
        CountCase{"folder on the first side only is no differing pair",
                  0,
                  StatusBits({24, 0}),
                  3,
                  1,
                  {30, 43}},
        CountCase{"folder on the second side only is no differing pair",
                  0,
                  StatusBits({24, 1}),
                  3,
                  1,
                  {31, 42}},
        CountCase{"identical folder pair", 0, StatusBits({24, 0, 1, 9, 10}), 3, 1, {39, 40}},
        CountCase{"unreadable side of a folder pair differs on that side alone",
                  0,
                  StatusBits({24, 0, 1, 18, 19, 21}),
                  3,
                  1,
                  {51, 54}},
        CountCase{"file of the second side whose first side was not read",
                  1,
                  StatusBits({1, 21}),
                  3,
                  1,
                  {21}},
        CountCase{"3-way file of the outer sides whose middle was not read",
                  1,
                  StatusBits({0, 2, 22}),
                  7,
                  1,
                  {22}},
        CountCase{"3-way folder of the first side, middle unread, third absent",
                  0,
                  StatusBits({24, 0, 22}),
                  7,
                  1,
                  {31, 52}},
        CountCase{"3-way folder differing on the middle and third",
                  0,
                  StatusBits({24, 0, 1, 2, 13, 14}),
                  7,
                  1,
                  {42, 43, 44, 55, 56}},
        CountCase{
            "uncompared folder, non-recursive", 0, StatusBits({24, 0, 1, 18, 19}), 3, 0, {48, 49}},
        CountCase{"uncompared folder, recursive", 0, StatusBits({24, 0, 1, 18, 19}), 3, 1, {}},
        CountCase{"uncompared file is never counted so", 1, StatusBits({0, 1, 18, 19}), 3, 0, {}},
        CountCase{"offsets 24 to 26 are never counted", 1, StatusBits({0, 1, 25}), 3, 1, {}}));

// The same one-sided file is counted twice into one array, so both of its offsets, 0 and 13, must
// reach 2.
TEST(CreateNumFiles, AccumulatesAndIgnoresAMissingArray)
{
    Counters counters{};
    CreateNumFiles(1, StatusBits({0}), counters.data(), 3, 1);
    CreateNumFiles(1, StatusBits({0}), counters.data(), 3, 1);
    EXPECT_EQ(counters[0], 2);
    EXPECT_EQ(counters[13], 2);
    CreateNumFiles(1, StatusBits({0}), nullptr, 3, 1); // must not crash
}

// The result is the number of counters handled: 60 for two arrays, 0 when either one is null.
TEST(CopyNumFiles, AddsIndexByIndex)
{
    Counters from{};
    Counters to{};
    for (int i = 0; i < kZdNumFilesCount; ++i) {
        // A different value at each index exposes a shifted or swapped index, and the 100 already
        // in the target shows that values are added and not overwritten.
        from[i] = i;
        to[i] = 100;
    }
    EXPECT_EQ(CopyNumFiles(from.data(), to.data()), 60);
    for (int i = 0; i < kZdNumFilesCount; ++i)
        EXPECT_EQ(to[i], 100 + i);
    EXPECT_EQ(CopyNumFiles(nullptr, to.data()), 0);
    EXPECT_EQ(CopyNumFiles(from.data(), nullptr), 0);
    // Still 100 + 5, so the call with a null source left the target alone.
    EXPECT_EQ(to[5], 105);
}

struct FolderCase
{
    const char* what;
    std::set<int> counted; // offsets holding 1
    // Bits 0 to 2 tell which sides have the folder. Higher bits may be set and must not influence
    // the result, as the last case shows with 12 and 27.
    uint64_t presence;
    int empty;
    // Matters here for an empty folder: with 1 a 2-way one gets 9 and 10, as if identical, and
    // with 0 it gets 18 and 19.
    int sync;
    uint64_t expected;
};

class CreateFolderStatusTest : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(CreateFolderStatusTest, DerivesOneBitPerPresentSide)
{
    const FolderCase& c = GetParam();
    Counters counters{};
    // Offsets not named stay 0, so a case lists just the counters that its rule depends on.
    for (int offset : c.counted)
        counters[offset] = 1;
    EXPECT_EQ(CreateFolderStatus(counters.data(), c.presence, c.empty, c.sync), c.expected)
        << c.what;
}

// The cases fix an order of precedence: 21, then 27, then changed, then identical. With counters
// 57, 3 and 4, the first side has both late (57 is 30 + 27) and changed (3) and gets 27, while the
// second has just changed (4) and gets 12 + 1 = 13. Some findings spread to both sides: 9 alone
// gives 9 and 10, and 51, which is 30 + 21, gives 21 and 22. Others stay on their own side: 9 with
// 4 gives 9 and 13. Bit 24 is in every expected value, even with no side present.
INSTANTIATE_TEST_SUITE_P(
    Folders, CreateFolderStatusTest,
    ::testing::Values(
        FolderCase{"file only on the first side",
                   {0, 13},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 12, 13})},
        FolderCase{"all identical", {9, 10}, StatusBits({0, 1}), 0, 0, StatusBits({24, 9, 10})},
        FolderCase{"empty folder", {}, StatusBits({0, 1}), 1, 0, StatusBits({24, 18, 19})},
        FolderCase{"empty folder while synchronising",
                   {},
                   StatusBits({0, 1}),
                   1,
                   1,
                   StatusBits({24, 9, 10})},
        FolderCase{"3-way empty folder while synchronising",
                   {},
                   StatusBits({0, 1, 2}),
                   1,
                   1,
                   StatusBits({24, 9, 10, 20})},
        FolderCase{"bit 21 wins over everything",
                   {22, 3, 27},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 21, 22})},
        FolderCase{"a child folder's bit 21 also counts",
                   {51},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 21, 22})},
        FolderCase{"late wins over changed",
                   {57, 3, 4},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 27, 13})},
        FolderCase{"same time, different content",
                   {15},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 12, 13})},
        FolderCase{"identical on one side counts for every side",
                   {9},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 9, 10})},
        FolderCase{"changed wins over identical",
                   {9, 4},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 9, 13})},
        FolderCase{"uncompared counters are not read",
                   {18, 19, 48, 49},
                   StatusBits({0, 1}),
                   0,
                   0,
                   StatusBits({24, 18, 19})},
        FolderCase{
            "only present sides add a bit", {1, 0}, StatusBits({1}), 0, 0, StatusBits({24, 13})},
        FolderCase{"no side present", {0, 9, 21}, 0, 0, 0, StatusBits({24})},
        FolderCase{"status bits above 2 are not read",
                   {9, 10},
                   StatusBits({0, 1, 12, 27}),
                   0,
                   0,
                   StatusBits({24, 9, 10})}));

// Both flags are set and two sides are present, which with an array of zeros would give 9 and 10
// too. Without an array none of that counts.
TEST(CreateFolderStatus, AMissingArrayGivesTheFolderBitAlone)
{
    EXPECT_EQ(CreateFolderStatus(nullptr, StatusBits({0, 1}), 1, 1), StatusBits({24}));
}

// The engine's order for a folder holding one file found only on the first side
// and an identical sub-folder.
TEST(FolderRollUp, RollsAFolderUpFromItsChildren)
{
    Counters child{};
    CreateNumFiles(1, StatusBits({0, 1, 9, 10}), child.data(), 3, 1);
    // Presence has to be set first, because CreateFolderStatus adds bits just for the sides that
    // are present.
    uint64_t childStatus = StatusBits({24, 0, 1});
    // ORed and not assigned: the returned value holds 24, 9 and 10 but no presence bits, and 0 and
    // 1 must survive for the count in the parent's row.
    childStatus |= CreateFolderStatus(child.data(), childStatus, 0, 0);
    EXPECT_EQ(childStatus, StatusBits({24, 0, 1, 9, 10}));

    // The parent's row collects three contributions: the one-sided file at 0 and 13, the
    // sub-folder's counters at 9 and 10, and the sub-folder itself at 39 and 40.
    Counters row{};
    CreateNumFiles(1, StatusBits({0}), row.data(), 3, 1);
    CopyNumFiles(child.data(), row.data());
    CreateNumFiles(0, childStatus, row.data(), 3, 1);
    // Comes from the file inside the sub-folder, by way of CopyNumFiles; 39 below is the
    // sub-folder itself, 30 + 9.
    EXPECT_EQ(row[9], 1);
    EXPECT_EQ(row[39], 1);
    // The single one-sided file outweighs all the identical counters, so both sides are marked as
    // differing.
    EXPECT_EQ(CreateFolderStatus(row.data(), StatusBits({0, 1}), 0, 0), StatusBits({24, 12, 13}));
}

} // namespace
