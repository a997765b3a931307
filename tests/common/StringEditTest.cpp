#include "common/StringEdit.h"

#include <gtest/gtest.h>

namespace {

struct TrimCase
{
    std::string input;
    std::string afterLeft;
    int leftCount;
    std::string afterRight;
    int rightCount;
};

std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

class TrimTest : public ::testing::TestWithParam<TrimCase>
{
};

TEST_P(TrimTest, BytesAndWideCharactersFollowTheSameRule)
{
    const TrimCase& c = GetParam();
    std::string bytes = c.input;
    EXPECT_EQ(c.leftCount, orv::string_trimleft(bytes));
    EXPECT_EQ(c.afterLeft, bytes);
    bytes = c.input;
    EXPECT_EQ(c.rightCount, orv::string_trimright(bytes));
    EXPECT_EQ(c.afterRight, bytes);

    std::wstring wide = Wide(c.input);
    EXPECT_EQ(c.leftCount, orv::string_trimleft(wide));
    EXPECT_EQ(Wide(c.afterLeft), wide);
    wide = Wide(c.input);
    EXPECT_EQ(c.rightCount, orv::string_trimright(wide));
    EXPECT_EQ(Wide(c.afterRight), wide);
}

INSTANTIATE_TEST_SUITE_P(Table, TrimTest,
                         ::testing::Values(TrimCase{"\t  x ", "x ", 3, "\t  x", 1},
                                           TrimCase{" x\r\n\t ", "x\r\n\t ", 1, " x", 4},
                                           TrimCase{"", "", 0, "", 0},
                                           TrimCase{"   ", "", 3, "", 3},
                                           TrimCase{"\n\rx", "\n\rx", 0, "\n\rx", 0},
                                           TrimCase{"x\v\f", "x\v\f", 0, "x\v\f", 0},
                                           TrimCase{"a b", "a b", 0, "a b", 0}));

TEST(StringStripTest, RemovesEveryOccurrence)
{
    std::string bytes = "a-b-c";
    EXPECT_EQ(2, orv::string_strip(bytes, '-'));
    EXPECT_EQ("abc", bytes);
    std::wstring wide = L"--\u00E9--";
    EXPECT_EQ(4, orv::string_strip(wide, L'-'));
    EXPECT_EQ(L"\u00E9", wide);
    EXPECT_EQ(0, orv::string_strip(bytes, '-'));
}

TEST(StringReplaceTest, ReplacesEveryOccurrenceKeepingTheLength)
{
    std::string bytes = "a-b-c";
    EXPECT_EQ(2, orv::string_replace(bytes, '-', '+'));
    EXPECT_EQ("a+b+c", bytes);
    std::wstring wide = L"\u00E9x\u00E9";
    EXPECT_EQ(2, orv::string_replace(wide, L'\u00E9', L'e'));
    EXPECT_EQ(L"exe", wide);
    EXPECT_EQ(0, orv::string_replace(bytes, '-', '+'));
}
