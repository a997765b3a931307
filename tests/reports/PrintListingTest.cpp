// The printed listing of a text result: which rows of which pane, and where the
// separators stand, under each display filter; and that a page found from its saved
// start holds the lines the whole walk puts on it.
#include "ReportSessionFake.h"

#include "reports/ContextReport.h"
#include "reports/PrintContextLines.h"
#include "reports/PrintListing.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<stListingLine>;
// A value-initialised line stands for a separator in the expected listings.
const stListingLine kSep{};

// Takes the row before the pair, unlike the order inside stListingLine, so that the pair can
// default to 1 (files 1 and 2).
stListingLine P(int pane, int row, int pair = 1)
{
    return stListingLine{pane, pair, row};
}

Lines Whole(const ReportSessionFake& s, const bool present[3], int showMode, bool relational)
{
    PrintListing listing(s, present, showMode, relational);
    // The pages must be laid out before LinesOfPage is asked; at a million lines a page, page 1
    // holds the whole walk of these small sessions.
    listing.Paginate(1000000);
    return listing.LinesOfPage(1);
}

const bool kTwoWay[3] = {true, true, false};
const bool kThreeWay[3] = {true, true, true};

TEST(PrintListing, TwoWayBlocksAndSeparators)
{
    using Step = ReportSessionFake::Step;
    // With show mode 0 each run of matching rows has a separator on both sides, so a listing that
    // begins or ends with a difference has none there. Rows count laid-out rows, not a file's own
    // lines: in the adjacent blocks the added line is row 3 of pane 2, although it is the second
    // line of file 2. A matching row is listed from pane 1 alone, a changed one from both panes.
    const struct
    {
        const char* name;
        std::vector<Step> steps;
        int showMode;
        Lines expected;
    } cases[] = {
        {"third line differs",
         {{' ', "one", ""},
          {' ', "two", ""},
          {'c', "three", "THREE"},
          {' ', "four", ""},
          {' ', "five", ""}},
         0,
         {kSep, P(1, 1), P(1, 2), kSep, P(1, 3), P(2, 3), kSep, P(1, 4), P(1, 5), kSep}},
        {"first line differs: no separator before it",
         {{'c', "one", "ONE"}, {' ', "two", ""}},
         0,
         {P(1, 1), P(2, 1), kSep, P(1, 2), kSep}},
        {"adjacent blocks are not separated",
         {{' ', "one", ""}, {'d', "gone", ""}, {'a', "", "new"}, {' ', "two", ""}},
         0,
         {kSep, P(1, 1), kSep, P(1, 2), P(2, 3), kSep, P(1, 4), kSep}},
        {"differences only: no matching rows, no separators",
         {{' ', "one", ""}, {'c', "two", "TWO"}, {' ', "three", ""}, {'d', "x", ""}},
         1,
         {P(1, 2), P(2, 2), P(1, 4)}},
        {"matching rows only: no differing rows, no separators",
         {{' ', "one", ""}, {'c', "two", "TWO"}, {' ', "three", ""}, {'d', "x", ""}},
         2,
         {P(1, 1), P(1, 3)}},
        {"only differences ends without a separator",
         {{'d', "x", ""}, {'a', "", "y"}},
         0,
         {P(1, 1), P(2, 2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportSessionFake s;
        s.SetPair(1, c.steps);
        EXPECT_EQ(Whole(s, kTwoWay, c.showMode, false), c.expected);
    }
}

TEST(PrintListing, ThreeWayListsPairTwoThreeFromPaneThree)
{
    ReportSessionFake s;
    s.mode = 4;
    s.SetPair(1, {{' ', "one", ""}, {'c', "two", "TWO"}});
    s.SetPair(2, {{' ', "one", ""}, {'c', "TWO", "2"}});
    // The pairs alternate row by row and share their separators. In pair 2-3 a matching row comes
    // from pane 3, and a changed one lists pane 3 before pane 2.
    const Lines expected = {kSep,    P(1, 1), P(3, 1, 2), kSep,
                            P(1, 2), P(2, 2), P(3, 2, 2), P(2, 2, 2)};
    EXPECT_EQ(Whole(s, kThreeWay, 0, false), expected);
}

TEST(PrintListing, RelationLinesRowsTakeTheirOwnPanesRow)
{
    // Pair 2-3: two lines of file 2 with no partner. The first holds file 3's row, so
    // the two counters of the pair part; the second row is file 2's second line.
    ReportSessionFake s;
    s.mode = 4;
    s.SetPair(1, {{' ', "a", ""}, {' ', "b", ""}, {' ', "c", ""}});
    s.slots[2] = {{1, 'd', 1, "x"}, {1, 'd', 2, "y"}, {0, 0, 3, "c"}};
    // The two blank rows bring file 3 up to the three rows of file 2.
    s.slots[3] = {{0, 0, 1, "c"}, {0, 0, 0, ""}, {0, 0, 0, ""}};
    Lines pairTwoThree;
    for (const stListingLine& l : Whole(s, kThreeWay, 1, true))
        if (l.pair == 2)
            pairTwoThree.push_back(l);
    const Lines expected = {P(2, 1, 2), P(2, 2, 2)};
    EXPECT_EQ(pairTwoThree, expected);
}

TEST(PrintListing, EveryPageHoldsItsShareOfTheWalk)
{
    ReportSessionFake s;
    s.mode = 4;
    std::vector<ReportSessionFake::Step> one, two;
    for (int i = 0; i < 60; ++i) {
        const std::string t = std::to_string(i);
        // The first test that holds decides: 38 leaves 3 over 7 and also 5 over 11, and becomes a
        // change. Pair 2-3 changes at every fifth row, so there are rows where one pair differs
        // and rows, such as 31, where both do.
        const char k = i % 7 == 3 ? 'c' : i % 11 == 5 ? 'd' : i % 13 == 8 ? 'a' : ' ';
        one.push_back({k, t, t + "'"});
        two.push_back({i % 5 == 1 ? 'c' : ' ', t, t + "\""});
    }
    s.SetPair(1, one);
    s.SetPair(2, two);
    for (int showMode = 0; showMode <= 2; ++showMode) {
        const Lines whole = Whole(s, kThreeWay, showMode, false);
        for (int perPage : {1, 2, 3, 5, 7, 44}) {
            SCOPED_TRACE(showMode * 100 + perPage);
            PrintListing listing(s, kThreeWay, showMode, false);
            listing.Paginate(perPage);
            EXPECT_EQ(listing.LineCount(), static_cast<std::int64_t>(whole.size()));
            // Rounds up, so a short last page counts: 19 lines at 5 a page make (19 + 4) / 5 = 4
            // pages.
            EXPECT_EQ(listing.PageCount(), int((whole.size() + perPage - 1) / perPage));
            Lines joined;
            // Asking for the last page first shows that a page does not depend on the one before
            // it having just been listed; inserting at the front restores the order.
            for (int page = listing.PageCount(); page >= 1; --page) {
                const Lines lines = listing.LinesOfPage(page);
                EXPECT_TRUE(page == listing.PageCount() || int(lines.size()) == perPage);
                joined.insert(joined.begin(), lines.begin(), lines.end());
            }
            EXPECT_EQ(joined, whole);
            EXPECT_TRUE(listing.LinesOfPage(listing.PageCount() + 1).empty());
        }
    }
}

TEST(PrintContextLines, ThePrintedLinesAreTheReportsLinesWithoutTheirEnds)
{
    ReportSessionFake s;
    s.SetPair(1, {{' ', "one", ""}, {'c', "caf\xC3\xA9", "tea"}, {' ', "three", ""}});
    stReportSettings settings;
    std::string bytes;
    {
        ReportOut out(true, [&bytes](const char* data, size_t length, std::string*) {
            bytes.append(data, length);
            return true;
        });
        DifferencesInContext(s, settings, out, 0);
        out.Flush();
    }
    const std::vector<wxString> lines = DifferencesInContextLines(s, settings);
    // Two empty results would compare equal, so there must be more than the three head lines.
    ASSERT_GT(lines.size(), 3u);
    std::string joined;
    for (const wxString& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), wxString::npos);
        // With CR LF put back after each line the text must equal the report's bytes, so a
        // dropped, merged or reordered line shows up.
        joined += line.ToStdString(wxConvUTF8) + "\r\n";
    }
    EXPECT_EQ(joined, bytes);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const wxString& l) {
        return l.Contains(wxString::FromUTF8("caf\xC3\xA9"));
    }));
}

} // namespace
