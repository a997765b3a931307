// Long lines wrapped in the real window, on real files: each line shows as pieces that
// fit the pane's text column and, put together, give the line; with a monospaced font
// the pieces of lines without tabs are those `expand | fold -w N` cuts (N the
// columns that fit); Next and Previous
// bring each difference's first piece into view; merges and saves work on the lines, not on the
// pieces; a narrower window splits the rows again; wrapping off gives the lines back.
#include "RealPairTest.h"

#include "textaccess/CMainTextWrapper.h"

#include <wx/dcclient.h>

#include <map>

namespace {

// One row as a pane paints it.
struct ShownRow
{
    int line = 0;      // the file's line, 0 on a padding row
    std::string piece; // the text painted, UTF-8
    int width = 0;     // its pixels in the pane's font
};

class WordWrap : public RealPairTest
{
protected:
    void SetUp() override
    {
        RealPairTest::SetUp();
        frame->SetSize(wxSize(900, 700));
    }
    zdxSessionPage& Wrapped()
    {
        zdxSessionPage& page = Compared({first, second});
        EXPECT_FALSE(page.Session().wrapLongLines);
        Command(kWordWrap);
        EXPECT_TRUE(page.Session().wrapLongLines);
        return page;
    }
    static std::vector<ShownRow> Shown(zdxSessionPage& page, int pane)
    {
        CListCtrlText3Ex& view = *page.PaneView(pane);
        wxClientDC dc(&view);
        dc.SetFont(view.GetFont());
        std::vector<ShownRow> rows;
        for (int item = 0; item < view.GetItemCount(); ++item) {
            const textview::RowContent row = Row(page, pane, item);
            ShownRow shown;
            shown.line = row.realLine;
            std::wstring text;
            for (const textview::TextRun& run : row.runs)
                text += row.line.text.substr(static_cast<size_t>(run.begin),
                                             static_cast<size_t>(run.end - run.begin));
            shown.piece = wxString(text).utf8_string();
            shown.width = text.empty() ? 0 : dc.GetTextExtent(wxString(text)).x;
            rows.push_back(shown);
        }
        return rows;
    }
    // The pieces of each file line a pane shows.
    static std::map<int, std::vector<std::string>> PiecesByLine(const std::vector<ShownRow>& rows)
    {
        std::map<int, std::vector<std::string>> lines;
        for (const ShownRow& row : rows)
            if (row.line > 0)
                lines[row.line].push_back(row.piece);
        return lines;
    }
    // The file's lines as the panes draw them: tabs to the session's tab stops, no line end.
    std::vector<std::string> Expanded(zdxSessionPage& page, const std::string& path)
    {
        const std::string stops = std::to_string(page.PaneGroup()->Options().tabWidth);
        const zdPlatform::ProcessOutput out =
            zdPlatform::RunProcess({"/usr/bin/expand", "-t", stops, path});
        EXPECT_TRUE(out.started && out.exitStatus == 0);
        return out.out;
    }
    // GNU fold's pieces of one line at width columns.
    std::vector<std::string> Folded(const std::string& line, int width)
    {
        const std::string path = Put("line.txt", line + "\n");
        const zdPlatform::ProcessOutput out =
            zdPlatform::RunProcess({"/usr/bin/fold", "-w", std::to_string(width), path});
        EXPECT_TRUE(out.started && out.exitStatus == 0);
        return out.out;
    }
    static int TextColumn(zdxSessionPage& page, int pane)
    {
        CListCtrlText3Ex& view = *page.PaneView(pane);
        return view.GetClientSize().x - view.TextLeft();
    }
    void ExpectLinesFitAndAreWhole(zdxSessionPage& page, int pane, const std::string& path)
    {
        const std::vector<ShownRow> rows = Shown(page, pane);
        const int column = TextColumn(page, pane);
        for (const ShownRow& row : rows)
            EXPECT_LE(row.width, column) << "line " << row.line << ": " << row.piece;
        const std::vector<std::string> lines = Expanded(page, path);
        const std::vector<std::string> raw = SplitLines(TempDir::ReadFile(path));
        std::map<int, std::vector<std::string>> pieces = PiecesByLine(rows);
        // The empty line after the last line end.
        const auto after = pieces.find(static_cast<int>(lines.size()) + 1);
        if (after != pieces.end() && after->second == std::vector<std::string>{""})
            pieces.erase(after);
        ASSERT_EQ(pieces.size(), lines.size());
        const int width = page.GetLayoutView()->GetWrapWidth(pane);
        ASSERT_GT(width, 5);
        int wrapped = 0;
        for (const auto& [line, parts] : pieces) {
            const std::string& text = lines[static_cast<size_t>(line - 1)];
            std::string whole;
            for (const std::string& part : parts)
                whole += part;
            EXPECT_EQ(whole, text) << "line " << line;
            if (parts.size() > 1)
                ++wrapped;
            // A tab is one character: a row ends before it where fold cuts its blanks.
            if (GetParam().beyondAscii ||
                raw[static_cast<size_t>(line - 1)].find('\t') != std::string::npos)
                continue;
            std::vector<std::string> folded = Folded(text, width);
            if (text.empty())
                folded = {""};
            EXPECT_EQ(parts, folded) << "line " << line;
        }
        EXPECT_GT(wrapped, 0) << "no line is longer than " << width << " columns";
    }
};

TEST_P(WordWrap, EachLineShowsAsPiecesThatFitThePaneAndMakeTheLine)
{
    zdxSessionPage& page = Wrapped();
    ExpectLinesFitAndAreWhole(page, 1, first);
    ExpectLinesFitAndAreWhole(page, 2, second);
    // Aligned, every line takes as many rows in both panes.
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), page.PaneView(2)->GetItemCount());
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected));
}

TEST_P(WordWrap, ANarrowerPaneSplitsTheRowsAgainAndWrappingOffGivesTheLinesBack)
{
    zdxSessionPage& page = Wrapped();
    const int before = page.GetLayoutView()->GetWrapWidth(1);
    const int rows = page.PaneView(1)->GetItemCount();
    // The middle pane takes most of the room: the first one narrows.
    page.MaximizeFrame(2, false);
    ASSERT_TRUE(PumpUntil([&] {
        wxYield();
        return page.GetLayoutView()->GetWrapWidth(1) < before &&
               page.PaneView(1)->GetItemCount() > rows;
    }));
    ExpectLinesFitAndAreWhole(page, 1, first);
    EXPECT_EQ(PaneText(page, 2), secondText);

    Command(kWordWrap);
    EXPECT_FALSE(page.Session().wrapLongLines);
    EXPECT_EQ(page.PaneView(1)->GetItemCount(),
              page.TextController()->m_pTextWrapper->GetAllCount(0));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
}

TEST_P(WordWrap, NextAndPreviousBringEachDifferencesFirstPieceIntoView)
{
    zdxSessionPage& page = Wrapped();
    CListCtrlText3Ex& view = *page.PaneView(1);
    std::vector<int> rows;
    for (size_t block = 0; block < hunks.size(); ++block) {
        if (block > 0) {
            ASSERT_TRUE(Enabled(kNext)) << "block " << block;
            Command(kNext);
        }
        const int row = SelectedRow(page);
        rows.push_back(row);
        DiffHunk shown;
        shown.first1 = Row(page, 1, row).realLine;
        shown.first2 = Row(page, 2, row).realLine;
        EXPECT_TRUE(ShowsHunk(shown, hunks[block]))
            << "block " << block << ": shows lines " << shown.first1 << "/" << shown.first2;
        // The first piece of its line, in view.
        EXPECT_TRUE(row == 0 || Row(page, 1, row - 1).realLine != shown.first1 || shown.first1 == 0)
            << "block " << block;
        EXPECT_GE(row, view.GetTopRow()) << "block " << block;
        EXPECT_LT(row, view.GetTopRow() + view.GetVisibleRowCount()) << "block " << block;
        // The active-line window shows the block's line, not a line further up.
        int bottom = 0;
        page.TextController()->GetBottomLine(1, bottom);
        if (shown.first1 > 0) {
            EXPECT_EQ(bottom, shown.first1) << "block " << block;
        }
    }
    ExpectStaysAtTheEnd(page, kNext);
    for (size_t block = hunks.size() - 1; block-- > 0;) {
        ASSERT_TRUE(Enabled(kPrevious)) << "block " << block;
        Command(kPrevious);
        EXPECT_EQ(SelectedRow(page), rows[block]);
    }
}

TEST_P(WordWrap, EveryBlockOfTheSecondMergedIntoTheFirstSavesTheSecondFile)
{
    zdxSessionPage& page = Wrapped();
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    EXPECT_TRUE(page.Session().wrapLongLines);
    EXPECT_EQ(PaneText(page, 1), secondText);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), secondText);
    ExpectLinesFitAndAreWhole(page, 1, first);
}

TEST_P(WordWrap, MergesUndoneOneByOneLeaveTheFirstFileAsItWas)
{
    zdxSessionPage& page = Wrapped();
    ASSERT_GE(hunks.size(), 3u);
    const std::vector<size_t> taken = {0, 1, hunks.size() - 1};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_NE(PaneText(page, 1), firstText);
    for (size_t undo = 0; undo < taken.size(); ++undo)
        ASSERT_TRUE(Run(page, kUndo)) << "undo " << undo;
    EXPECT_TRUE(page.Session().wrapLongLines);
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    EXPECT_FALSE(Enabled(kSave));
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected));
    ExpectLinesFitAndAreWhole(page, 1, first);
}

TEST_P(WordWrap, ShowingDifferencesOrMatchesKeepsTheSelectedLineSelected)
{
    zdxSessionPage& page = Wrapped();
    // A line of the first file in a block near the middle, and a line both files share
    // below it.
    size_t block = hunks.size() / 2;
    while (block < hunks.size() && hunks[block].kind == 'a')
        ++block;
    ASSERT_LT(block, hunks.size());
    ASSERT_TRUE(ClickLineOf(page, 1, hunks[block].first1, hunks[block].last1, true));
    const int changed = Row(page, 1, SelectedRow(page)).realLine;
    ASSERT_TRUE(Run(page, kShowDifferences));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, changed);
    ASSERT_TRUE(Run(page, kShowAll));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, changed);

    int shared = 0;
    for (int row = SelectedRow(page); row < page.PaneView(1)->GetItemCount() && !shared; ++row)
        if (Row(page, 1, row).realLine > changed && !ShowsDifference(page, 1, row))
            shared = Row(page, 1, row).realLine;
    ASSERT_GT(shared, 0);
    ASSERT_TRUE(ClickLine(page, 1, shared));
    ASSERT_TRUE(Run(page, kShowMatching));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, shared);
    ASSERT_TRUE(Run(page, kShowAll));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, shared);
}

INSTANTIATE_TEST_SUITE_P(RealPairs, WordWrap, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
