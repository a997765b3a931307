/*
 * Fills highlight tables from a few lines and checks the character blocks they store. A test puts
 * lines into the store's slots, adds change records to a list and calls LayOutAndFill, or InitHL
 * alone to fill again over the existing layout; BlocksOf reads an entry back as text. Slots 0 and
 * 1 make pair 12, slots 2 and 3 pair 23. A block reads as kind, first side, second side, with
 * inclusive positions from 1; an empty side has its last position one below its first.
 */
#include "textaccess/CHighlightTestSupport.h"

#include "textmodel/VirtualRowsFixture.h"

#include <gtest/gtest.h>

namespace {

using rows::Record;

class HighlightFill : public HighlightFixture
{
protected:
    // One changed line on each side, at line 2 of three.
    void OnePair(const std::string& a, const std::string& b)
    {
        Lines(0, {"same", a, "end"});
        Lines(1, {"same", b, "end"});
        Add(*list1, Record('c', 2, 2, 2, 2));
    }
};

TEST_F(HighlightFill, StoresTheCharacterDifferencesOfAChangedPair)
{
    OnePair("abcdef", "abXdef");
    EXPECT_EQ(LayOutAndFill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 1);
    EXPECT_EQ(tables.GetHLSize(1), 1);
    EXPECT_EQ(tables.GetHLSize(2), 0);
    // Only the third character differs, c against X, so both sides give 3..3.
    EXPECT_EQ(BlocksOf(0, 2), "c 3..3/3..3");
    EXPECT_EQ(BlocksOf(1, 2), "c 3..3/3..3");
    EXPECT_EQ(BlocksOf(0, 1), "no entry");
    EXPECT_EQ(view.lcs.progress.message, "Creating Highlighting. Please wait...");
    EXPECT_EQ(view.lcs.progress.completions, std::vector<unsigned>{2});
    EXPECT_TRUE(view.busyStates.empty()) << "a small fill leaves the window alone";
}

// Positions count characters of the decoded line in both modes; wide mode is taken
// when either pane is UTF-16 or UTF-8.
TEST_F(HighlightFill, PositionsCountCharacters)
{
    struct Case
    {
        int encoding1, encoding2;
        const char* a;
        const char* b;
        const char* blocks;
    };
    // The expected positions tell characters from bytes and UTF-16 units: the o-umlaut of the
    // first case is character 8 but byte 9, and the z after the emoji is character 4 but unit 5.
    // The last two cases have an empty side: "ab" against "abcd" adds 3..4, and 3..2 marks the
    // place after "ab".
    const Case cases[] = {
        {2, 0, "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo world", "c 8..8/8..8"},
        {1, 1, "x\xF0\x9F\x98\x80yz", "x\xF0\x9F\x98\x80yq", "c 4..4/4..4"},
        {0, 4,
         "\xE2\x82\xAC"
         "abc",
         "\xE2\x82\xAC"
         "abd",
         "c 4..4/4..4"},
        {0, 0,
         "\xE2\x82\xAC"
         "abc",
         "\xE2\x82\xAC"
         "abd",
         "c 4..4/4..4"},
        {5, 0, "ab", "abcd", "a 3..2/3..4"},
        {0, 0, "abcd", "ab", "d 3..4/3..2"},
    };
    for (const Case& c : cases) {
        ResetStore(0);
        view.diff.encoding[1] = c.encoding1;
        view.diff.encoding[2] = c.encoding2;
        OnePair(c.a, c.b);
        EXPECT_EQ(LayOutAndFill(), 1);
        EXPECT_EQ(BlocksOf(0, 2), c.blocks) << c.a;
        tables.ClearHLList(0);
    }
}

// A line that the 8-bit mode cannot hold gets no comparison.
TEST_F(HighlightFill, UndecodableLinesGetNoEntry)
{
    OnePair("x\xF0\x9F\x98\x80yz", "x\xF0\x9F\x98\x80yq");
    // The skipped pair is no failure: the fill still returns 1.
    EXPECT_EQ(LayOutAndFill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 0);
}

// Positions of the filtered strings are mapped back to the decoded lines: the
// characters the filters removed are counted in.
TEST_F(HighlightFill, IgnoreOptionsMapPositionsBack)
{
    struct Case
    {
        const char* name;
        int whiteSpace, ignoreCase, lineEnds;
        std::set<int> columns;
        const char* a;
        const char* b;
        const char* blocks;
    };
    // For "white space" the filtered lines are "abc" and "abd", differing at 3; counting the
    // removed blanks back in gives 6 in "a  b c" and 5 in "a b d". Ignored columns count from 0
    // while block positions count from 1, so {0, 1} drops characters 1 and 2. In the last case
    // "ab" meets "abc": the added c is character 6 of the second line, and the empty side 6..5
    // lies just past the five characters of the first.
    const Case cases[] = {
        {"none", 0, 0, 0, {}, "a\tb", "a b", "c 2..2/2..2"},
        {"white space", 1, 0, 0, {}, "a  b c", "a b d", "c 6..6/5..5"},
        {"tabs", 1, 0, 0, {}, "a\tb\tc", "ab d", "c 5..5/4..4"},
        {"case", 0, 1, 0, {}, "Abc", "aBd", "c 3..3/3..3"},
        {"line ends", 0, 0, 1, {}, "abc\r\n", "abd\n", "c 3..3/3..3"},
        {"line ends kept", 0, 0, 0, {}, "abc\r\n", "abc\n", "d 4..4/4..3"},
        // Ignoring line ends drops only a line's own end: a CR inside a line counts.
        {"CR inside a line", 0, 0, 1, {}, "50%\r100%\r\n", "50%100%\n", "d 4..4/4..3"},
        {"CR before CR LF", 0, 1, 1, {}, "Done.\r\r\n", "done.\n", "d 6..6/6..5"},
        {"columns", 0, 0, 0, {0, 1}, "XXabc", "YYabd", "c 5..5/5..5"},
        {"columns and blanks", 1, 0, 0, {0}, "X a b", "Y ab c", "a 6..5/6..6"},
    };
    for (const Case& c : cases) {
        ResetStore(0);
        // All four options and the columns are set for each case, so none carries over from the
        // case before.
        view.diff.options.m_ignoreWhiteSpace = c.whiteSpace;
        view.diff.options.m_ignoreTabs = c.whiteSpace;
        view.diff.options.m_ignoreCase = c.ignoreCase;
        view.diff.options.m_ignoreLineTerminators = c.lineEnds;
        view.diff.ignoredColumns = c.columns;
        OnePair(c.a, c.b);
        EXPECT_EQ(LayOutAndFill(), 1) << c.name;
        EXPECT_EQ(BlocksOf(0, 2), c.blocks) << c.name;
        tables.ClearHLList(0);
    }
}

TEST_F(HighlightFill, WideLinesDropIgnoredColumnsToo)
{
    view.diff.encoding[1] = view.diff.encoding[2] = 2;
    // Column 1 is the whole accented letter, not one of its two bytes. With it gone only c against
    // d differs, at character 4 of the full line.
    view.diff.ignoredColumns = {1};
    OnePair("a\xC3\xA9"
            "bc",
            "a\xC3\xB6"
            "bd");
    EXPECT_EQ(LayOutAndFill(), 1);
    EXPECT_EQ(BlocksOf(0, 2), "c 4..4/4..4");
}

// A line left with nothing to compare gets no entry (and does no harm).
TEST_F(HighlightFill, LineOfOnlyIgnoredCharacters)
{
    view.diff.options.m_ignoreWhiteSpace = view.diff.options.m_ignoreTabs = 1;
    view.diff.options.m_ignoreLineTerminators = 1;
    OnePair(" \t ", "ab");
    EXPECT_EQ(LayOutAndFill(), 1);
    // The second line does have text, but with nothing left on the first side it gets no entry
    // either.
    EXPECT_EQ(BlocksOf(1, 2), "no entry");
}

// Three lines against two with the middle first-side line unpaired: exactly the pairs
// (1,1) and (3,2).
TEST_F(HighlightFill, UnpairedLinesAreSkipped)
{
    Lines(0, {"one", "lone", "three"});
    Lines(1, {"0ne", "thr3e"});
    Add(*list1, Record('c', 1, 3, 1, 2, {2}));
    EXPECT_EQ(LayOutAndFill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 2);
    EXPECT_EQ(BlocksOf(0, 1), "c 1..1/1..1");
    EXPECT_EQ(BlocksOf(0, 3), "c 4..4/4..4");
    EXPECT_EQ(BlocksOf(1, 2), "c 4..4/4..4");
    EXPECT_EQ(BlocksOf(0, 2), "no entry");
}

TEST_F(HighlightFill, InsertedAndDeletedBlocksStoreNothing)
{
    Lines(0, {"a", "gone", "b"});
    Lines(1, {"a", "b", "new"});
    Add(*list1, Record('d', 2, 2, 1, 1));
    Add(*list1, Record('a', 3, 3, 3, 3));
    EXPECT_EQ(LayOutAndFill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 0);
    // The fill reports completion even when no pair was there to compare.
    EXPECT_EQ(view.lcs.progress.completions, std::vector<unsigned>{2});
}

// Asked by display row: a padding row and a matching row have no entry.
TEST_F(HighlightFill, LookUpByDisplayRow)
{
    Lines(0, {"x1", "x2", "same"});
    Lines(1, {"y1", "same"});
    // Two lines against one: "x1" pairs with "y1", and "x2" faces a padding row in slot 1, which
    // pushes "same" to row 3 on both sides.
    Add(*list1, Record('c', 1, 2, 1, 1));
    EXPECT_EQ(LayOutAndFill(), 1);
    ASSERT_EQ(store->GetRealLineNum(1, 2), 0) << "row 2 of slot 1 pads";
    CHighlightResult cursor;
    unsigned count = 0;
    EXPECT_EQ(tables.GetResultForLines(1, &cursor, 1, &count, 0), 1);
    EXPECT_GT(count, 0u);
    EXPECT_EQ(DescribeCursor(cursor), "c 1..1/1..1");
    EXPECT_EQ(tables.GetResultForLines(1, &cursor, 2, &count, 0), 0);
    EXPECT_EQ(tables.GetResultForLines(0, &cursor, 3, &count, 0), 0);
    // Row 0 and slot 4 lie outside the layout; both are answered with 0 like a row without an
    // entry.
    EXPECT_EQ(tables.GetResultForLines(0, &cursor, 0, &count, 1), 0);
    EXPECT_EQ(tables.GetResultForLines(4, &cursor, 1, &count, 1), 0);
    EXPECT_EQ(tables.GetResultForLines(0, &cursor, 1, &count, 1), 1);
    // The cursor and the count may both be null when only the existence of an entry matters.
    EXPECT_EQ(tables.GetResultForLines(0, nullptr, 1, nullptr, 1), 1);
}

class HighlightRefill : public HighlightFill
{
protected:
    void SetUp() override
    {
        Lines(0, {"abc", "same", "def"});
        Lines(1, {"abX", "same", "dXf"});
        Add(*list1, Record('c', 1, 1, 1, 1));
        Add(*list1, Record('c', 3, 3, 3, 3));
        ASSERT_EQ(LayOutAndFill(), 1);
        ASSERT_EQ(tables.GetHLSize(0), 2);
    }
    // Fills again without laying out the rows: a test that changes list1 must call store->Init
    // itself first.
    int Refill() { return tables.InitHL(12, list1.get()); }
};

TEST_F(HighlightRefill, EntriesFoundAgainAreReplacedAndOthersDropped)
{
    list1->Clear(0);
    Add(*list1, Record('c', 1, 1, 1, 1));
    store->Init(list1.get(), nullptr, nullptr, nullptr, nullptr);
    // Kept only to compare addresses after the refill; the old chain is not read through it.
    const change_info* before =
        tables.GetTable(0)->ElementAt(tables.GetTable(0)->HeadPosition()).blocks;
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 1);
    EXPECT_EQ(BlocksOf(0, 1), "c 3..3/3..3");
    EXPECT_EQ(BlocksOf(0, 3), "no entry");
    EXPECT_NE(tables.GetTable(0)->ElementAt(tables.GetTable(0)->HeadPosition()).blocks, before);
}

// When the comparisons store nothing, confirmed entries survive; entries of edited
// lines and every entry after a reconversion are not confirmed.
TEST_F(HighlightRefill, OnlyConfirmedEntriesSurviveAFailedComparison)
{
    view.lcs.session = false; // the comparers refuse
    // The list and the lines are unchanged, so both old entries are confirmed and stay although no
    // new blocks arrive.
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 2);

    store->GetLineItem(1, 3)->flags |= zdxLineFlags::kEdited;
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(BlocksOf(0, 1), "c 3..3/3..3");
    EXPECT_EQ(BlocksOf(0, 3), "no entry");

    store->GetLineItem(1, 3)->flags &= ~zdxLineFlags::kEdited;
    store->GetLineItem(0, 1)->flags |= 0x04;
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 0);
}

TEST_F(HighlightRefill, ReconversionConfirmsNothing)
{
    // With the comparers refusing, an entry could stay only by being confirmed, so the empty table
    // shows that confirmation was withheld.
    view.lcs.session = false;
    tables.SetReconverted();
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 0);
    view.lcs.session = true;
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 2) << "the flag is taken once";
}

TEST_F(HighlightRefill, DisabledHighlightingLeavesTheTables)
{
    view.disabled = true;
    // An enabled refill would drop both entries with this empty list; a disabled one returns 1 and
    // keeps them.
    list1->Clear(0);
    store->Init(list1.get(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 2);
    // 13 names no pair, which is refused with 0 even while highlighting is disabled.
    EXPECT_EQ(tables.InitHL(13, list1.get()), 0);
}

TEST_F(HighlightRefill, CancelEmptiesThePairsTable)
{
    view.lcs.stepsBeforeStop = 1;
    // The count is taken first so that the check below sees only the abort of this refill.
    const std::size_t abortions = view.lcs.progress.abortions.size();
    EXPECT_EQ(Refill(), 1);
    // Cancelling removes the entries of the earlier fill as well, not just those of the current
    // run, and still returns 1.
    EXPECT_EQ(tables.GetHLSize(0), 0);
    EXPECT_EQ(BlocksOf(0, 1), "no entry");
    ASSERT_EQ(view.lcs.progress.abortions.size(), abortions + 1);
    EXPECT_EQ(view.lcs.progress.abortions.back(), 5u);
}

TEST_F(HighlightRefill, FillNeedsASessionAndAFilledStore)
{
    view.session = false;
    EXPECT_EQ(Refill(), 0);
    view.session = true;
    view.inited = false;
    EXPECT_EQ(Refill(), 0);
    view.inited = true;
    // A missing change list also prevents the start.
    EXPECT_EQ(tables.FillHLTable(0, nullptr), 0);
    EXPECT_EQ(tables.GetHLSize(0), 2) << "a fill that cannot start changes nothing";
}

// Large mode counts rows and keeps the window busy while it runs.
TEST_F(HighlightRefill, LargeFillIsCountedAndBusy)
{
    view.large = true;
    view.lcs.progress.increments.clear();
    EXPECT_EQ(Refill(), 1);
    EXPECT_EQ(view.lcs.progress.message, "Creating Highlighting.");
    EXPECT_EQ(view.lcs.progress.total, 3u);
    // The increments are the numbers of the two changed rows, 1 and 3; the matching row 2 adds
    // none. The total counts all three rows.
    EXPECT_EQ(view.lcs.progress.increments, (std::vector<std::uint64_t>{1, 3}));
    EXPECT_EQ(view.busyStates, (std::vector<bool>{true, false}));
}

// Fills both pairs of a three-file comparison, where the middle file's lines stand in slot 1 for
// pair 12 and in slot 2 for pair 23.
class HighlightThreeWay : public HighlightFill
{
protected:
    void SetUp() override
    {
        ResetStore(1);
        view.diff.hasFile[3] = true;
        Lines(0, {"abc", "same"});
        Lines(1, {"abX", "same"});
        // Slot 2 borrows the middle file's lines, as the comparison sets it up.
        std::vector<std::string> replaced;
        store->CloneData(1, 2, false, replaced);
        // The cloned slot needs its line count and index brought up to date before the rows are
        // laid out.
        store->UpdateRealLineCount(2);
        store->RebuildLineIndex(2);
        Lines(3, {"Ybc", "same"});
        Add(*list1, Record('c', 1, 1, 1, 1));
        Add(*list2, Record('c', 1, 1, 1, 1));
        ASSERT_EQ(LayOutAndFill(12), 1);
        // LayOutAndFill filled pair 12 only; pair 23 takes its own call with its own list.
        ASSERT_EQ(tables.InitHL(23, list2.get()), 1);
    }
};

TEST_F(HighlightThreeWay, CancellingPairTwoLeavesPairOne)
{
    // "abX" against "Ybc" agrees only in the b, which leaves two separate blocks, at 1 and at 3.
    EXPECT_EQ(BlocksOf(2, 1), "c 1..1/1..1, c 3..3/3..3");
    EXPECT_EQ(BlocksOf(3, 1), "c 1..1/1..1, c 3..3/3..3");
    view.lcs.stepsBeforeStop = 0;
    EXPECT_EQ(tables.InitHL(23, list2.get()), 1);
    EXPECT_EQ(tables.GetHLSize(2), 0);
    // Slots 1 and 2 show the same text but keep separate tables, so emptying pair 23 leaves the
    // middle file's entry for pair 12.
    EXPECT_EQ(tables.GetHLSize(0), 1);
    EXPECT_EQ(BlocksOf(1, 1), "c 3..3/3..3");
}

// From files' lines through the line engine to the tables.
TEST_F(HighlightFill, ChangeListOfTheLineEngine)
{
    Lines(0, {"alpha", "beta", "gamma", "delta"});
    Lines(1, {"alpha", "betta", "gamma", "delta!"});
    CDiff diff(&view.diff, CDiffSettings());
    diff.SetResult(list1.get());
    diff.SetLineTables(store->GetLineTable(0)->next, store->GetLineTable(1)->next);
    diff.SetLineCounts(4, 4);
    // The engine writes its records into list1, so it must run before LayOutAndFill lays out the
    // rows from that list.
    ASSERT_EQ(diff.TestFiles(0, 1), 0);
    EXPECT_EQ(LayOutAndFill(), 1);
    EXPECT_EQ(tables.GetHLSize(0), 2);
    // "betta" has one more t, at position 4, and "delta!" one more character, at 6; the first
    // sides are empty there.
    EXPECT_EQ(BlocksOf(0, 2), "a 4..3/4..4");
    EXPECT_EQ(BlocksOf(1, 4), "a 6..5/6..6");
}

} // namespace
