// The date and time preview: each pattern token for fixed instants, checked against
// GNU date's rendering of the same instant (TZ=UTC, LC_ALL=C), the runs the language
// leaves alone, and the spaces that imitate the alignment.
#include "preferences/model/DateTimePreview.h"

#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The process renders in UTC while a test runs, as date does.
class DateTimePreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        hadTz = tz != nullptr;
        if (tz)
            savedTz = tz;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (hadTz)
            ::setenv("TZ", savedTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    static std::string GnuDate(std::time_t when, const std::string& format)
    {
        std::string out = ProgramOutput(
            {"env", "TZ=UTC", "LC_ALL=C", "date", "-d", "@" + std::to_string(when), "+" + format});
        if (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }
    static std::string Preview(const char* pattern, std::time_t when)
    {
        return std::string(EvaluateDateTimePattern(pattern, wxDateTime(when)).utf8_str());
    }
    bool hadTz = false;
    std::string savedTz;
};

constexpr std::time_t kAfternoon = 1709647629; // Tuesday 5 March 2024 14:07:09
constexpr std::time_t kMidnight = 1704585903;  // Sunday 7 January 2024 00:05:03
constexpr std::time_t kNoon = 1709640000;      // Tuesday 5 March 2024 12:00:00
constexpr std::time_t kWeek53 = 1609493400;    // Friday 1 January 2021 09:30:00

TEST_F(DateTimePreview, EveryTokenRendersAsGnuDateDoes)
{
    const struct
    {
        const char* token;
        const char* date;
        // The 12-hour clock shows hour 0 as it is, where date's %I says 12.
        const char* atMidnight;
    } tokens[] = {
        {"yyyy", "%Y"}, {"yy", "%y"},   {"MMMM", "%B"},     {"MMM", "%b"},       {"MM", "%m"},
        {"M", "%-m"},   {"dddd", "%A"}, {"ddd", "%a"},      {"dd", "%d"},        {"d", "%-d"},
        {"HH", "%H"},   {"H", "%-H"},   {"hh", "%I", "%H"}, {"h", "%-I", "%-H"}, {"mm", "%M"},
        {"m", "%-M"},   {"ss", "%S"},   {"s", "%-S"},       {"tt", "%P"},        {"DDD", "%j"},
        {"D", "%-j"},   {"ww", "%V"},   {"w", "%-V"},
    };
    for (const std::time_t when : {kAfternoon, kMidnight, kNoon, kWeek53})
        for (const auto& t : tokens) {
            const char* date = when == kMidnight && t.atMidnight ? t.atMidnight : t.date;
            EXPECT_EQ(Preview(t.token, when), GnuDate(when, date)) << t.token << " at " << when;
        }
}

TEST_F(DateTimePreview, WholePatternsAndTheRunsLeftAlone)
{
    const struct
    {
        const char* pattern;
        std::time_t when;
        const char* shown;
    } cases[] = {
        {"M/d/yyyy h:mm:ss tt", kAfternoon, "3/5/2024 2:07:09 pm"},
        {"ddd MMM dd hh:mm:ss tt yyyy", kAfternoon, "Tue Mar 05 02:07:09 pm 2024"},
        {"dddd, MMMM d~yy", kAfternoon, "Tuesday, March 5 24"},
        {"HH:mm", kAfternoon, "14:07"},
        {"D/DDD w/ww", kAfternoon, "65/065 10/10"},
        // The 12-hour clock shows hours 0 to 12 as they are: midnight is 0 am.
        {"h:mm t", kMidnight, "0:05 a"},
        {"hh tt", kMidnight, "00 am"},
        {"ww DDD", kMidnight, "01 007"},
        {"h tt", kNoon, "12 pm"},
        {"ww", kWeek53, "53"},
        {"hhh ttt yyy DD ddddd y", kAfternoon, "hhh ttt yyy DD ddddd y"},
        {"'d' T", kAfternoon, "'5' T"},
        {"at", kAfternoon, "ap"},
        {"at", kMidnight, "aa"},
        {"", kAfternoon, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Preview(c.pattern, c.when), c.shown) << c.pattern;
    // The same against date for a whole pattern.
    EXPECT_EQ(Preview("yyyy-MM-dd HH:mm:ss", kWeek53), GnuDate(kWeek53, "%Y-%m-%d %H:%M:%S"));
}

TEST(DateTimeAlignment, SpacesImitateTheAlignment)
{
    const struct
    {
        int field, text, space, alignment, spaces;
    } cases[] = {
        {200, 100, 5, 1, 15}, // right: (200 - 100) / 5 = 20, less five
        {200, 100, 5, 0, 5},  // centred: (100 - 50) / 5 = 10, less five
        {201, 101, 5, 0, 5},  // halves truncate: 100 - 50 = 50
        {200, 170, 5, 1, 1},  // six spaces' room: one
        {200, 175, 5, 1, 0},  // five: none
        {100, 150, 5, 1, 0},  // wider than the field
        {200, 100, 5, -1, 0}, // no alignment
        {200, 100, 5, 2, 0},  // any other code
        {200, 100, 0, 1, 0},  // no space width
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlignmentSpaces(c.field, c.text, c.space, c.alignment), c.spaces)
            << c.field << " " << c.text << " " << c.alignment;

    const auto measure = [](const wxString& text) { return 5 * static_cast<int>(text.size()); };
    EXPECT_EQ(SetAlignment("  2024  ", -1, 200, measure), "2024");
    EXPECT_EQ(SetAlignment("  2024  ", 1, 200, measure), wxString(' ', 31) + "2024");
    EXPECT_EQ(SetAlignment("2024", 0, 200, measure), wxString(' ', 13) + "2024");
}

} // namespace
