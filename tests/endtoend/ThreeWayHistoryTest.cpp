// Three versions of a source of this program far apart in its history (the earliest
// half the size of the others) on the command line: each pair counts what GNU diff
// lists, merging every block the window finds for a pair, each picked as a person
// picks it (a click on the first line, Next, the merge command), turns the middle
// pane into that outer file, and as many undos give the middle file back. On this
// program's sources and on real texts of the system in three versions: each diff3 hunk
// holds blocks of the pairs whose files differ there and of no other, and every block
// of an outer file merged into the middle saves that file's bytes.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

#include <algorithm>

namespace {

class ThreeWayHistory : public EndToEnd
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const char* names[3] = {"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"};
        for (int pane = 0; pane < 3; ++pane) {
            texts[pane] = Fixture(names[pane]);
            paths[pane] = Put("pane" + std::to_string(pane + 1) + ".cpp", texts[pane]);
        }
    }
    // Merges the first block of the active pair until none is left; how many it merged.
    int MergeEveryBlock(zdxSessionPage& page, int merge)
    {
        int merges = 0;
        for (; merges < 1000; ++merges) {
            EXPECT_TRUE(ClickLine(page, 2, 1));
            if (!Enabled(kNext))
                break;
            Command(kNext);
            EXPECT_TRUE(Enabled(merge)) << "merge " << merges;
            if (!Run(page, merge))
                break;
        }
        return merges;
    }

    std::string texts[3];
    std::string paths[3];
};

TEST_F(ThreeWayHistory, EachPairCountsWhatGnuDiffLists)
{
    zdxSessionPage& page = Compared({paths[0], paths[1], paths[2]});
    ASSERT_EQ(page.GetCompareMode(), 4);
    for (int pair : {1, 2}) {
        Activate(page, pair);
        const DiffCounts counts = CountsOf(GnuDiffHunks(paths[pair - 1], paths[pair]));
        EXPECT_EQ(Status(), PairStatus(pair, counts));
    }
}

TEST_F(ThreeWayHistory, EveryBlockMergedIntoTheMiddleGivesTheOuterFileAndUndosTheMiddle)
{
    for (int outerPane : {3, 1}) {
        SCOPED_TRACE(::testing::Message() << "pane " << outerPane);
        const int pair = outerPane == 1 ? 1 : 2;
        zdxSessionPage& page = Compared({paths[0], paths[1], paths[2]});
        Activate(page, pair);
        const int merges =
            MergeEveryBlock(page, outerPane == 1 ? kMergeFirstToSecond : kMergeThirdToSecond);
        EXPECT_EQ(Status(), PairStatus(pair, 0, 0, 0));
        EXPECT_GE(merges, CountsOf(GnuDiffHunks(paths[outerPane - 1], paths[1])).blocks);
        EXPECT_EQ(PaneText(page, 2), texts[outerPane - 1]);
        for (int undo = 0; undo < merges; ++undo)
            ASSERT_TRUE(Run(page, kUndo)) << "undo " << undo;
        EXPECT_EQ(PaneText(page, 2), texts[1]);
        EXPECT_FALSE(Enabled(kSave));
        EXPECT_EQ(TempDir::ReadFile(paths[1]), texts[1]);
    }
}

struct History
{
    const char* name;
    const char* files[3]; // committed fixtures, or files of the system (absolute)
};

const History kHistories[] = {
    {"ProgramSource", {"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"}},
    {"LicenceTexts",
     {"/usr/share/common-licenses/GPL-1", "/usr/share/common-licenses/GPL-2",
      "/usr/share/common-licenses/GPL-3"}},
};

class ThreeWayHistories : public ThreeWayHistory, public ::testing::WithParamInterface<History>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        for (int pane = 0; pane < 3; ++pane) {
            const std::string name = GetParam().files[pane];
            texts[pane] = name[0] == '/' ? TempDir::ReadFile(name) : Fixture(name);
            if (texts[pane].empty())
                GTEST_SKIP() << name << " is not on this system";
            paths[pane] = Put("pane" + std::to_string(pane + 1) + ".txt", texts[pane]);
        }
    }
    // The row of the middle pane that shows its file's line; -1 before the first
    // line, the row count after the last.
    static int RowOfMiddleLine(zdxSessionPage& page, int line)
    {
        const int rows = page.PaneView(2)->GetItemCount();
        if (line < 1)
            return -1;
        for (int item = 0; item < rows; ++item)
            if (Row(page, 2, item).realLine == line)
                return item;
        return rows;
    }
    // The rows of the middle pane the active pair shows as different, from the row of
    // line first to the row of line last (1-based), padding rows included or not.
    static int DifferingRows(zdxSessionPage& page, int first, int last, bool padding)
    {
        int count = 0;
        const int end = std::min(RowOfMiddleLine(page, last + 1), page.PaneView(2)->GetItemCount());
        for (int item = RowOfMiddleLine(page, first - 1) + 1; item < end; ++item)
            count += (padding || Row(page, 2, item).realLine > 0) && ShowsDifference(page, 2, item);
        return count;
    }
    // Merges the first block the active pair shows, wherever it stands (the top row
    // included), until none is left, each picked with a click on a line of it in the
    // outer or the middle pane; how many it merged. Padding rows can stand for the
    // other pair's lines, so only rows of a file's own lines are clicked.
    int MergeEveryShownBlock(zdxSessionPage& page, int outerPane, int merge)
    {
        const auto differing = [&](int pane, int row) {
            return Row(page, pane, row).realLine > 0 && ShowsDifference(page, pane, row);
        };
        int merges = 0;
        for (; merges < 1000; ++merges) {
            const int rows = page.PaneView(2)->GetItemCount();
            int row = 0;
            while (row < rows && !differing(outerPane, row) && !differing(2, row))
                ++row;
            if (row == rows)
                break;
            CListCtrlText3Ex& view = *page.PaneView(differing(outerPane, row) ? outerPane : 2);
            view.EnsureVisible(row);
            Click(view, 40, (row - view.GetTopRow()) * view.RowHeight() + view.RowHeight() / 2);
            if (!Run(page, merge)) {
                ADD_FAILURE() << "merge " << merges << " at row " << row;
                break;
            }
        }
        return merges;
    }
};

TEST_P(ThreeWayHistories, EachHunkOfDiff3HoldsBlocksOfThePairsThatDifferThereOnly)
{
    zdxSessionPage& page = Compared({paths[0], paths[1], paths[2]});
    const std::vector<Diff3Hunk> hunks = Diff3Hunks(paths[0], paths[1], paths[2]);
    ASSERT_GE(std::count_if(hunks.begin(), hunks.end(),
                            [](const Diff3Hunk& h) { return h.kind.empty(); }),
              3)
        << "too few conflicts to tell";
    for (int pair : {1, 2}) {
        Activate(page, pair);
        const char* other = pair == 1 ? "3" : "1";
        for (const Diff3Hunk& h : hunks) {
            // A hunk where only the other outer file differs has this pair's lines
            // alike (the other pair's insertions pad them); in any other the pair
            // differs on a line of it or on the padding beside. A conflict joins both
            // pairs' hunks: a pair may agree on some of its lines. Where equal lines let
            // a change stand at more than one place, diff3 and the window may each take
            // another: the line on either side of the hunk counts too.
            if (h.kind == other)
                EXPECT_EQ(DifferingRows(page, h.first2, h.last2, false), 0)
                    << "pair " << pair << ", diff3 hunk '" << h.kind << "' at middle line "
                    << h.first2;
            else
                EXPECT_GT(DifferingRows(page, h.first2 - 1, h.last2 + 1, true), 0)
                    << "pair " << pair << ", diff3 hunk '" << h.kind << "' at middle line "
                    << h.first2;
        }
    }
}

// The program's sources are merged block by block by the test above.
class ThreeWayHistorySaves : public ThreeWayHistories
{
};

TEST_P(ThreeWayHistorySaves, EveryBlockOfAnOuterFileMergedIntoTheMiddleSavesItsBytes)
{
    for (int outerPane : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "pane " << outerPane);
        TempDir::WriteFile(paths[1], texts[1]);
        zdxSessionPage& page = Compared({paths[0], paths[1], paths[2]});
        Activate(page, outerPane == 1 ? 1 : 2);
        EXPECT_GT(MergeEveryShownBlock(page, outerPane,
                                       outerPane == 1 ? kMergeFirstToSecond : kMergeThirdToSecond),
                  0);
        EXPECT_EQ(Status(), PairStatus(outerPane == 1 ? 1 : 2, 0, 0, 0));
        ASSERT_TRUE(Save(page));
        EXPECT_EQ(TempDir::ReadFile(paths[1]), texts[outerPane - 1]);
        EXPECT_EQ(TempDir::ReadFile(paths[outerPane - 1]), texts[outerPane - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, ThreeWayHistories, ::testing::ValuesIn(kHistories),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Versions, ThreeWayHistorySaves, ::testing::Values(kHistories[1]),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
