// The ignore options set through the menus as a person sets them, then Go, on real
// pairs whose second file was also re-cased, re-indented, given CR LF line ends or
// blank lines: the status counts what GNU diff lists with the matching option, the
// differences shown hold as many lines as diff's hunks, and Next reaches each of
// them. Switched off again, the plain counts come back.
#include "LineChanges.h"
#include "RealPairTest.h"

#include <cstdio>

namespace {

enum IgnoreCommand
{
    kIgnoreBlankLines = 30095,
    kIgnoreWhiteSpace = 30096,
    kIgnoreCase = 30097,
    kIgnoreLineEnds = 30098,
};

struct IgnoreRow
{
    const char* name;
    int command;
    LineChange change;
    int every;
    std::vector<std::string> diffOptions; // GNU diff's equivalent
    // diff compares the files without them: the engine keeps an ignored line next to
    // a changed one in its block, so it may count one line more per block.
    bool blankLines;
};

const IgnoreRow kIgnoreRows[] = {
    {"Case", kIgnoreCase, &Upper, 7, {"-i"}, false},
    {"WhiteSpace", kIgnoreWhiteSpace, &Respaced, 5, {"-w"}, false},
    {"LineEnds", kIgnoreLineEnds, &CrLf, 4, {"--strip-trailing-cr"}, false},
    {"BlankLines", kIgnoreBlankLines, &WithBlankAfter, 9, {}, true},
};

struct IgnoreCase
{
    RealPair pair;
    IgnoreRow row;
};

std::vector<IgnoreCase> IgnoreCases(bool withBlankLines)
{
    std::vector<IgnoreCase> cases;
    for (const IgnoreRow& row : kIgnoreRows)
        for (const RealPair& pair : kRealPairs)
            if (withBlankLines || !row.blankLines)
                cases.push_back({pair, row});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<IgnoreCase>& info)
{
    return std::string(info.param.row.name) + info.param.pair.name;
}

class IgnoreMenus : public EndToEnd, public ::testing::WithParamInterface<IgnoreCase>
{
protected:
    void SetUp() override
    {
        // Every switch starts off, line ends too (their setting's default is on).
        sandbox.Settings().m_ignoreLineTerminatorInTextCompare = false;
        EndToEnd::SetUp();
        const IgnoreRow& row = GetParam().row;
        const std::string a = Fixture(GetParam().pair.first);
        const std::string b = EveryNthLine(Fixture(GetParam().pair.second), row.every, row.change);
        first = Put("first.txt", a);
        second = Put("second.txt", b);
        plain = CountsOf(GnuDiffHunks(first, second));
        hunks = row.blankLines ? GnuDiffHunks(Put("a.txt", WithoutEmptyLines(a)),
                                              Put("b.txt", WithoutEmptyLines(b)))
                               : GnuDiffHunks(first, second, row.diffOptions);
        ignoring = CountsOf(hunks);
    }
    void Checked(int id, bool checked)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(checked ? 1 : 0);
        frame->ProcessWindowEvent(event);
    }
    DiffCounts Shown()
    {
        DiffCounts shown;
        EXPECT_EQ(std::sscanf(Status().c_str(), "Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d",
                              &shown.blocks, &shown.linesA, &shown.linesB),
                  3)
            << Status();
        return shown;
    }
    // How many of its file's lines a pane shows.
    static int LinesShown(zdxSessionPage& page, int pane)
    {
        int lines = 0;
        int last = 0;
        for (int item = 0; item < page.PaneView(pane)->GetItemCount(); ++item) {
            const int line = Row(page, pane, item).realLine;
            lines += line > 0 && line != last;
            last = line;
        }
        return lines;
    }
    void ExpectShown(const DiffCounts& expected, const char* what)
    {
        EXPECT_EQ(Status(), PairStatus(1, expected)) << what;
    }

    std::string first, second;
    std::vector<DiffHunk> hunks;
    DiffCounts plain, ignoring;
};

TEST_P(IgnoreMenus, TheMenuSwitchCountsAsGnuDiffWithItsOptionAndOffAgainWithout)
{
    const IgnoreRow& row = GetParam().row;
    ASSERT_LT(ignoring.linesA + ignoring.linesB, plain.linesA + plain.linesB);
    zdxSessionPage& page = Compared({first, second});
    ExpectShown(plain, "before the switch");

    Checked(row.command, true);
    ASSERT_TRUE(Run(page, kGo));
    if (!row.blankLines) {
        ExpectShown(ignoring, "with the switch");
    } else {
        const DiffCounts shown = Shown();
        EXPECT_GE(shown.linesA, ignoring.linesA);
        EXPECT_GE(shown.linesB, ignoring.linesB);
        EXPECT_LE(shown.linesB - ignoring.linesB, shown.blocks);
        EXPECT_LT(shown.linesA + shown.linesB, plain.linesA + plain.linesB);
    }

    Checked(row.command, false);
    ASSERT_TRUE(Run(page, kGo));
    ExpectShown(plain, "switched off");
}

// With the switch on, the differences shown are diff's lines, and Next walks diff's
// hunks one by one (blank lines may join a block: not there).
class IgnoreMenusShown : public IgnoreMenus
{
};

TEST_P(IgnoreMenusShown, TheDifferencesShownAreGnuDiffsHunks)
{
    const IgnoreRow& row = GetParam().row;
    zdxSessionPage& page = Compared({first, second});
    Checked(row.command, true);
    ASSERT_TRUE(Run(page, kGo));
    ASSERT_FALSE(hunks.empty());
    for (size_t block = 0; block < hunks.size(); ++block) {
        if (block > 0) {
            ASSERT_TRUE(Enabled(kNext)) << "block " << block;
            Command(kNext);
        }
        const int selected = SelectedRow(page);
        DiffHunk shown;
        shown.first1 = Row(page, 1, selected).realLine;
        shown.first2 = Row(page, 2, selected).realLine;
        EXPECT_TRUE(ShowsHunk(shown, hunks[block]))
            << "block " << block << " of " << hunks.size() << ": shows lines " << shown.first1
            << "/" << shown.first2 << ", diff has " << hunks[block].first1 << "/"
            << hunks[block].first2;
    }
    ASSERT_TRUE(Run(page, kShowDifferences));
    EXPECT_EQ(LinesShown(page, 1), ignoring.linesA);
    EXPECT_EQ(LinesShown(page, 2), ignoring.linesB);
}

INSTANTIATE_TEST_SUITE_P(Switches, IgnoreMenus, ::testing::ValuesIn(IgnoreCases(true)), &CaseName);
INSTANTIATE_TEST_SUITE_P(Switches, IgnoreMenusShown, ::testing::ValuesIn(IgnoreCases(false)),
                         &CaseName);

} // namespace
