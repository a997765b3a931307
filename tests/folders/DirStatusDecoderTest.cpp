// The display codes of the status mask, and the name classes of the matching.
#include "folders/DirStatusDecoder.h"
#include "folders/CDirResultNew.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

namespace {

// ORs one status bit per listed index into the mask, so the order of the indexes and repeats make
// no difference, and an empty list gives 0.
uint64_t Bits(std::initializer_list<int> bits)
{
    uint64_t mask = 0;
    for (int bit : bits)
        mask |= ZdStatusBit(bit);
    return mask;
}

struct DecodeCase
{
    const char* name;
    uint64_t status;
    int mode;
    // Expected codes in side order. The third is checked in the two-way cases too, so an absent
    // side's code is pinned as well.
    uint8_t codes[3];
};

class Decode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(Decode, GivesTheCodesOfEachSide)
{
    const DecodeCase& c = GetParam();
    uint8_t codes[3];
    GetDirStatus(c.status, codes, c.mode);
    EXPECT_EQ(codes[0], c.codes[0]);
    EXPECT_EQ(codes[1], c.codes[1]);
    EXPECT_EQ(codes[2], c.codes[2]);
}

// Bits 0 to 2 say which sides are present. A side whose bit is clear shows 3 in a bit 25 row and 4
// in a bit 24 row, unless an error claims it: bit 21 turns side 0 into 17 or 18 even when bit 0 is
// clear, as in the two UnreadSide cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decode,
    ::testing::Values(DecodeCase{"OneSidedFile", Bits({1, 25}), 1, {3, 16, 3}},
                      DecodeCase{"OneSidedFolder", Bits({1, 24}), 1, {4, 15, 4}},
                      DecodeCase{"SameTimeDifferent", Bits({0, 1, 25, 27, 28}), 1, {20, 20, 3}},
                      DecodeCase{"NewerOlder", Bits({0, 1, 25, 3, 7}), 1, {5, 6, 3}},
                      DecodeCase{"Identical", Bits({0, 1, 25, 9, 10}), 1, {1, 1, 3}},
                      DecodeCase{"ErrorAndNotCompared", Bits({0, 1, 25, 21, 19}), 1, {17, 14, 3}},
                      DecodeCase{"OneSidedError", Bits({0, 24, 21}), 1, {18, 4, 4}},
                      DecodeCase{"UnreadSideOfAFile", Bits({1, 25, 21}), 1, {17, 16, 3}},
                      DecodeCase{"UnreadSideOfAFolder", Bits({1, 24, 21}), 1, {18, 15, 4}},
                      DecodeCase{"FolderDifferent", Bits({0, 1, 24, 12, 13}), 1, {12, 12, 4}},
                      DecodeCase{"PresentFoldersInSync", Bits({0, 1, 24}), 7, {2, 2, 4}},
                      DecodeCase{"OuterSidesOnly", Bits({0, 2, 25, 18, 20}), 2, {16, 3, 16}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(CompareNames, ClassifiesWaitingSmallestAndSharedNames)
{
    // Side 0 waits with the greater name (1), side 1 holds the smallest alone (8 << 1), and the
    // null side adds nothing: 17 in all.
    const wchar_t* names[3] = {L"b", L"a", nullptr};
    EXPECT_EQ(CDirResultNew::CompareNames(names), 1 | (8 << 1));
    // A smallest name held by two sides gives 64 on each of them instead of 8.
    const wchar_t* shared[3] = {L"a", L"a", L"b"};
    EXPECT_EQ(CDirResultNew::CompareNames(shared), (64 << 0) | (64 << 1) | (1 << 2));
    // "B" sorts before "a", so the order is by character value and not caseless. The empty name
    // adds no bit, just as null does.
    const wchar_t* cased[3] = {L"B", L"a", L""};
    EXPECT_EQ(CDirResultNew::CompareNames(cased), (8 << 0) | (1 << 1));
}

} // namespace
