// The column rule the line engines ask: which 0-based byte positions a session's
// compared or ignored column ranges leave out.
#include "comparewindow/model/ColumnRule.h"

#include "ColumnMarks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills both range lists alike, so that use alone decides whether a case compares or ignores them.
// Slots not given keep their defaults, and the list must fit the session's arrays because i is not
// checked.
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

// Ranges are 1-based with both ends included, positions 0-based: ignoring 3-4 marks positions 2
// and 3, and comparing only 3-4 marks the other eight. A backwards 7-5 counts as 5-7, positions 4
// to 6. A range with a 0 end is skipped without ending the list, and when no set range remains the
// rule is inactive and leaves nothing out.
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

} // namespace
