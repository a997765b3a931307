// The column rule the line engines ask: which 0-based byte positions a session's
// compared or ignored column ranges leave out, and the ranges as typed.
#include "comparewindow/model/ColumnRule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

stSessionSettings Ranges(int use, std::initializer_list<stColumnRange> ranges)
{
    stSessionSettings s;
    s.columnRangeUse = use;
    int i = 0;
    for (const stColumnRange& range : ranges) {
        s.compareRanges[i] = range;
        s.ignoreRanges[i] = range;
        ++i;
    }
    return s;
}

// "x" for each of the positions 0-9 left out.
std::string LeftOut(const ColumnRule& rule)
{
    std::string marks;
    for (int position = 0; position < 10; ++position)
        marks += rule.LeavesOut(position) ? 'x' : '.';
    return marks;
}

TEST(ColumnRule, PositionsLeftOutByEachMode)
{
    struct Case
    {
        const char* what;
        stSessionSettings session;
        bool active;
        const char* leftOut;
    } cases[] = {
        {"no rule", Ranges(0, {{3, 4}}), false, ".........."},
        {"ignore columns 3-4", Ranges(2, {{3, 4}}), true, "..xx......"},
        {"compare only columns 3-4", Ranges(1, {{3, 4}}), true, "xx..xxxxxx"},
        {"ignore two ranges, one given backwards", Ranges(2, {{2, 2}, {7, 5}}), true, ".x..xxx..."},
        {"compare ranges past the first unset one", Ranges(1, {{0, 0}, {1, 2}}), true,
         "..xxxxxxxx"},
        {"a range with an unset end is unset", Ranges(2, {{4, 0}}), false, ".........."},
        {"a mode without ranges", Ranges(1, {}), false, ".........."},
    };
    for (const Case& c : cases) {
        const ColumnRule rule(c.session);
        EXPECT_EQ(rule.IsActive(), c.active) << c.what;
        EXPECT_EQ(LeftOut(rule), c.leftOut) << c.what;
    }
}

TEST(ColumnRule, TypedRangesAndTheModeTheyGive)
{
    struct Case
    {
        const char* from;
        const char* to;
        int first;
        int last;
    } cases[] = {
        {"3", "9", 3, 9},   {" 12", "15 ", 12, 15},
        {"7", "", 7, 7},    {"", "4", 4, 4},
        {"", "", 0, 0},     {"a", "b", 0, 0},
        {"5x", "8;", 5, 8}, {"1234567", "", 123456, 123456},
    };
    for (const Case& c : cases) {
        const stColumnRange range = ReadColumnRange(c.from, c.to);
        EXPECT_EQ(range.from, c.first) << c.from << "-" << c.to;
        EXPECT_EQ(range.to, c.last) << c.from << "-" << c.to;
    }
    stSessionSettings s;
    stColumnRange typed[kColumnRanges] = {{}, {2, 6}};
    StoreColumnRanges(s, 2, typed);
    EXPECT_EQ(s.columnRangeUse, 2);
    EXPECT_EQ(s.ignoreRanges[1].to, 6);
    const stColumnRange none[kColumnRanges] = {};
    StoreColumnRanges(s, 2, none);
    EXPECT_EQ(s.columnRangeUse, 0);
    EXPECT_EQ(s.ignoreRanges[1].to, 0);
}

} // namespace
