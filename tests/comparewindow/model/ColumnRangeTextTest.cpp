// The column ranges as typed into the column ranges dialog: what each text gives, what
// is refused and why, the field text shown again, and the session's column-range state
// as the two commands and the dialog change it.
#include "comparewindow/model/ColumnRangeText.h"

#include "ColumnMarks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kZeroStart[] = "0 - inadmissible value. Please enter a different value for the range";
const char kIncorrect[] = "You have entered an incorrect value";
const char kTooMany[] = "Enter at most four ranges";

std::string Slots(const stColumnRange (&ranges)[kColumnRanges])
{
    std::string text;
    for (const stColumnRange& range : ranges)
        text += std::to_string(range.from) + "," + std::to_string(range.to) + " ";
    return text;
}

// The marks of the ignore rule built from the ranges.
std::string IgnoredColumns(const stColumnRange (&ranges)[kColumnRanges])
{
    stSessionSettings s;
    StoreColumnRanges(s, kIgnoreColumnRanges, ranges);
    return LeftOut(ColumnRule(s));
}

TEST(ColumnRangeText, WhatEachTypedTextGives)
{
    struct Case
    {
        const char* text;
        const char* refusal; // empty: accepted
        const char* slots;
        const char* ignored;
    } cases[] = {
        {"3-10", "", "3,10 0,0 0,0 0,0 ", "..xxxxxxxx"},
        {"10-3", "", "3,10 0,0 0,0 0,0 ", "..xxxxxxxx"},
        {"7", "", "7,7 0,0 0,0 0,0 ", "......x..."},
        {"7-0", "", "7,7 0,0 0,0 0,0 ", "......x..."},
        {"0-7", kZeroStart, "", ""},
        {"", "", "0,0 0,0 0,0 0,0 ", ".........."},
        {"#-#;#-#;#-#;#-#;", "", "0,0 0,0 0,0 0,0 ", ".........."},
        {"#-#;2-3;#-#;#-#;", "", "0,0 2,3 0,0 0,0 ", ".xx......."},
        {"1,5", "", "1,5 0,0 0,0 0,0 ", "xxxxx....."},
        {"1 to 5", "", "1,5 0,0 0,0 0,0 ", "xxxxx....."},
        {"1-5;3-8", "", "1,5 3,8 0,0 0,0 ", "xxxxxxxx.."},
        {"1-5:3-8", "", "1,5 3,8 0,0 0,0 ", "xxxxxxxx.."},
        {"1-2-9", "", "1,2 0,0 0,0 0,0 ", "xx........"},
        {"1-2;3-4;5-6;7-8", "", "1,2 3,4 5,6 7,8 ", "xxxxxxxx.."},
        // A fifth range is refused, not dropped.
        {"1-2;3-4;5-6;7-8;9-10", kTooMany, "", ""},
        // Empty items take no slot, so nothing after them is lost.
        {";;;1-5;6-7", "", "1,5 6,7 0,0 0,0 ", "xxxxxxx..."},
        {"1-5; ;;6-7;", "", "1,5 6,7 0,0 0,0 ", "xxxxxxx..."},
        // A column number is at most six digits.
        {"1-999999", "", "1,999999 0,0 0,0 0,0 ", "xxxxxxxxxx"},
        {"1-1000000", kIncorrect, "", ""},
        {"4294967304", kIncorrect, "", ""},
        {"2-3;0000001", kIncorrect, "", ""},
    };
    for (const Case& c : cases) {
        const ColumnRangeReading reading = ReadColumnRanges(c.text);
        EXPECT_EQ(reading.refusal, c.refusal) << c.text;
        EXPECT_EQ(reading.accepted, *c.refusal == '\0') << c.text;
        if (!reading.accepted)
            continue;
        EXPECT_EQ(Slots(reading.ranges), c.slots) << c.text;
        EXPECT_EQ(IgnoredColumns(reading.ranges), c.ignored) << c.text;
    }
}

TEST(ColumnRangeText, TheStoredRangesShowAgainAndReadBackTheSame)
{
    const char* texts[] = {"3-10", "#-#;2-3;#-#;9-9", "1-5;3-8;20-25;100-999999", ""};
    for (const char* text : texts) {
        const ColumnRangeReading first = ReadColumnRanges(text);
        ASSERT_TRUE(first.accepted) << text;
        stSessionSettings s;
        StoreColumnRanges(s, kCompareColumnRanges, first.ranges);
        const wxString shown = ColumnRangesFieldText(s, kCompareColumnRanges);
        EXPECT_EQ(shown.Freq(';'), 4) << text;
        EXPECT_EQ(ColumnRangesFieldText(s, kIgnoreColumnRanges), "#-#;#-#;#-#;#-#;") << text;
        const ColumnRangeReading again = ReadColumnRanges(shown);
        ASSERT_TRUE(again.accepted) << shown;
        EXPECT_EQ(Slots(again.ranges), Slots(first.ranges)) << shown;
    }
    stSessionSettings s;
    StoreColumnRanges(s, kCompareColumnRanges, ReadColumnRanges("3-10").ranges);
    EXPECT_EQ(ColumnRangesFieldText(s, kCompareColumnRanges), "3-10;#-#;#-#;#-#;");
}

// The state after each step: 1 compare ranges in force, 2 ignore ranges, 0 none.
TEST(ColumnRangeText, TheStateFollowsTheCommandsAndTheDialog)
{
    stSessionSettings s;
    const auto ok = [&s](int kind, const char* text) {
        const ColumnRangeReading reading = ReadColumnRanges(text);
        ASSERT_TRUE(reading.accepted) << text;
        StoreColumnRanges(s, kind, reading.ranges);
    };
    ok(kCompareColumnRanges, "3-10");
    EXPECT_EQ(s.columnRangeUse, 1);
    ok(kIgnoreColumnRanges, "1-2");
    EXPECT_EQ(s.columnRangeUse, 2) << "ignore ranges take over";
    EXPECT_EQ(s.compareRanges[0].to, 10) << "the compare ranges stay stored";

    EXPECT_FALSE(SwitchOffColumnRanges(s, kCompareColumnRanges)) << "compare is not in force";
    EXPECT_EQ(s.columnRangeUse, 2);
    EXPECT_TRUE(SwitchOffColumnRanges(s, kIgnoreColumnRanges));
    EXPECT_EQ(s.columnRangeUse, 0);
    EXPECT_EQ(ColumnRangesFieldText(s, kIgnoreColumnRanges), "1-2;#-#;#-#;#-#;")
        << "switched off, the ranges show again";
    EXPECT_FALSE(ColumnRule(s).IsActive());

    ok(kIgnoreColumnRanges, ColumnRangesFieldText(s, kIgnoreColumnRanges).utf8_str());
    EXPECT_EQ(s.columnRangeUse, 2) << "OK on the shown ranges puts them in force again";
    ok(kCompareColumnRanges, "#-#;#-#;#-#;#-#;");
    EXPECT_EQ(s.columnRangeUse, 0) << "no range: nothing in force";

    // A refused text stores nothing: the ranges of its kind stay.
    ok(kIgnoreColumnRanges, "4-6");
    EXPECT_FALSE(ReadColumnRanges("0-7").accepted);
    EXPECT_EQ(ColumnRangesFieldText(s, kIgnoreColumnRanges), "4-6;#-#;#-#;#-#;");
}

} // namespace
