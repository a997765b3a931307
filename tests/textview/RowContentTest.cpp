// What each row of a pane shows over real comparisons of files on disk: its colours,
// line number, marker and the runs of differing characters at the right columns.
#include "textview/model/RowContent.h"

#include "textview/model/BookmarkRows.h"

#include "encoding/TextEncodings.h"
#include "textcompare/CTextModesLayoutViewFake.h"
#include "textcompare/CTextModesMergeFixture.h"
#include "textcompare/WrappedRowIndex.h"
#include "textview/model/CBookmarkList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace textview;

class RowContentTest : public CTextModesMergeFixture
{
protected:
    // Compared once more with every pane read as UTF-8.
    void StartUtf8(const char* first, const char* second)
    {
        Start(first, second);
        for (int pane = 1; pane <= 2; ++pane) {
            modes->GetFile(pane)->m_nEncoding = ENC_UTF8;
            host->panes[pane - 1].encoding = ENC_UTF8;
            host->diffHost.encoding[pane] = ENC_UTF8;
        }
        modes->m_bReconvert = 1;
        ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    }
    RowContent Row(int pane, int item)
    {
        return ReadFileRow(*modes, &bookmarks, pane, item, false, options);
    }
    // The display text of the differing runs of a row.
    std::vector<std::wstring> Differing(int pane, int item)
    {
        const RowContent row = Row(pane, item);
        std::vector<std::wstring> out;
        for (const TextRun& run : row.runs)
            if (run.differs)
                out.push_back(row.line.text.substr(run.begin, run.end - run.begin));
        return out;
    }

    CBookmarkList bookmarks;
    RowOptions options;
};

// A merged block is marked on the rows that now hold its lines, in both panes, below
// a block that shifted the lines: the second file has two lines more above it.
TEST_F(RowContentTest, AMergedBlockIsMarkedOnTheRowsOfItsLinesInBothPanes)
{
    Start("a\nb\nold\nz\n", "a\nx\ny\nb\nnew\nz\n");
    // Rows: a | -/x | -/y | b | old/new | z.
    ASSERT_EQ(3, Row(1, 4).realLine);
    Activate(1, 2, 4);
    ASSERT_TRUE(RunCommand([this] { modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0); }));
    for (int pane : {1, 2}) {
        std::vector<int> marked;
        for (int item = 0; item < 6; ++item)
            if (Row(pane, item).style.fills[0].colour == RowColour::Merged)
                marked.push_back(item);
        EXPECT_EQ(std::vector<int>{4}, marked) << "pane " << pane;
    }
    EXPECT_EQ(L"new", Row(1, 4).line.text);
}

TEST_F(RowContentTest, RowsOfATwoWayComparison)
{
    Start("same\nold line\nkept\n", "same\nnew line\nkept\nadded\n");
    struct Expect
    {
        int pane;
        int item;
        RowColour fill;
        std::wstring number;
        std::wstring marker;
        std::wstring text;
    };
    const Expect rows[] = {
        {1, 0, RowColour::Match, L"1", L"", L"same"},
        {1, 1, RowColour::Difference, L"2", L"*", L"old line"},
        {2, 1, RowColour::Difference, L"2", L"", L"new line"},
        {1, 2, RowColour::Match, L"3", L"", L"kept"},
        {1, 3, RowColour::Difference, L"", L"!>", L""}, // padding row opposite "added"
        {2, 3, RowColour::Difference, L"4", L"", L"added"},
    };
    for (const Expect& e : rows) {
        const RowContent row = Row(e.pane, e.item);
        ASSERT_TRUE(row.painted) << e.pane << "/" << e.item;
        ASSERT_EQ(1, row.style.fillCount);
        EXPECT_EQ(e.fill, row.style.fills[0].colour) << e.pane << "/" << e.item;
        EXPECT_EQ(e.number, row.number) << e.pane << "/" << e.item;
        EXPECT_EQ(e.marker, row.marker) << e.pane << "/" << e.item;
        EXPECT_EQ(e.text, row.line.text) << e.pane << "/" << e.item;
    }
    // Pane 3 shows nothing in 2-way, nor does a row past the end.
    EXPECT_FALSE(Row(3, 0).painted);
    EXPECT_FALSE(Row(1, 99).painted);
}

TEST_F(RowContentTest, DifferingCharactersSitAtTheirColumns)
{
    // Tabs, wide characters, combining marks and right-to-left text inside changed lines.
    StartUtf8("a\tXYZ end\n\xE6\x97\xA5\xE6\x9C\xAC A\ne\xCC\x81 "
              "left\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D one\n",
              "a\tQRS end\n\xE6\x97\xA5\xE6\x9C\xAC B\ne\xCC\x81 "
              "right\n\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D two\n");
    options.tabWidth = 4;
    EXPECT_EQ(L"a   XYZ end", Row(1, 0).line.text);
    EXPECT_EQ(std::vector<std::wstring>{L"XYZ"}, Differing(1, 0));
    EXPECT_EQ(std::vector<std::wstring>{L"QRS"}, Differing(2, 0));
    const RowContent tab = Row(1, 0);
    ASSERT_FALSE(tab.runs.empty());
    EXPECT_EQ((TextRun{0, 4, false}), tab.runs[0]); // "a" and the expanded tab are common
    EXPECT_EQ(std::vector<std::wstring>{L"A"}, Differing(1, 1));
    EXPECT_EQ(std::vector<std::wstring>{L"B"}, Differing(2, 1));
    // The combining mark stays with its letter in the common run.
    const RowContent combining = Row(1, 2);
    ASSERT_FALSE(combining.runs.empty());
    EXPECT_EQ(L"e\u0301 ", combining.line.text.substr(0, 3));
    EXPECT_FALSE(combining.runs[0].differs);
    EXPECT_GE(combining.runs[0].end, 3);
    for (const std::wstring& run : Differing(1, 2))
        EXPECT_EQ(std::wstring::npos, run.find(L'\u0301'));
    // Right-to-left letters are common, the Latin word differs.
    const std::vector<std::wstring> rtl = Differing(1, 3);
    ASSERT_FALSE(rtl.empty());
    for (const std::wstring& run : rtl)
        EXPECT_EQ(std::wstring::npos, run.find(L'\u05E9'));
    EXPECT_TRUE(Row(1, 3).highlighted);
}

TEST_F(RowContentTest, ScrolledAndCutRowsKeepTheirColumns)
{
    Start("0123456789abcdef\n", "0123456789abXdef\n");
    options.firstColumn = 10;
    options.columns = 4;
    const RowContent row = Row(1, 0);
    // The row holds the part it shows: its text starts at column 10.
    EXPECT_EQ(row.line.firstColumn, 10);
    EXPECT_EQ(row.line.firstChar, 10);
    EXPECT_EQ(row.line.text, L"abcd");
    EXPECT_EQ((std::vector<TextRun>{{0, 2, false}, {2, 3, true}, {3, 4, false}}), row.runs);
}

// A painted row of a very long line reads only the part it shows, wherever it is
// scrolled, with the tabs before it expanded as in the whole line.
TEST_F(RowContentTest, ARowOfAVeryLongLineHoldsOnlyWhatItShows)
{
    std::string first = "\tx";
    for (int i = 0; i < 200000; ++i)
        first += "word" + std::to_string(i % 10) + (i % 7 ? " " : "\t");
    std::string second = first;
    second[first.size() / 2] = '#';
    const std::string a = first + "\n", b = second + "\n";
    Start(a.c_str(), b.c_str());
    const RowOptions whole = options;
    const RowContent all = Row(1, 0);
    for (const int column : {0, 3, 1000, 700001, static_cast<int>(all.line.text.size()) - 5}) {
        options = whole;
        options.firstColumn = column;
        options.columns = 40;
        const RowContent part = Row(1, 0);
        SCOPED_TRACE(column);
        EXPECT_LE(part.line.text.size(), 40u + 8u);
        EXPECT_LE(part.line.firstColumn, column);
        EXPECT_EQ(part.line.text, all.line.text.substr(static_cast<size_t>(part.line.firstColumn),
                                                       part.line.text.size()));
        std::wstring shown, expected;
        for (const TextRun& run : part.runs)
            shown += part.line.text.substr(static_cast<size_t>(run.begin),
                                           static_cast<size_t>(run.end - run.begin));
        for (const TextRun& run : textview::LineRuns(all.line, {}, column, 40))
            expected += all.line.text.substr(static_cast<size_t>(run.begin),
                                             static_cast<size_t>(run.end - run.begin));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(part.line.start[0] + part.line.firstColumn,
                  all.line.start[static_cast<size_t>(part.line.firstChar)]);
    }
}

TEST_F(RowContentTest, MarksShowBlanksAndEachFilesLineEnds)
{
    // A CR LF file against an LF file: each row marks the line end its file has.
    Start("a b\tc\r\nend\r\n", "a b\tC\nend\n");
    options.tabWidth = 4;
    EXPECT_EQ(L"a b c", Row(1, 0).line.text) << "no marks unless asked";
    options.showTabsAndSpaces = true;
    options.showLineTerminators = true;
    EXPECT_EQ(L"a\u00B7b\u00BBc\u00B6", Row(1, 0).line.text); // the tab takes one column
    EXPECT_EQ(L"a\u00B7b\u00BBC\u00AC", Row(2, 0).line.text);
    // The differing character keeps its column after the marks.
    const RowContent row = Row(2, 0);
    EXPECT_NE(std::find(row.runs.begin(), row.runs.end(), TextRun{4, 5, true}), row.runs.end());
}

TEST_F(RowContentTest, TheActiveLinePanesShowTheActiveLinesOfTheirPanes)
{
    Start("a\nb\nc\n", "a\nB\nc\n");
    EXPECT_FALSE(ReadActiveLine(*modes, &bookmarks, true, options).painted) << "no line yet";
    modes->OnGoNext();
    const RowContent upper = ReadActiveLine(*modes, &bookmarks, true, options);
    const RowContent lower = ReadActiveLine(*modes, &bookmarks, false, options);
    EXPECT_EQ(L"b", upper.line.text);
    EXPECT_EQ(L"B", lower.line.text);
    EXPECT_EQ(L"2", upper.number);
    EXPECT_TRUE(upper.highlighted);
    EXPECT_EQ(1, ActiveLineSide(*modes, true));
    EXPECT_EQ(2, ActiveLineSide(*modes, false));
}

TEST_F(RowContentTest, WrappedRowsShowTheirSegmentOfTheLine)
{
    Start("0123456789abcdef\n\xC3\xA9t\xC3\xA9 a\n", "0123456789abXdef\n\xC3\xA9t\xC3\xA9 b\n");
    stWrappedBlock first;
    first.virtualRow = 0;
    first.endOffset = 8;
    stWrappedBlock second = first;
    second.beginOffset = 8;
    second.endOffset = 16;
    RowContent row = ReadWrappedRow(*modes, &bookmarks, 1, first, false, options);
    EXPECT_EQ((std::vector<TextRun>{{0, 8, false}}), row.runs);
    EXPECT_EQ(L"1", row.number);
    row = ReadWrappedRow(*modes, &bookmarks, 1, second, false, options);
    EXPECT_EQ((std::vector<TextRun>{{8, 12, false}, {12, 13, true}, {13, 16, false}}), row.runs);
    EXPECT_EQ(L".", row.number) << "a continuation";
    EXPECT_TRUE(row.highlighted);

    // Byte offsets inside a line of two-byte characters: "\xC3\xA9t" is 3 bytes, 2 columns.
    stWrappedBlock utf8;
    utf8.virtualRow = 1;
    utf8.beginOffset = 3;
    utf8.endOffset = 8;
    row = ReadWrappedRow(*modes, &bookmarks, 1, utf8, false, options);
    ASSERT_FALSE(row.runs.empty());
    EXPECT_EQ(2, row.runs.front().begin);
    EXPECT_EQ(5, row.runs.back().end);

    stWrappedBlock padding = first;
    padding.isPadding = 1;
    row = ReadWrappedRow(*modes, &bookmarks, 1, padding, false, options);
    EXPECT_TRUE(row.painted);
    EXPECT_TRUE(row.runs.empty());
    EXPECT_TRUE(row.number.empty());
}

TEST_F(RowContentTest, BookmarksAndTheCurrentDifference)
{
    Start("a\nb\nc\n", "a\nB\nc\n");
    bookmarks.add("mark", modes->GetPanePath(1), 3, "c", 1, 1, 1);
    EXPECT_TRUE(Row(1, 2).bookmarked);
    EXPECT_FALSE(Row(2, 2).bookmarked); // the other file's line 3 is not marked
    EXPECT_FALSE(Row(1, 1).style.current);
    modes->OnGoNext();
    const RowContent current = Row(1, 1);
    EXPECT_TRUE(current.style.current);
    EXPECT_EQ(RowColour::Navigation12, current.style.fills[0].colour);
    EXPECT_EQ(RowColour::Navigation12, Row(2, 1).style.fills[0].colour);
}

TEST_F(RowContentTest, ThreeWayPanesTakeTheirPairs)
{
    Start("a\nx\nc\n", "a\nb\nc\n", "a\nb\nz\n");
    const RowContent left = Row(1, 1);
    EXPECT_EQ(RowColour::Difference, left.style.fills[0].colour);
    EXPECT_EQ(L"*", left.marker);
    const RowContent right = Row(3, 2);
    EXPECT_EQ(RowColour::Difference, right.style.fills[0].colour);
    EXPECT_EQ(L"*", right.marker);
    // The middle pane: pair 1-2 differs at row 1 (difference at its left end), pair 2-3
    // at row 2 (difference at its right end).
    const RowContent middle12 = Row(2, 1);
    EXPECT_EQ(RowColour::Difference, middle12.style.fills[0].colour);
    EXPECT_EQ(RowColour::Match, middle12.style.fills[0].toColour);
    const RowContent middle23 = Row(2, 2);
    EXPECT_EQ(RowColour::Match, middle23.style.fills[0].colour);
    EXPECT_EQ(RowColour::Difference, middle23.style.fills[0].toColour);
    EXPECT_EQ(1, Row(2, 1).slot);
    modes->m_nActivePair = 2;
    EXPECT_EQ(2, Row(2, 1).slot);
}

} // namespace

namespace {

// The row Go To of the bookmark dialog shows for a bookmarked line, in every show mode.
TEST_F(RowContentTest, ABookmarkedLineIsFoundInEveryShowMode)
{
    Start("a\nb\nc\n", "a\nb\nX\nc\n");
    // Pane 1's "c" (line 3) sits on row 4, below the fake row across from "X".
    EXPECT_EQ(3, RowOfBookmark(*modes, 0, 3));
    EXPECT_EQ(2, RowOfBookmark(*modes, 1, 3));
    EXPECT_EQ(3, RowOfBookmark(*modes, 1, 4));
    EXPECT_EQ(-1, RowOfBookmark(*modes, 1, 0));
    // Differences only: the added line is the mode's first and only row (the show
    // mode's maps number from 2), and a matching line is not shown.
    host->showMode = 1;
    EXPECT_EQ(0, RowOfBookmark(*modes, 1, 3));
    EXPECT_EQ(-1, RowOfBookmark(*modes, 1, 4));
    host->showMode = 7;
    EXPECT_EQ(-1, RowOfBookmark(*modes, 1, 3));
}

// With long lines wrapped the row is the first piece of the line in the wrapped list.
TEST_F(RowContentTest, ABookmarkedLineIsFoundOnItsFirstWrappedRow)
{
    Start("a\nb\nc\n", "a\nb\nX\nc\n");
    LayoutViewFake view;
    view.wrappedItems = {{3, 7}};
    host->layoutView = &view;
    host->session.wrapLongLines = true;
    EXPECT_EQ(7, RowOfBookmark(*modes, 0, 3));
    // Differences only: the wrapped list answers the place of line-table row 2 (from 0)
    // of pane 2 from 1; a matching line stays hidden.
    host->showMode = 1;
    host->wrappedAnswer = 5;
    EXPECT_EQ(4, RowOfBookmark(*modes, 1, 3));
    ASSERT_FALSE(host->wrappedAsks.empty());
    EXPECT_EQ(std::make_pair(2, 2), host->wrappedAsks.back());
    EXPECT_EQ(-1, RowOfBookmark(*modes, 1, 4));
    host->showMode = 2;
    host->wrappedAnswer = 3;
    EXPECT_EQ(2, RowOfBookmark(*modes, 1, 4));
    EXPECT_EQ(std::make_pair(2, 3), host->wrappedAsks.back());
    EXPECT_EQ(-1, RowOfBookmark(*modes, 1, 3));
    host->layoutView = nullptr;
}

} // namespace
