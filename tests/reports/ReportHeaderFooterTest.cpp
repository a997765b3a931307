// Header and footer templates expanded into the common and per-file records, and the
// date items of reports, with the time zone and the clock fixed.
#include "reports/ReportHeaderFooter.h"
#include "reports/ReportDates.h"
#include "reports/ReportSettings.h"

#include "ReportSessionFake.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Checks, against exact strings, how header and footer templates become one common record plus a
// record for each side, and how date formats become text. TZ is set to UTC and the dates are
// constants, so the results depend on neither the machine's zone nor its clock. Header templates
// go through Expand, which stores the template in the settings and expands it for the fake
// session, so a test changes paths, times or settings before that call. Date formats go straight
// to the date functions, or through Runs, which parses the format first.
class FixedZone : public ::testing::Test
{
protected:
    // Members are initialised before this body, so TZ is already UTC when tzset makes the C
    // library read it.
    FixedZone() { ::tzset(); }
    ~FixedZone() override
    {
        // Members are destroyed after the destructor body, too late for the tzset below, so the
        // variable is put back by hand here.
        utc.~ScopedEnv();
        // Built again in the same storage because the member's own destructor still runs after
        // this body and needs a live object.
        new (&utc) ScopedEnv("TZ", old.c_str());
        ::tzset();
    }
    // 24 December 2015, 21:05:07 local time.
    static wxDateTime Example() { return wxDateTime(24, wxDateTime::Dec, 2015, 21, 5, 7); }

    // Must stay declared before utc: members initialise in that order, so this reads TZ before utc
    // replaces it. The test for null is needed because a std::string cannot be built from a null
    // pointer.
    std::string old = std::getenv("TZ") ? std::getenv("TZ") : "";
    ScopedEnv utc{"TZ", "UTC"};
};

class HeaderFooter : public FixedZone
{
protected:
    // The two times lie one day apart, 24 and 25 December, so a record filled from the wrong side
    // shows the wrong date.
    HeaderFooter()
    {
        session.paths[0] = "/tmp/one/a.txt";
        session.paths[1] = "/tmp/two/b.tar.gz";
        session.times[0] = Example();
        session.times[1] = Example() + wxTimeSpan::Days(1);
    }
    // The 1 picks the header template; DefaultTemplates passes 2 for the footer. The template
    // stays in the settings until the next call replaces it.
    stHeaderFooterSet Expand(const wxString& header)
    {
        settings.header = header;
        return GetStrHeaderOrFooter(session, settings, 1, -1, kNoPageCount, 1);
    }
    ReportSessionFake session;
    stReportSettings settings;
};

TEST_F(HeaderFooter, DefaultTemplates)
{
    const stHeaderFooterSet header = Expand("&f %x, %X");
    EXPECT_EQ(header.records[0].left, " ");
    EXPECT_EQ(header.records[1].left, "[ 1 ] /tmp/one/a.txt 12/24/2015, 9:05:07 PM");
    EXPECT_EQ(header.records[2].left, "[ 2 ] /tmp/two/b.tar.gz 12/25/2015, 9:05:07 PM");
    EXPECT_FALSE(header.records[3].filled);
    const stHeaderFooterSet footer =
        GetStrHeaderOrFooter(session, settings, 2, -1, kNoPageCount, 1);
    EXPECT_EQ(footer.records[0].left, " ");
    EXPECT_TRUE(footer.records[0].filled);
    // The record holds a single blank; aligning pads it to the full report width of 120 columns.
    EXPECT_EQ(GetAlignedString(kReportWidth, &footer.records[0]), wxString(120, ' '));
    EXPECT_FALSE(footer.records[1].filled);
}

// A server's folder has no time the report knows: its line shows its path alone, not
// the separator of a date.
TEST_F(HeaderFooter, ASideWithoutATimeShowsNoDateNorItsSeparator)
{
    session.paths[1] = "sftp://127.0.0.1:2222/srv/tree/";
    session.times[1] = wxDateTime();
    const stHeaderFooterSet header = Expand("&f %x, %X");
    EXPECT_EQ(header.records[1].left, "[ 1 ] /tmp/one/a.txt 12/24/2015, 9:05:07 PM");
    // Trailing blanks are stripped first, so the check holds whether or not blanks follow the
    // path.
    EXPECT_EQ(header.records[2].left.Strip(wxString::trailing),
              "[ 2 ] sftp://127.0.0.1:2222/srv/tree/");
}

TEST_F(HeaderFooter, Items)
{
    // Each template is paired with the text expected in the common record and in that of side 1.
    // Text that forms no item stays: "%q" is kept, "%%d" gives "%d", and in "&&f" the first
    // ampersand is plain text while the second starts "&f".
    struct Case
    {
        const char* tmpl;
        const char* common;
        const char* side1;
    } cases[] = {
        {"&n", "", "[ 1 ] a.txt"},
        {"&p&t", "", ""},
        {"%q", "%q", ""},
        {"%%d", "%d", ""},
        {"end&", "end&", ""},
        {"&&f", "&", "[ 1 ] /tmp/one/a.txt"},
        {"&f - %x", "- ", "[ 1 ] /tmp/one/a.txt 12/24/2015"},
        {"%d.%m.%Y", "", "24.12.2015"},
        {"%d%m", "", "2412"},
    };
    for (const Case& c : cases) {
        const stHeaderFooterSet set = Expand(c.tmpl);
        EXPECT_EQ(set.records[0].left, c.common) << c.tmpl;
        EXPECT_EQ(set.records[1].left, c.side1) << c.tmpl;
    }
    EXPECT_EQ(Expand("&n").records[2].left, "[ 2 ] b.tar.gz");
    EXPECT_EQ(Expand("&p").records[0].filled, 0);
}

TEST_F(HeaderFooter, AlignedColumns)
{
    const stHeaderFooterSet centre = Expand("&cReport");
    const wxString line = GetAlignedString(kReportWidth, &centre.records[0]);
    // Centring leaves (120 - 6) / 2 = 57 columns before the six letters.
    EXPECT_EQ(line.find("Report"), 57u);
    const stHeaderFooterSet right = Expand("&rEnd");
    // Three letters flush right in 120 columns begin at column 117.
    EXPECT_EQ(GetAlignedString(kReportWidth, &right.records[0]).substr(117), "End");
}

TEST_F(HeaderFooter, PathsAreTakenWhole)
{
    session.paths[0] = "/" + wxString(900, 'p');
    // The prefix "[ 1 ] " takes 6 characters and the path 901, the slash and 900 letters; a
    // shorter result would mean the path was cut.
    EXPECT_EQ(Expand("&f").records[1].left.length(), 6u + 901u);
}

TEST_F(HeaderFooter, PathsAreEscapedToStayOnTheirLine)
{
    session.paths[0] = "/tmp/new\nline/a\tb.txt";
    EXPECT_EQ(Expand("&f").records[1].left, "[ 1 ] /tmp/new\\nline/a\\tb.txt");
    // The name starts after the last slash, so the line feed in the folder's name is gone and only
    // the tab is left to escape.
    EXPECT_EQ(Expand("&n").records[1].left, "[ 1 ] a\\tb.txt");
}

TEST_F(HeaderFooter, PageSelectTimeShowsNow)
{
    // With 1 the date items show settings.now instead of the file's time, 24 December; with 0 they
    // go back to the file's time.
    settings.pageSelectTime = 1;
    settings.now = wxDateTime(5, wxDateTime::Jan, 2016, 0, 30, 0);
    EXPECT_EQ(Expand("%x%X").records[1].left, "1/5/2016 0:30:00 AM");
    // A side with no file time (pasted text) shows no date.
    settings.pageSelectTime = 0;
    session.times[0] = wxDateTime();
    EXPECT_EQ(Expand("&f %x").records[1].left, "[ 1 ] /tmp/one/a.txt ");
}

class Dates : public FixedZone
{
protected:
    // The date and time flags choose which half of the format is wanted. The parsed runs are
    // handed over by pointer and live until this call returns.
    static wxString Runs(const wxString& format, const wxDateTime& when, int date, int time)
    {
        std::vector<stDateTimeFormat> runs;
        ParseDateTimeFormatString(format, runs);
        return GetDateString(&when, 0, 1, date, time, 1, &runs);
    }
};

TEST_F(Dates, TokensAndFallbacks)
{
    // Times at the edges of the 12-hour clock: just after midnight, just before noon, and the
    // first two hours after it.
    const wxDateTime may(5, wxDateTime::May, 2005, 0, 30, 0);
    const wxDateTime noon(1, wxDateTime::Jan, 2015, 12, 15, 0);
    const wxDateTime afternoon(7, wxDateTime::Jan, 2015, 13, 15, 0);
    const wxDateTime april(5, wxDateTime::Apr, 2015, 11, 59, 0);
    // Worked values: 5 April 2015 is day 31 + 28 + 31 + 5 = 95, shown as "095". 7 January 2015 is
    // already in week 2, so weeks turn on a weekday and not after each seven days from 1 January.
    struct Case
    {
        const char* format;
        wxDateTime when;
        int date;
        int time;
        const char* text;
    } cases[] = {
        {"MM", may, 1, 0, "05"},
        {"hh", may, 0, 1, "00"}, // midnight: hours 0 to 12 stay as they are
        {"h", noon, 0, 1, "12"},
        {"h", afternoon, 0, 1, "1"},
        {"t", april, 0, 1, "A"},
        {"t", noon, 0, 1, "P"},
        {"yy", may, 1, 0, "05"},
        {"DDD", wxDateTime(5, wxDateTime::Jan, 2015), 1, 0, "005"},
        {"DDD", april, 1, 0, "095"},
        {"w ww", wxDateTime(1, wxDateTime::Jan, 2015), 1, 0, "1 01"},
        {"w ww", afternoon, 1, 0, "2 02"},
        {"~", may, 0, 0, " "}, // a blank even when neither half is wanted
        {"//", may, 1, 1, "//"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runs(c.format, c.when, c.date, c.time), c.text) << c.format;
    // A format without the half that the item asks for falls back to a fixed form: a pure date
    // format still gives a time for "%X", and a pure time format a date for "%x".
    EXPECT_EQ(GetDateTimeFormattetString("%X", Example(), "dd/MM/yyyy"), "21:05:07");
    EXPECT_EQ(GetDateTimeFormattetString("%x", Example(), "h:mm"), "12/24/2015");
    EXPECT_EQ(GetDateTimeFormattetString("%x", Example(), ""), "12/24/2015");
    EXPECT_EQ(GetDateTimeFormattetString("%X", Example(), ""), " 21:05:07");
    EXPECT_EQ(GetDateTimeFormattetString("%X", wxDateTime(), ""), "");
    EXPECT_EQ(GetDateString(nullptr, 0, 0, 1, 1, 1, nullptr), "");
    // The second argument sets the order of the date: 1 puts the year last, 2 puts it first. With
    // the time off, the blank after the date remains.
    EXPECT_EQ(GetDateString(&may, 1, 0, 1, 1, 0, nullptr), "5/5/2005 0:30");
    EXPECT_EQ(GetDateString(&may, 2, 0, 1, 0, 0, nullptr), "2005/5/5 ");
}

} // namespace
