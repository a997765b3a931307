/*
 * Checks the record of ignore options for text comparison: copying it with a report of whether
 * anything changed, clearing it, and filling it from the settings. Filled gives a record with
 * every compared field set, and Fields ties those fields together so that one comparison covers
 * them. The rest checks the parser for a column range and the conversions between bool and int.
 */
#include "diff/stTMSIgnoreOptions.h"

#include "Config/SettingsSandbox.h"
#include "diff/BoolInt.h"
#include "diff/IgnoreColumnRange.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// ReadIgnoreOptionsTest sets the settings to these same values and expects this record back, so a
// change here must be made there too.
stTMSIgnoreOptions Filled()
{
    stTMSIgnoreOptions options;
    options.m_ignoreFirstLines = 2;
    options.m_ignoreLastLines = 3;
    options.m_linesStartingWith = "#";
    options.m_linesEndingWith = ";";
    options.m_linesContaining = "TODO";
    options.m_ignoreBlankLines = 1;
    options.m_ignoreWhiteSpace = 1;
    options.m_ignoreCase = 1;
    options.m_ignoreTabs = 1;
    options.m_ignoreLineTerminators = 1;
    options.m_ignoreFromText = "BEGIN";
    options.m_ignoreToText = "END";
    return options;
}

// The tuple holds references into the record, not copies, so it must not outlive it. A field left
// out here would go unnoticed by every SameFields check.
auto Fields(const stTMSIgnoreOptions& o)
{
    return std::tie(o.m_ignoreFirstLines, o.m_ignoreLastLines, o.m_linesStartingWith,
                    o.m_linesEndingWith, o.m_linesContaining, o.m_ignoreBlankLines,
                    o.m_ignoreWhiteSpace, o.m_ignoreCase, o.m_ignoreTabs, o.m_ignoreLineTerminators,
                    o.m_ignoreFromText, o.m_ignoreToText);
}

bool SameFields(const stTMSIgnoreOptions& a, const stTMSIgnoreOptions& b)
{
    return Fields(a) == Fields(b);
}

TEST(CopyIgnoreOptionsTest, IdenticalRecordsReportNoChange)
{
    stTMSIgnoreOptions dest = Filled();
    EXPECT_FALSE(CopyIgnoreOptions(dest, Filled()));
    stTMSIgnoreOptions empty;
    EXPECT_FALSE(CopyIgnoreOptions(empty, stTMSIgnoreOptions()));
}

TEST(CopyIgnoreOptionsTest, EveryFieldCountsAndIsCopied)
{
    using Change = std::function<void(stTMSIgnoreOptions&)>;
    // Each entry changes one field, and together they cover all that Fields lists. Texts must be
    // compared in full: "begin" differs from "BEGIN" in case alone, and "EN" is the start of
    // "END".
    const Change changes[] = {
        [](auto& o) { o.m_ignoreFirstLines = 9; },
        [](auto& o) { o.m_ignoreLastLines = 9; },
        [](auto& o) { o.m_linesStartingWith = "//"; },
        [](auto& o) { o.m_linesEndingWith = ":"; }, // same length, other text
        [](auto& o) { o.m_linesContaining = "FIXME"; },
        [](auto& o) { o.m_ignoreBlankLines = 0; },
        [](auto& o) { o.m_ignoreWhiteSpace = 0; },
        [](auto& o) { o.m_ignoreCase = 0; },
        [](auto& o) { o.m_ignoreTabs = 0; },
        [](auto& o) { o.m_ignoreLineTerminators = 0; },
        [](auto& o) { o.m_ignoreFromText = "begin"; },
        [](auto& o) { o.m_ignoreToText = "EN"; },
    };
    int index = 0;
    for (const Change& change : changes) {
        // Names the entry in a failure message, as the lambdas have no names.
        SCOPED_TRACE(index++);
        stTMSIgnoreOptions src = Filled();
        change(src);
        stTMSIgnoreOptions dest = Filled();
        EXPECT_TRUE(CopyIgnoreOptions(dest, src));
        EXPECT_TRUE(SameFields(dest, src));
        // A second copy finds nothing left to change.
        EXPECT_FALSE(CopyIgnoreOptions(dest, src));
    }
}

TEST(ResetIgnoreOptionsTest, ClearsToANewRecord)
{
    stTMSIgnoreOptions options = Filled();
    ResetIgnoreOptions(&options);
    EXPECT_TRUE(SameFields(options, stTMSIgnoreOptions()));
    EXPECT_EQ(options.m_ignoreLineTerminators, 0);
    // A null record is accepted and ignored.
    ResetIgnoreOptions(nullptr);
}

TEST(ReadIgnoreOptionsTest, TakesTheDefaultsOnlyWhenAsked)
{
    SettingsSandbox sandbox;
    stTMSIgnoreOptions options = Filled();
    // With false the record keeps what it had, not even being cleared.
    ReadIgnoreOptions(&options, false);
    EXPECT_TRUE(SameFields(options, Filled()));
    ReadIgnoreOptions(nullptr, true);

    ReadIgnoreOptions(&options, true);
    stTMSIgnoreOptions expected;
    // The default settings switch this on, while a new record has it off. The other filled values
    // must be gone, so reading overwrites old contents.
    expected.m_ignoreLineTerminators = 1;
    EXPECT_TRUE(SameFields(options, expected));
}

TEST(ReadIgnoreOptionsTest, MapsEverySetting)
{
    SettingsSandbox sandbox;
    // A reference to the live settings: the last read below passes no config and must still see
    // the change made through it.
    zdConfig& config = sandbox.Settings();
    config.m_ignoreFirstSpecifiedNumbersOfLines = 2;
    config.m_ignoreLastSpecifiedNumbersOfLines = 3;
    config.m_ignoreLinesStartingWith = "#";
    config.m_ignoreLinesEndingWith = ";";
    config.m_ignoreLinesContaining = "TODO";
    config.m_ignoreBlankLinesWhileComparing = true;
    config.m_ignoreWhiteSpacesWhileComparing = true;
    config.m_ignoreCaseWhileComparingText = true;
    config.m_ignoreLineTerminatorInTextCompare = true;
    config.m_ignoreLinesStartingFrom = "BEGIN";
    config.m_ignoreLinesTo = "END";
    stTMSIgnoreOptions options;
    ReadIgnoreOptions(&options, true, config);
    EXPECT_TRUE(SameFields(options, Filled()));

    // The tab switch follows the white-space setting.
    config.m_ignoreWhiteSpacesWhileComparing = false;
    ReadIgnoreOptions(&options, true);
    EXPECT_EQ(options.m_ignoreWhiteSpace, 0);
    EXPECT_EQ(options.m_ignoreTabs, 0);
}

// A text and the two column numbers expected from it.
struct RangeCase
{
    const wchar_t* text;
    int first;
    int second;
};

class ColumnRangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ColumnRangeTest, ReadsOneRange)
{
    // -1 is not an expected result, so a number the parser failed to write would show.
    int first = -1;
    int second = -1;
    EXPECT_TRUE(SetVolueDataFromTextCompIgnor(GetParam().text, first, second));
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(second, GetParam().second);
}

// A second number that is missing or zero takes the value of the first, so "7" gives 7, 7 and "6
// 0" gives 6, 6, while a first zero stays. Numbers after the second are dropped. Reading a number
// stops at the first character that is no digit: "12x" is 12 and "x" is 0. Too large a number
// becomes 2147483647, and the two are not put in order, as "12x 4" gives 12, 4.
INSTANTIATE_TEST_SUITE_P(Table, ColumnRangeTest,
                         ::testing::Values(RangeCase{L"7", 7, 7}, RangeCase{L"5 12", 5, 12},
                                           RangeCase{L"0 9", 0, 9}, RangeCase{L"", 0, 0},
                                           RangeCase{L"    ", 0, 0}, RangeCase{L"3 4 5", 3, 4},
                                           RangeCase{L"  8    20  ", 8, 20},
                                           RangeCase{L"6 0", 6, 6}, RangeCase{L"x 4", 0, 4},
                                           RangeCase{L"12x 4", 12, 4},
                                           RangeCase{L"99999999999 1", 2147483647, 1}));

TEST(ColumnRangeTest, NullTextGivesFalse)
{
    // Null text still sets both numbers to zero; the false result is what tells it from blank
    // text, which gives zeros and true.
    int first = 5;
    int second = 5;
    EXPECT_FALSE(SetVolueDataFromTextCompIgnor(nullptr, first, second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

TEST(BoolIntTest, Converts)
{
    EXPECT_EQ(Bool2Int(true), 1);
    EXPECT_EQ(Bool2Int(false), 0);
    // Any nonzero value counts as true, negative ones included, so a trip through int keeps the
    // truth but not the number.
    EXPECT_TRUE(Int2Bool(-1));
    EXPECT_TRUE(Int2Bool(7));
    EXPECT_FALSE(Int2Bool(0));
}

} // namespace
