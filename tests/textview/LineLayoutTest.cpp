// Tab expansion, the runs of common and differing characters in display columns and
// the line-number column.
#include "textview/model/LineLayout.h"

#include "textaccess/CHighlightResult.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

TEST(LineLayout, TabsExpandToTheirStopsAndTheLineEndIsLeftOut)
{
    struct Case
    {
        std::wstring line;
        int tab;
        std::wstring text;
        // Holds one entry per character before the line end, plus a last one for the column after
        // the text, so character i covers the columns from start[i] up to start[i + 1]. In the
        // first case the tab covers 1 to 4. An empty line still has the single entry 0.
        std::vector<int> start;
    };
    const Case cases[] = {
        {L"a\tb", 4, L"a   b", {0, 1, 4, 5}},
        {L"\tx", 4, L"    x", {0, 4, 5}},
        {L"abcd\tx", 4, L"abcd    x", {0, 1, 2, 3, 4, 8, 9}},
        {L"ab\r\n", 8, L"ab", {0, 1, 2}},
        {L"a\nb", 8, L"a", {0, 1}},
        {L"a\rb\r\n", 4, L"ab", {0, 1, 1, 2}}, // a CR inside the line takes no column
        {L"\t\t", 2, L"    ", {0, 2, 4}},
        {L"x\ty", 0, L"x y", {0, 1, 2, 3}}, // a tab width below 1 counts as 1
        {L"", 4, L"", {0}},
    };
    for (const Case& c : cases) {
        const DisplayLine line = LayOutLine(c.line, c.tab);
        EXPECT_EQ(c.text, line.text);
        EXPECT_EQ(c.start, line.start);
    }
}

TEST(LineLayout, BlanksAndLineEndsShowAsMarksWhenAsked)
{
    const LineMarks blanks{true, false, false};
    const LineMarks ends{false, true, false};
    const LineMarks both{true, true, false};
    // The third flag changes which mark is drawn, not the columns: the same CR LF text shows the
    // CR mark here and the CR LF mark with the flag off.
    const LineMarks crLine{false, true, true};
    struct Case
    {
        std::wstring line;
        LineMarks marks;
        std::wstring text;
        // With line-end marks on, CR and LF get entries too. "ab" with CR LF gives 0, 1, 2, 2, 3:
        // the CR has no width and the LF carries the one mark.
        std::vector<int> start;
    };
    const Case cases[] = {
        {L"\tx", blanks, L"\u00BB   x", {0, 4, 5}},
        {L"ab\tc", blanks, L"ab\u00BB c", {0, 1, 2, 4, 5}},
        {L"a b", blanks, L"a\u00B7b", {0, 1, 2, 3}},
        {std::wstring(L"a\0b", 3), blanks, L"a\u00A4b", {0, 1, 2, 3}},
        // Without blank marks too: the line goes on after its NUL.
        {std::wstring(L"a\0b\n", 4), ends, L"a\u00A4b\u00AC", {0, 1, 2, 3, 4}},
        {std::wstring(L"\0\0", 2), LineMarks{}, L"\u00A4\u00A4", {0, 1, 2}},
        {L"ab\r\n", ends, L"ab\u00B6", {0, 1, 2, 2, 3}}, // one mark, at the LF
        {L"ab\n", ends, L"ab\u00AC", {0, 1, 2, 3}},
        {L"ab\r", ends, L"ab\u00B1", {0, 1, 2, 3}},
        // A CR inside a CR LF line: the line goes on after its mark.
        {L"a\rb\r\n", ends, L"a\u00B1b\u00B6", {0, 1, 2, 3, 3, 4}},
        {L"\r\rx\n", both, L"\u00B1\u00B1x\u00AC", {0, 1, 2, 3, 4}},
        {L"ab\r\n", crLine, L"ab\u00B1", {0, 1, 2, 2, 3}}, // a CR line stored as CR LF
        {L"a b\n", both, L"a\u00B7b\u00AC", {0, 1, 2, 3, 4}},
        {L"a\nb", ends, L"a\u00AC", {0, 1, 2}}, // nothing after the line end
        {L"ab", ends, L"ab", {0, 1, 2}},        // an unterminated last line has no mark
        {L"a b\n", LineMarks{}, L"a b", {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // A tab's mark takes only the first of its columns and spaces fill the rest, so turning
        // the marks on doesn't move the text behind it.
        const DisplayLine line = LayOutLine(c.line, 4, c.marks);
        EXPECT_EQ(c.text, line.text) << line.text.size();
        EXPECT_EQ(c.start, line.start);
    }
}

TEST(LineLayout, RunsAreCutToASegmentAndByteOffsetsCountCharacters)
{
    const std::vector<TextRun> runs{{0, 4, false}, {4, 6, true}, {6, 10, false}};
    // Runs are half-open, so a segment ending at 4 takes nothing from the run that starts there.
    // Cut runs keep their absolute columns: 3 to 5 gives 3..4 and 4..5, not columns counted from
    // the segment.
    EXPECT_EQ((std::vector<TextRun>{{0, 4, false}}), RunsBetween(runs, 0, 4));
    EXPECT_EQ((std::vector<TextRun>{{3, 4, false}, {4, 5, true}}), RunsBetween(runs, 3, 5));
    EXPECT_EQ((std::vector<TextRun>{{5, 6, true}, {6, 10, false}}), RunsBetween(runs, 5, 12));
    EXPECT_TRUE(RunsBetween(runs, 10, 20).empty());

    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"; // a, é, €, an emoji, z
    const int length = static_cast<int>(text.size());
    struct Case
    {
        int bytes, characters;
    };
    // The inputs fall on character boundaries: 1, 1 + 2 = 3, 3 + 3 = 6, 6 + 4 = 10 and 10 + 1 = 11
    // bytes. The last two check the limits: an offset past the text counts all 5 characters and a
    // negative one counts none.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 2}, Case{6, 3}, Case{10, 4}, Case{11, 5},
                          Case{50, 5}, Case{-3, 0}})
        EXPECT_EQ(c.characters, CharactersInUtf8(text.data(), length, c.bytes)) << c.bytes;
}

// Fills the kind and the two line ranges, which are 1-based with both ends included. The links to
// the neighbouring blocks are left to the caller.
change_info Block(char kind, int first0, int last0, int first1, int last1)
{
    change_info block;
    block.m_kind = kind;
    block.m_first0 = first0;
    block.m_last0 = last0;
    block.m_first1 = first1;
    block.m_last1 = last1;
    return block;
}

TEST(LineLayout, EachSideTakesItsOwnBlocksOfTheCursor)
{
    // Side 1 changed 2..3 and deleted 6; side 2 changed 2..4 and added 8..9.
    change_info blocks[3] = {Block('c', 2, 3, 2, 4), Block('d', 6, 6, 0, 0),
                             Block('a', 0, 0, 8, 9)};
    // The blocks are chained in both directions by hand, because the cursor is handed just the
    // first and the last of them.
    blocks[0].m_next = &blocks[1];
    blocks[1].m_prev = &blocks[0];
    blocks[1].m_next = &blocks[2];
    blocks[2].m_prev = &blocks[1];
    CHighlightResult cursor;
    cursor.ImportList(&blocks[0], &blocks[2]);
    // A 1-based inclusive range becomes a 0-based half-open one: 2..3 turns into {1, 3} and the
    // single 6 into {5, 6}. The added block has nothing on this side and is skipped.
    EXPECT_EQ((std::vector<CharRange>{{1, 3}, {5, 6}}), DifferingRanges(cursor, true));
    // The second call uses the same cursor and must still see the first block, so the walk can't
    // depend on where the previous one stopped. Here the deleted block is the one left out.
    EXPECT_EQ((std::vector<CharRange>{{1, 4}, {7, 9}}), DifferingRanges(cursor, false));
    CHighlightResult empty;
    EXPECT_TRUE(DifferingRanges(empty, true).empty());
}

TEST(LineLayout, RunsFollowTheExpandedColumns)
{
    struct Case
    {
        const char* name;
        std::wstring line;
        // These ranges count characters of the line, while first, count and the resulting runs are
        // in display columns. A changed tab shows the difference: character range {1, 2} becomes
        // columns 1 to 4.
        std::vector<CharRange> differing;
        int first;
        // A count of -1 means up to the end of the line. Otherwise it limits the width, so 3
        // columns from 0 cut the differing run 1..4 down to 1..3.
        int count;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"no differences", L"abc", {}, 0, -1, {{0, 3, false}}},
        {"middle", L"abcdef", {{2, 4}}, 0, -1, {{0, 2, false}, {2, 4, true}, {4, 6, false}}},
        {"at the start", L"abc", {{0, 1}}, 0, -1, {{0, 1, true}, {1, 3, false}}},
        {"after a tab", L"\tab", {{1, 2}}, 0, -1, {{0, 4, false}, {4, 5, true}, {5, 6, false}}},
        {"a changed tab", L"a\tb", {{1, 2}}, 0, -1, {{0, 1, false}, {1, 4, true}, {4, 5, false}}},
        {"scrolled into the run", L"abcdef", {{1, 4}}, 2, -1, {{2, 4, true}, {4, 6, false}}},
        {"cut at the row's width", L"abcdef", {{1, 4}}, 0, 3, {{0, 1, false}, {1, 3, true}}},
        {"beyond the line", L"ab", {{1, 9}}, 0, -1, {{0, 1, false}, {1, 2, true}}},
        {"two runs",
         L"abcdef",
         {{0, 1}, {3, 4}},
         0,
         -1,
         {{0, 1, true}, {1, 3, false}, {3, 4, true}, {4, 6, false}}},
        {"scrolled past the line", L"ab", {{0, 1}}, 5, -1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.runs, LineRuns(LayOutLine(c.line, 4), c.differing, c.first, c.count)) << c.name;
}

TEST(LineLayout, SelectedCharactersBecomeSelectedRunsAtTheirExpandedColumns)
{
    struct Case
    {
        const char* name;
        std::wstring line;
        LineMarks marks;
        int begin;
        // An end of -1 selects up to the end of the text, and an end past the line is capped
        // there.
        int end;
        std::pair<int, int> span;
    };
    const LineMarks ends{false, true, false};
    const Case cases[] = {
        {"inside a line", L"abcdef", {}, 1, 4, {1, 4}},
        {"after a tab", L"a\tbc", {}, 2, 3, {4, 5}},
        {"the tab itself", L"a\tbc", {}, 1, 2, {1, 4}},
        {"on to the line end", L"abc\n", {}, 1, -1, {1, 3}},
        {"the line-end mark stays out", L"abc\r\n", ends, 0, -1, {0, 3}},
        {"an end past the line", L"ab", {}, 0, 9, {0, 2}},
        {"reversed ends select nothing", L"abcd", {}, 3, 1, {1, 1}},
        {"an empty line", L"", {}, 0, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        const DisplayLine line = LayOutLine(c.line, 4, c.marks);
        // The span is looked up in the expanded columns: character 2 behind the tab starts at
        // column 4. The last argument says that the laid out text may end in a line-end mark,
        // which would otherwise be selected as a fourth column of "abc".
        EXPECT_EQ(c.span, SelectedSpan(line, c.begin, c.end, c.marks.lineEnds)) << c.name;
    }
    // A selection across a differing run cuts it; the runs still cover the line once.
    const std::vector<TextRun> runs = {{0, 3, false}, {3, 6, true}, {6, 9, false}};
    // The selection 2..5 splits the first run at 2 and the differing run at 5. The border at 3
    // stays, since the selected pieces on its two sides still disagree about differing.
    const std::vector<TextRun> marked = MarkSelected(runs, 2, 5);
    const std::vector<TextRun> expected = {{0, 2, false, false},
                                           {2, 3, false, true},
                                           {3, 5, true, true},
                                           {5, 6, true, false},
                                           {6, 9, false, false}};
    EXPECT_EQ(expected, marked);
    // An empty selection inside a run must not split it, or the equality with the untouched runs
    // would fail.
    EXPECT_EQ(runs, MarkSelected(runs, 4, 4)) << "an empty selection";
    EXPECT_EQ(expected, RunsBetween(marked, 0, 9)) << "cutting to a segment keeps the marks";
}

TEST(LineLayout, TheLineNumberColumn)
{
    // Number 0 gives an empty text, yet the digit count below is 1 for it, so the column keeps a
    // width of at least one digit there.
    EXPECT_EQ(L"", LineNumberText(0));
    EXPECT_EQ(L"17", LineNumberText(17));
    const std::pair<long long, int> digits[] = {{0, 1}, {9, 1}, {10, 2}, {999999, 6}, {1000000, 7}};
    for (auto [line, count] : digits)
        EXPECT_EQ(count, LineNumberDigits(line)) << line;
}

} // namespace
