#include "services/DateTimeFormat.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Dates are built and rendered in local time; the zone and the names' locale are
// fixed so that no machine setting shows through.
class DateTimeFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        m_zone = zone ? zone : "";
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        m_time = std::setlocale(LC_TIME, nullptr);
        std::setlocale(LC_TIME, "C");
    }

    void TearDown() override
    {
        std::setlocale(LC_TIME, m_time.c_str());
        if (m_hadZone)
            ::setenv("TZ", m_zone.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_zone;
    std::string m_time;
};

wxDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return wxDateTime(
        static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year,
        static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute),
        static_cast<wxDateTime::wxDateTime_t>(second));
}

TEST(DateTimeFormatRuns, AreClassifiedByTheWholeRun)
{
    const char* const coded[] = {"h",  "hh",   "H",  "HH",  "m",    "mm", "s",  "ss",  "t",
                                 "tt", "d",    "dd", "ddd", "dddd", "M",  "MM", "MMM", "MMMM",
                                 "yy", "yyyy", "D",  "DDD", "w",    "ww", "~",  "/",   ":"};
    for (size_t i = 0; i < sizeof coded / sizeof coded[0]; ++i)
        EXPECT_EQ(GetDateTimeFormatData(coded[i]), i + 1) << coded[i];
    for (const char* literal : {"y", "yyy", "yyyyy", "DD", "hhh", "~~", "//", "::", "Y", "T",
                                "ddddd", "www", "-", " ", ""})
        EXPECT_EQ(GetDateTimeFormatData(literal), 0) << literal;
}

struct RunCase
{
    wxDateTime when;
    const char* run;
    const char* text;
    int showDate = 1;
    int showTime = 1;
};

TEST_F(DateTimeFormatTest, RunCodesRenderOneRun)
{
    const wxDateTime october = At(2024, 10, 1, 14, 5, 9);
    const RunCase cases[] = {
        {october, "M", "10"},
        {october, "MM", "10"},
        {At(2024, 3, 1), "MM", "03"},
        {october, "h", "2"},
        {october, "hh", "02"},
        {october, "H", "14"},
        {october, "HH", "14"},
        {At(2024, 1, 1, 9), "HH", "09"},
        {At(2024, 1, 1, 9), "H", "9"},
        {october, "m", "5"},
        {october, "mm", "05"},
        {october, "s", "9"},
        {october, "ss", "09"},
        {october, "t", "P"},
        {october, "tt", "PM"},
        {At(2024, 1, 1, 11), "tt", "AM"},
        {october, "d", "1"},
        {october, "dd", "01"},
        {october, "ddd", "Tue"},
        {october, "dddd", "Tuesday"},
        {october, "MMM", "Oct"},
        {october, "MMMM", "October"},
        {october, "yy", "24"},
        {october, "yyyy", "2024"},
        {october, "D", "275"},
        {october, "DDD", "275"},
        {At(2024, 1, 5), "DDD", "005"},
        {At(2024, 2, 15), "DDD", "046"},
        {At(2024, 1, 5), "D", "5"},
        {october, "~", " "},
        {october, "/", "/"},
        {october, ":", ":"},
        {october, "yyy", "yyy"},
        {october, "-", "-"},
        // Hours 0 to 12 stay as they are: midnight renders as 0 and 00.
        {At(2024, 1, 1, 0, 30), "h", "0"},
        {At(2024, 1, 1, 0, 30), "hh", "00"},
        {At(2024, 1, 1, 0, 30), "tt", "AM"},
        {At(2024, 1, 1, 0), "H", "0"},
        {At(2024, 1, 1, 0), "HH", "00"},
        {At(2024, 1, 1, 12), "h", "12"},
        {At(2024, 1, 1, 12), "t", "P"},
        {At(2024, 1, 1, 13), "h", "1"},
        {At(2024, 1, 1, 23), "hh", "11"},
    };
    for (const RunCase& c : cases)
        EXPECT_EQ(GetUsersDateTimeString(GetDateTimeFormatData(c.run), c.run, &c.when, c.showDate,
                                         c.showTime),
                  c.text)
            << c.run << " at " << c.when.FormatISOCombined();
}

TEST_F(DateTimeFormatTest, RunCodeWeekNumberCountsSevenDaysFromTheFirstOfJanuary)
{
    const struct
    {
        wxDateTime when;
        const char* run;
        const char* text;
    } cases[] = {{At(2024, 1, 1), "ww", "01"},  {At(2024, 1, 6), "w", "1"},
                 {At(2024, 1, 7), "w", "2"},    {At(2024, 10, 1), "w", "40"},
                 {At(2023, 12, 31), "w", "53"}, {At(2024, 12, 31), "ww", "53"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetUsersDateTimeString(GetDateTimeFormatData(c.run), c.run, &c.when, 1, 1),
                  c.text)
            << c.when.FormatISODate();
}

TEST_F(DateTimeFormatTest, RunCodesHonourTheDateAndTimeParts)
{
    const wxDateTime when = At(2024, 10, 1, 14, 5, 9);
    const RunCase cases[] = {
        {when, "/", "", 0, 1},        {when, "yyyy", "", 0, 1}, {when, "ww", "", 0, 1},
        {when, "HH", "", 1, 0},       {when, ":", "", 1, 0},    {when, "tt", "", 1, 0},
        {when, "-", "-", 0, 0},       {when, "~", " ", 0, 0},   {when, "yyy", "yyy", 0, 0},
        {when, "yyyy", "2024", 1, 0}, {when, "mm", "05", 0, 1},
    };
    for (const RunCase& c : cases)
        EXPECT_EQ(GetUsersDateTimeString(GetDateTimeFormatData(c.run), c.run, &c.when, c.showDate,
                                         c.showTime),
                  c.text)
            << c.run << " date " << c.showDate << " time " << c.showTime;
}

TEST_F(DateTimeFormatTest, RunCodesWithoutADateGiveNothing)
{
    const wxDateTime invalid;
    for (const char* run : {"-", "yyyy", "~", "h"}) {
        EXPECT_EQ(GetUsersDateTimeString(GetDateTimeFormatData(run), run, nullptr, 1, 1), "");
        EXPECT_EQ(GetUsersDateTimeString(GetDateTimeFormatData(run), run, &invalid, 1, 1), "");
    }
    EXPECT_EQ(GetUsersDateTimeString(40, "x", nullptr, 1, 1), "");
    const wxDateTime when = At(2024, 1, 1);
    EXPECT_EQ(GetUsersDateTimeString(40, "xyz", &when, 0, 0), "xyz");
}

wxString RenderRuns(const wxString& format, const wxDateTime& when, int showDate, int showTime)
{
    std::vector<stDateTimeFormat> runs;
    ParseDateTimeFormatString(format, runs);
    wxString text;
    for (const stDateTimeFormat& run : runs)
        text += GetUsersDateTimeString(run.code, run.run, &when, showDate, showTime);
    return text;
}

TEST_F(DateTimeFormatTest, ParsedDefaultFormatRendersWholeDates)
{
    const wxDateTime when = At(2024, 3, 5, 14, 7, 9);
    const wxString format = "M/d/yyyy h:mm:ss tt";
    EXPECT_EQ(RenderRuns(format, when, 1, 1), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(RenderRuns(format, when, 1, 0), "3/5/2024  ");
    EXPECT_EQ(RenderRuns(format, when, 0, 1), " 2:07:09 PM");
    EXPECT_EQ(RenderRuns(format, At(2024, 3, 5, 0, 7, 9), 0, 1), " 0:07:09 AM");
}

TEST(DateTimeFormatRuns, FormatSplitsIntoRunsOfOneCharacter)
{
    std::vector<stDateTimeFormat> runs = {{1, "old"}};
    ParseDateTimeFormatString("yyyy-MM--ddd", runs);
    ASSERT_EQ(runs.size(), 5u);
    const struct
    {
        uint8_t code;
        const char* run;
    } expected[] = {{20, "yyyy"}, {0, "-"}, {16, "MM"}, {0, "--"}, {13, "ddd"}};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].code, expected[i].code);
        EXPECT_EQ(runs[i].run, expected[i].run);
    }
    ParseDateTimeFormatString("", runs);
    EXPECT_TRUE(runs.empty());
}

TEST(DateTimeFormatRuns, ConsecutiveCharactersAreCounted)
{
    EXPECT_EQ(ConsecutiveCountOfChar('y', 0, "yyyy-y"), 4);
    EXPECT_EQ(ConsecutiveCountOfChar('y', 2, "yyyy-y"), 2);
    EXPECT_EQ(ConsecutiveCountOfChar('y', 5, "yyyy-y"), 1);
    EXPECT_EQ(ConsecutiveCountOfChar('M', 0, "yyyy"), 0);
    EXPECT_EQ(ConsecutiveCountOfChar('y', -1, "yyyy"), 0);
    EXPECT_EQ(ConsecutiveCountOfChar('y', 9, "yyyy"), 0);
}

struct InPlaceCase
{
    const char* format;
    wxDateTime when;
    const char* text;
};

TEST_F(DateTimeFormatTest, InPlaceRenderingReplacesTokens)
{
    const wxDateTime october = At(2024, 10, 1, 14, 5, 9);
    const InPlaceCase cases[] = {
        {"M/d/yyyy h:mm:ss tt", At(2024, 3, 5, 14, 7, 9), "3/5/2024 2:07:09 pm"},
        {"dddd, MMMM d yyyy", october, "Tuesday, October 1 2024"},
        // Names are inserted whole; their letters are not read as tokens again.
        {"dddd MMMM", At(2024, 5, 6), "Monday May"},
        {"ddd MMM", october, "Tue Oct"},
        {"dd/MM yy", At(2024, 3, 1), "01/03 24"},
        {"HH:mm:ss", At(2024, 1, 1, 9, 5, 3), "09:05:03"},
        {"H:m:s", At(2024, 1, 1, 9, 5, 3), "9:5:3"},
        {"hh:mm tt", At(2024, 1, 1, 0, 30), "00:30 am"}, // midnight is 00 am
        {"h t", At(2024, 1, 1, 12), "12 p"},
        {"h t", At(2024, 1, 1, 13), "1 p"},
        {"h t", At(2024, 1, 1, 11), "11 a"},
        {"DDD D", At(2024, 1, 5), "005 5"},
        {"yyyy", At(999, 7, 1), " 999"}, // as "%4d" prints it
        {"DDD", At(2000, 12, 31), "366"},
        {"DDD", At(1900, 3, 1), "060"},
        {"DDD", october, "275"},
        {"~~", october, "  "},
        {"yyy DD hhh y", october, "yyy DD hhh y"},
        {"ttt MMMMM ddddd sss", october, "ttt MMMMM ddddd sss"},
        {"[x]", october, "[x]"},
    };
    for (const InPlaceCase& c : cases) {
        wxString format = c.format;
        GetDateTimeString(format, c.when);
        EXPECT_EQ(format, c.text) << c.format;
    }
}

// "w" in place is the ISO 8601 week, unlike the run code's count of days.
TEST_F(DateTimeFormatTest, InPlaceWeekNumberIsTheIsoWeek)
{
    const InPlaceCase cases[] = {
        {"w/yyyy", At(2024, 1, 5), "1/2024"}, {"ww", At(2021, 1, 1), "53"},
        {"w", At(2024, 1, 7), "1"},           {"w", At(2024, 1, 8), "2"},
        {"ww", At(2024, 10, 1), "40"},        {"ww", At(2024, 12, 30), "01"},
    };
    for (const InPlaceCase& c : cases) {
        wxString format = c.format;
        GetDateTimeString(format, c.when);
        EXPECT_EQ(format, c.text) << c.format << " " << c.when.FormatISODate();
    }
}

TEST_F(DateTimeFormatTest, TokenFormatterMovesPastWhatItInserted)
{
    wxString format = "ab MMMM!";
    int position = 3;
    GetMonthFormat(format, position, At(2024, 9, 2));
    EXPECT_EQ(format, "ab September!");
    EXPECT_EQ(position, 12);

    int unchanged = 0;
    wxString years = "yyy";
    GetYearFormat(years, unchanged, At(2024, 9, 2));
    EXPECT_EQ(years, "yyy");
    EXPECT_EQ(unchanged, 3);
}

TEST_F(DateTimeFormatTest, InPlaceRenderingOfNoDateLeavesTheFormat)
{
    wxString format = "yyyy-MM-dd";
    GetDateTimeString(format, wxDateTime());
    EXPECT_EQ(format, "yyyy-MM-dd");
}

TEST(DateTimeFormatFallback, BuildsTheFormatFromTheDateOrder)
{
    EXPECT_EQ(GetSystemDateTimeSeparator(1), "/");
    EXPECT_EQ(GetSystemDateTimeSeparator(0), ":");
    EXPECT_EQ(GetSystemDTF(0, ""), "M/d/yyyy H:mm:ss");
    EXPECT_EQ(GetSystemDTF(1, ""), "d/M/yyyy H:mm:ss");
    EXPECT_EQ(GetSystemDTF(2, ""), "yyyy/M/d H:mm:ss");
    EXPECT_EQ(GetSystemDTF(5, ""), "M/d/yyyy H:mm:ss");
    EXPECT_EQ(GetSystemDTF(2, "dd.MM.yyyy HH:mm"), "dd.MM.yyyy HH:mm");
}

} // namespace

// The in-place rendering agrees with the C library's strftime over a spread of moments
// in a zone with summer time and over each turn of the year (where the ISO week and
// the day of the year wrap), one local-time breakdown serving every part.
TEST_F(DateTimeFormatTest, InPlaceRenderingAgreesWithStrftime)
{
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    const auto check = [](std::time_t at) {
        wxString format = "yyyy-MM-dd HH:mm:ss hh tt DDD dddd MMMM ddd MMM yy ww d M H h m s w";
        GetDateTimeString(format, wxDateTime(at));
        std::tm local{};
        ::localtime_r(&at, &local);
        char text[160];
        // strftime's 12-hour clock reads midnight 12: the program's keeps 0.
        const int hour12 = local.tm_hour > 12 ? local.tm_hour - 12 : local.tm_hour;
        char two[3];
        std::snprintf(two, sizeof two, "%02d", hour12);
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local);
        std::string expected = text + std::string(two);
        std::strftime(text, sizeof text, " %p %j %A %B %a %b %y %V", &local);
        expected += text;
        const size_t meridian = expected.find(local.tm_hour >= 12 ? "PM" : "AM");
        expected[meridian] = static_cast<char>(std::tolower(expected[meridian]));
        expected[meridian + 1] = 'm';
        std::strftime(text, sizeof text, "%V", &local);
        expected += " " + std::to_string(local.tm_mday) + " " + std::to_string(local.tm_mon + 1) +
                    " " + std::to_string(local.tm_hour) + " " + std::to_string(hour12) + " " +
                    std::to_string(local.tm_min) + " " + std::to_string(local.tm_sec) + " " +
                    std::to_string(std::atoi(text));
        EXPECT_EQ(format.ToStdString(), expected) << at;
    };
    for (std::time_t at = 40000000; at < 2100000000; at += 4999999)
        check(at);
    for (int year = 1972; year < 2037; ++year)
        for (int day = -6; day <= 6; ++day)
            check(At(year, 1, 1, 12).Add(wxDateSpan::Days(day)).GetTicks());
}

// A time known to the minute or to the day shows no more: the seconds, or the whole
// time of day, go from the user's format with one separator kept between what stays.
TEST(DateTimeFormatRuns, ACoarserFormatDropsWhatTheTimeDoesNotGive)
{
    const struct
    {
        const char* format;
        const char* minute;
        const char* day;
    } cases[] = {
        {"M/d/yyyy h:mm:ss tt", "M/d/yyyy h:mm tt", "M/d/yyyy"},
        {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"},
        {"HH:mm:ss dd/MM/yyyy", "HH:mm dd/MM/yyyy", "dd/MM/yyyy"},
        {"yyyy-MM-dd", "yyyy-MM-dd", "yyyy-MM-dd"},
        {"ss", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(CoarserDateTimeFormat(c.format, false), c.minute);
        EXPECT_EQ(CoarserDateTimeFormat(c.format, true), c.day);
    }
}
