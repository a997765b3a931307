// Relational lines mode in the real window, on real files: switched from the View
// menu it compares again with the panes unpadded (each shows its own file, the counts
// stay GNU diff's); merges there work block by block, so merging every block of the
// second file into the first saves the second file; switched off, the panes align
// again.
#include "RealPairTest.h"

#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textview/model/RelationBlocks.h"

#include <algorithm>

namespace {

using Blocks = std::vector<textview::BlockRows>;

// The link pane's blocks of a pair (rows from 1), with the side of the pane that moves
// as side A.
Blocks PairBlocks(zdxSessionPage& page, int pair, bool movedIsSecond)
{
    Blocks blocks = textview::VisibleRelationBlocks(*page.TextController(), pair, 0, 0, 1 << 20);
    if (movedIsSecond)
        for (textview::BlockRows& b : blocks)
            b = {b.firstB, b.lastB, b.firstA, b.lastA};
    return blocks;
}

// The blocks of a pair that a link pane joins, in order.
std::vector<change_info> PairRecords(CTextModes& modes, int pair)
{
    std::vector<change_info> records;
    change_info record;
    for (int n = 1; modes.GetPairResult(pair)->GetResultByNum(record, n); ++n)
        if (record.m_kind != 0 && !record.IsIgnored())
            records.push_back(record);
    return records;
}

// One step of a pair's panes in relational lines mode: the pane that moved by step to
// top, showing rows rows, and its partner, from before to now. The partner follows by
// the block the moved pane names at its middle (every row names the next block, the
// rows after the last block none): a block wholly below the middle comes with its
// first rows level, the last block once above the middle with its last rows level.
// While the pair's first block lies off the page (the first pane's page) the partner
// takes the scroll's own top, fallback; with no block in view, after the last one, it
// moves as far as the moved pane. Against the scroll's way it never moves: it waits
// with the block ahead of it. The partner stops at its first and last rows.
struct PairStep
{
    int step;
    int top;
    int rows;
    int before;
    int now;
    int fallback;
    int pageTop;
    int lastRow; // the partner's
};

void ExpectPartnerFollows(const Blocks& blocks, const PairStep& s, const std::string& where)
{
    const int middle = s.top + s.rows - s.rows / 2 + 1;
    auto inView = std::find_if(blocks.begin(), blocks.end(),
                               [&](const textview::BlockRows& b) { return b.lastA >= middle; });
    if (inView == blocks.end() && !blocks.empty() && blocks.back().lastA >= s.top + 1)
        inView = blocks.end() - 1;
    const bool firstOffPage = inView == blocks.begin() && (inView->lastA < s.pageTop + 1 ||
                                                           inView->firstA > s.pageTop + s.rows + 1);
    if (firstOffPage) {
        EXPECT_EQ(s.now, std::min(s.fallback, s.lastRow)) << where;
        return;
    }
    if (inView == blocks.end()) {
        EXPECT_EQ(s.now, std::clamp(s.before + s.step, 0, s.lastRow)) << where << " after the last";
        return;
    }
    // The partner's top that puts the block's last (or first) rows level; a side without
    // lines (first = last + 1) counts as ending above the middle row when it does.
    const int m1 = s.top + s.rows / 2 + 1;
    int level = 0;
    if (inView->lastA < m1)
        level = inView->lastB - (inView->lastA - s.top);
    else if (inView->firstA >= m1)
        level = inView->firstB - (inView->firstA - s.top);
    else
        return; // the block spans the middle
    const bool waits = s.now == s.before && (s.step >= 0 ? level < s.before : level > s.before);
    EXPECT_TRUE(s.now == std::clamp(level, 0, s.lastRow) || waits)
        << where << " block " << inView->firstA << "-" << inView->lastA << "/" << inView->firstB
        << "-" << inView->lastB;
}

void Wheel(CListCtrlText3Ex& pane, int rotation)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.SetEventObject(&pane);
    pane.GetEventHandler()->ProcessEvent(wheel);
    wxYield();
}

// Turns the wheel on moved down to its end and back to its top, and after each turn
// expects partner to have followed by the pair's blocks (moved's side first); the
// pair's first pane is the partner when pageFromPartner. At the end the partner, and
// alsoAlong when given, have gone down too.
void ExpectFollowingOverTheWheel(CListCtrlText3Ex& moved, CListCtrlText3Ex& partner,
                                 const Blocks& blocks, bool pageFromPartner,
                                 CListCtrlText3Ex* alsoAlong = nullptr)
{
    ASSERT_FALSE(blocks.empty());
    const std::string name = "pane " + std::to_string(moved.Pane());
    for (const int rotation : {-120, 120}) {
        for (int turns = 0; turns < 2000; ++turns) {
            const int before = moved.GetTopRow();
            const int partnerBefore = partner.GetTopRow();
            Wheel(moved, rotation);
            const int step = moved.GetTopRow() - before;
            if (step == 0)
                break;
            const int top = moved.GetTopRow();
            ExpectPartnerFollows(
                blocks,
                {step, top, moved.GetVisibleRowCount(), partnerBefore, partner.GetTopRow(), top,
                 pageFromPartner ? partnerBefore : top, partner.GetItemCount() - 1},
                name + " tops " + std::to_string(top) + "/" + std::to_string(partner.GetTopRow()));
        }
        if (rotation < 0) {
            EXPECT_GT(partner.GetTopRow(), 0) << name << ": the partner went along";
            if (alsoAlong)
                EXPECT_GT(alsoAlong->GetTopRow(), 0) << name << ": the far pane went along";
        }
    }
    EXPECT_EQ(moved.GetTopRow(), 0) << name << ": back at the top";
}

class RelationalLines : public RealPairTest
{
protected:
    zdxSessionPage& Relational()
    {
        zdxSessionPage& page = Compared({first, second});
        EXPECT_FALSE(page.Session().relationLines);
        EXPECT_TRUE(Run(page, kRelationalLines));
        EXPECT_TRUE(page.Session().relationLines);
        return page;
    }
    // Rows of a pane that hold no line of its file.
    static int EmptyRows(zdxSessionPage& page, int pane)
    {
        int empty = 0;
        for (int item = 0; item < page.PaneView(pane)->GetItemCount(); ++item)
            if (Row(page, pane, item).realLine == 0)
                ++empty;
        return empty;
    }
};

TEST_P(RelationalLines, ThePanesShowTheirOwnLinesUnpaddedAndCountAsGnuDiff)
{
    zdxSessionPage& page = Compared({first, second});
    const int padded = EmptyRows(page, 1) + EmptyRows(page, 2);
    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    EXPECT_LT(EmptyRows(page, 1) + EmptyRows(page, 2), padded);
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected));

    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_FALSE(page.Session().relationLines);
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), page.PaneView(2)->GetItemCount());
    EXPECT_EQ(EmptyRows(page, 1) + EmptyRows(page, 2), padded);
}

// Blank lines the comparison ignores stand in no block: each pane still shows every line
// of its file.
TEST_P(RelationalLines, IgnoredBlankLinesStayInTheirPane)
{
    std::string blanked;
    int number = 0;
    for (const std::string& line : SplitLines(secondText))
        blanked += line + (++number % 9 == 0 ? "\n" : "");
    const std::string path = Put("blanked.txt", blanked);
    zdxSessionPage& page = Compared({"-B", first, path});
    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), blanked);
    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), blanked);
}

// Each pane scrolls on its own, and the wheel on the first takes the second along by
// the blocks, down to the end and back.
TEST_P(RelationalLines, TheSecondPaneFollowsTheFirstByTheBlockInView)
{
    zdxSessionPage& page = Relational();
    ExpectFollowingOverTheWheel(*page.PaneView(1), *page.PaneView(2), PairBlocks(page, 1, false),
                                false);
}

// With long lines wrapped, each link meets the display rows of its block's first and
// last lines, and the second pane follows the first by the blocks as displayed.
TEST_P(RelationalLines, WithLinesWrappedTheLinksMeetTheirLinesAndThePartnerFollows)
{
    frame->SetSize(wxSize(900, 700));
    zdxSessionPage& page = Compared({first, second});
    Command(kWordWrap);
    ASSERT_TRUE(page.Session().wrapLongLines);
    ASSERT_TRUE(Run(page, kRelationalLines));
    const std::vector<change_info> records = PairRecords(*page.TextController(), 1);
    const Blocks blocks = PairBlocks(page, 1, false);
    ASSERT_EQ(blocks.size(), records.size());
    // A side's rows show its lines from the first's first piece to the last's last.
    const auto expectSide = [&page](int pane, int firstRow, int lastRow, std::int64_t firstLine,
                                    std::int64_t lastLine, size_t b) {
        EXPECT_EQ(Row(page, pane, firstRow - 1).realLine, firstLine) << "block " << b + 1;
        EXPECT_NE(Row(page, pane, firstRow - 2).realLine, firstLine) << "block " << b + 1;
        EXPECT_EQ(Row(page, pane, lastRow - 1).realLine, lastLine) << "block " << b + 1;
        EXPECT_NE(Row(page, pane, lastRow).realLine, lastLine) << "block " << b + 1;
    };
    for (size_t b = 0; b < blocks.size(); ++b) {
        const change_info& r = records[b];
        if (r.m_kind != 'a')
            expectSide(1, blocks[b].firstA, blocks[b].lastA, r.m_first0, r.m_last0, b);
        if (r.m_kind != 'd')
            expectSide(2, blocks[b].firstB, blocks[b].lastB, r.m_first1, r.m_last1, b);
    }
    ExpectFollowingOverTheWheel(*page.PaneView(1), *page.PaneView(2), blocks, false);
}

// Three files: the wheel on an outer pane takes the middle pane along by their pair's
// blocks, and the other outer pane goes along with the middle one.
TEST_F(EndToEnd, InRelationalLinesModeAnOuterPaneTakesTheOthersAlongThroughTheMiddle)
{
    std::vector<std::string> paths;
    for (const char* name : {"frame-new.cpp", "frame-old.cpp", "frame-theirs.cpp"})
        paths.push_back(Put(name, Fixture(name)));
    zdxSessionPage& page = Compared(paths);
    ASSERT_EQ(page.GetCompareMode(), 4);
    ASSERT_TRUE(Run(page, kRelationalLines));
    // The pair's first pane gives the page on which its first block is looked for: the
    // middle pane when pane 3 moves.
    ExpectFollowingOverTheWheel(*page.PaneView(1), *page.PaneView(2), PairBlocks(page, 1, false),
                                false, page.PaneView(3));
    ExpectFollowingOverTheWheel(*page.PaneView(3), *page.PaneView(2), PairBlocks(page, 2, true),
                                true, page.PaneView(1));
}

using RelationalMerges = RelationalLines;

TEST_P(RelationalMerges, EveryBlockOfTheSecondMergedIntoTheFirstSavesTheSecondFile)
{
    zdxSessionPage& page = Relational();
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    EXPECT_TRUE(page.Session().relationLines);
    EXPECT_EQ(PaneText(page, 1), secondText);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), secondText);
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

TEST_P(RelationalMerges, SomeBlocksMergedEachWaySaveWhatGnuDiffsHunksGive)
{
    zdxSessionPage& page = Relational();
    ASSERT_GE(hunks.size(), 3u);
    const std::vector<size_t> taken = {0, 2, hunks.size() - 1};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_TRUE(Save(page));
    const std::string merged = MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken);
    EXPECT_EQ(TempDir::ReadFile(first), merged);
    // The other way: the first file's first remaining block into the second file.
    const std::vector<DiffHunk> left = GnuDiffHunks(first, second);
    ASSERT_FALSE(left.empty());
    MergeBlocks(page, left, 1, 2, {0}, kMergeFirstToSecond);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(second), MergeHunksIntoSecond(merged, secondText, left, {0}));
}

INSTANTIATE_TEST_SUITE_P(RealPairs, RelationalLines, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(RealPairs, RelationalMerges, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

class RelationalThreeWay : public EndToEnd
{
protected:
    // Whichever pair is active (a click on pane 1 or pane 3), each link pane's blocks end
    // on rows of the middle pane that show their last lines.
    static void ExpectLinksMeetTheMiddlePane(zdxSessionPage& page)
    {
        CTextModes& modes = *page.TextController();
        for (const int clicked : {1, 3}) {
            CListCtrlText3Ex& outer = *page.PaneView(clicked);
            Click(outer, 40, outer.RowHeight() / 2);
            ASSERT_EQ(modes.m_nActivePair, clicked == 1 ? 1 : 2);
            for (const int pair : {1, 2}) {
                SCOPED_TRACE("pane " + std::to_string(clicked) + " clicked, pair " +
                             std::to_string(pair));
                const std::vector<change_info> records = PairRecords(modes, pair);
                const Blocks blocks = textview::VisibleRelationBlocks(modes, pair, 0, 0, 1 << 20);
                ASSERT_EQ(blocks.size(), records.size());
                ASSERT_FALSE(blocks.empty());
                for (size_t b = 0; b < blocks.size(); ++b) {
                    // The middle file is pair 1's second side and pair 2's first.
                    const bool middleLines = records[b].m_kind != (pair == 1 ? 'd' : 'a');
                    const int lastRow = pair == 1 ? blocks[b].lastB : blocks[b].lastA;
                    const std::int64_t lastLine =
                        pair == 1 ? records[b].m_last1 : records[b].m_last0;
                    if (middleLines)
                        EXPECT_EQ(Row(page, 2, lastRow - 1).realLine, lastLine)
                            << "block " << b + 1;
                }
            }
        }
    }
};

// Three files, long lines wrapped or not: whichever pair is active, each link pane
// joins a block to the rows on which the middle pane shows the block's lines.
TEST_F(RelationalThreeWay, BothLinkPanesMeetTheRowsTheMiddlePaneShows)
{
    frame->SetSize(wxSize(900, 700));
    std::vector<std::string> paths;
    for (const char* name : {"frame-new.cpp", "frame-old.cpp", "frame-theirs.cpp"})
        paths.push_back(Put(name, Fixture(name)));
    for (const bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped ? "wrapped" : "not wrapped");
        zdxSessionPage& page = Compared(paths);
        if (wrapped)
            Command(kWordWrap);
        ASSERT_EQ(page.Session().wrapLongLines, wrapped);
        // A new session takes the mode the last switch left in the settings.
        if (!page.Session().relationLines)
            ASSERT_TRUE(Run(page, kRelationalLines));
        ASSERT_TRUE(page.Session().relationLines);
        ExpectLinksMeetTheMiddlePane(page);
    }
}
