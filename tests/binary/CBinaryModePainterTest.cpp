/*
 * Feeds single rows of bytes to the painter and checks the runs it splits them into: pieces of
 * text with common colours, first the hex column, then padding, then the characters. In mode 5 a
 * byte differs when the characters of the two sides do; in mode 6 the marks string decides. A
 * painter made for a single side compares nothing and adds no padding run. Selection and the
 * current difference then change the colours of the runs.
 */
#include "binary/CBinaryModePainter.h"

#include <gtest/gtest.h>

namespace {

// Text colours and run kinds are left out here, so a test that cares about them reads the sections
// directly.
std::string Describe(const CBinaryModePainter& painter)
{
    std::string out;
    for (const PaintSection& s : painter.Sections()) {
        out += "[" + s.m_strText.ToStdString() + "|" +
               std::to_string(static_cast<int>(s.m_clrBack)) + "]";
    }
    return out;
}

// The hex text takes three characters for each byte, such as "61 ", so byte i of own begins at 3 *
// i in it. Marks hold one character a byte, '=' or '!', and may stay empty in mode 5.
TextLineInfo Bytes(const char* own, const char* other, const char* hex, const char* marks = "")
{
    TextLineInfo line;
    line.m_nKind = 1;
    line.m_strText = own;
    line.m_strOther = other;
    line.m_strHex = hex;
    line.m_strMarks = marks;
    return line;
}

const int kMatch = static_cast<int>(BinaryColour::kMatchBack);
const int kDiff = static_cast<int>(BinaryColour::kDifferenceBack);

TEST(BinaryRowRuns, FastModeComparesTheCharactersAndPadsShortRows)
{
    CBinaryModePainter painter(false, 5);
    painter.AddText(Bytes("abc", "aXcd", "61 62 63 "));
    const auto& runs = painter.Sections();
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].m_strText, "61 ");
    EXPECT_EQ(static_cast<int>(runs[1].m_clrBack), kDiff);
    // Thirteen of the 16 bytes are absent, which makes 13 * 3 = 39 blanks, and three more part the
    // columns. Three hex runs, this one and three character runs give the seven; the d of the
    // other side has no byte here and adds none.
    EXPECT_EQ(runs[3].m_strText, wxString(' ', 39) + "   ");
    EXPECT_EQ(runs[3].m_nKind, 3);
    EXPECT_EQ(runs[5].m_strText, "b");
    EXPECT_EQ(static_cast<int>(runs[5].m_clrBack), kDiff);
}

TEST(BinaryRowRuns, LongerSideDiffersPastTheOthersEnd)
{
    CBinaryModePainter painter(false, 5);
    painter.AddText(Bytes("ab\n", "ab", "61 62 0A "));
    const auto& runs = painter.Sections();
    // 61 and 62 match and share run 0, so the line feed, which the other side lacks, is run 1.
    EXPECT_EQ(static_cast<int>(runs[1].m_clrBack), kDiff);
    EXPECT_EQ(runs.back().m_strText, " ") << "a line feed shows as a space";
}

TEST(BinaryRowRuns, SmartMarksCurrentDifferenceAndSelection)
{
    CBinaryModePainter painter(false, 6);
    TextLineInfo line = Bytes("abcd", "", "61 62 63 64 ", "=!!=");
    // Both ends belong to the highlight: bytes 2 and 3 take the navigation text colour, even 64
    // with its '=' mark, while 62, marked but outside, keeps the difference text. Selection gives
    // the three hex runs the active ground, but the padding keeps the match ground.
    line.m_nHighlightStart = 2;
    line.m_nHighlightEnd = 3;
    line.m_bSelected = true;
    painter.AddText(line);
    const int active = static_cast<int>(BinaryColour::kActiveLineBack);
    EXPECT_EQ(Describe(painter), "[61 |" + std::to_string(active) + "][62 |" +
                                     std::to_string(active) + "][63 64 |" + std::to_string(active) +
                                     "][" + std::string(36, ' ') + "   |" + std::to_string(kMatch) +
                                     "][a|9][b|9][cd|9]");
    EXPECT_EQ(painter.Sections()[2].m_clrText, BinaryColour::kNavigationText);
    EXPECT_EQ(painter.Sections()[1].m_clrText, BinaryColour::kDifferenceText);
}

// Every byte takes one cell: a control byte, delete or the soft hyphen shows as a dot,
// tab, line feed and carriage return as a blank, the others as themselves.
TEST(BinaryRowRuns, EveryByteWithoutAGlyphTakesOneCellAsADot)
{
    struct Case
    {
        wchar_t byte;
        wchar_t cell;
    };
    const Case cases[] = {{0x01, '.'}, {0x1B, '.'}, {0x1F, '.'},  {0x7F, '.'},  {0x80, '.'},
                          {0x9F, '.'}, {0xAD, '.'}, {'\t', ' '},  {'\n', ' '},  {'\r', ' '},
                          {' ', ' '},  {'~', '~'},  {0xA0, 0xA0}, {0xE9, 0xE9}, {0xFF, 0xFF}};
    for (const Case& c : cases) {
        for (bool single : {false, true}) {
            CBinaryModePainter painter(single, 5);
            const wxString own = wxString(L"a") + wxUniChar(c.byte) + "b";
            TextLineInfo line = Bytes("", "", "61 00 62 ");
            // With the same text on both sides the characters form one run, the last one. It is
            // built wide because bytes from 0x80 up in a char string would go through a conversion
            // that depends on the locale.
            line.m_strText = own;
            line.m_strOther = own;
            painter.AddText(line);
            const wxString expected = wxString(L"a") + wxUniChar(c.cell) + "b";
            EXPECT_EQ(expected, painter.Sections().back().m_strText)
                << "byte " << static_cast<int>(c.byte) << (single ? " single side" : "");
        }
    }
}

TEST(BinaryRowRuns, LoadOnlyAndSingleSide)
{
    CBinaryModePainter loaded(false, 5);
    TextLineInfo line = Bytes("ab", "XY", "61 62 ");
    // The two sides differ in both bytes, yet a row that is only loaded is painted as matching.
    line.m_bLoadOnly = true;
    loaded.AddText(line);
    EXPECT_EQ(static_cast<int>(loaded.Sections()[0].m_clrBack), kMatch);
    CBinaryModePainter single(true, 5);
    single.AddText(Bytes("a\tb", "", "61 09 62 "));
    // The tab byte keeps its 09 in the hex column and shows as a blank among the characters.
    EXPECT_EQ(Describe(single), "[61 09 62 |1][a b|1]");
    for (const PaintSection& run : single.Sections())
        EXPECT_EQ(run.m_clrText, BinaryColour::kBlack);
    // Selected, the row takes the active line's ground and the theme's text on it: black
    // is unreadable on a dark theme's active line.
    TextLineInfo selected = Bytes("ab", "", "61 62 ");
    selected.m_bSelected = true;
    CBinaryModePainter chosen(true, 5);
    chosen.AddText(selected);
    for (const PaintSection& run : chosen.Sections()) {
        EXPECT_EQ(run.m_clrBack, BinaryColour::kActiveLineBack);
        EXPECT_EQ(run.m_clrText, BinaryColour::kMatchText);
    }
}

TEST(BinaryRowRuns, HighlightBoundsOfARow)
{
    struct Case
    {
        long long first, last, rowStart;
        int count, start, end;
    };
    // Rows of 16 bytes; the last row of a side may be shorter.
    for (const Case& c : {Case{20, 40, 16, 16, 4, 16}, Case{5, 7, 0, 16, 5, 7},
                          Case{0, 40, 32, 16, 0, 8}, Case{5, 7, 16, 16, -1, -1},
                          Case{-1, -1, 0, 16, -1, -1}, Case{990, 1002, 1008, 5, -1, -1}}) {
        // The inputs are offsets in the file, the results indexes in the row. For 20 to 40 in the
        // row at 16, the start is 20 - 16 = 4 and the end, 40 - 16 = 24, is cut to the count, 16.
        // A range that misses the row gives -1 twice, which the zeros here would not show by
        // themselves.
        int start = 0, end = 0;
        CBinaryModePainter::HighlightBounds(c.first, c.last, c.rowStart, c.count, start, end);
        EXPECT_EQ(start, c.start) << c.first << " " << c.rowStart;
        EXPECT_EQ(end, c.end) << c.first << " " << c.rowStart;
    }
}

} // namespace
