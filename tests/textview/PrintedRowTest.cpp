// A long row on paper: its text goes on over printed lines, each holding the characters
// that fit it whole, every character once and in order, its differing ones still marked.
#include "textview/model/PrintedRow.h"

#include <gtest/gtest.h>

namespace {

using textview::PrintedBreaks;
using textview::PrintedPiece;
using textview::RowContent;
using textview::TextRun;

// The printed lines' starts of characters of the given widths.
std::vector<int> Breaks(const std::vector<int>& widths, int width)
{
    return PrintedBreaks(static_cast<int>(widths.size()), width, [&](int begin, int end) {
        int sum = 0;
        for (int i = begin; i < end; ++i)
            sum += widths[static_cast<size_t>(i)];
        return sum;
    });
}

TEST(PrintedRow, LinesBreakBeforeTheFirstCharacterThatWouldCrossTheEdge)
{
    const struct
    {
        std::vector<int> widths;
        int width;
        std::vector<int> starts;
    } cases[] = {
        {{}, 10, {0}},
        {{5, 5}, 10, {0}},                     // exactly full
        {{5, 5, 5}, 10, {0, 2}},               // one more character
        {{3, 3, 3, 3, 3, 3, 3}, 9, {0, 3, 6}}, // even lines
        {{4, 9, 4}, 10, {0, 1, 2}},            // a wide character on a line of its own
        {{12, 3}, 10, {0, 1}},                 // wider than a line: still printed, alone
        {{2, 2, 2, 2}, 0, {0, 1, 2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.starts, Breaks(c.widths, c.width)) << c.width;
}

TEST(PrintedRow, EachPrintedLineHoldsItsCharactersAndTheirRuns)
{
    RowContent row;
    row.painted = true;
    row.number = L"12";
    row.marker = L"<!";
    row.bookmarked = true;
    row.line.text = L"abcdefghij"; // c to g differ
    row.runs = {{0, 2, false}, {2, 7, true}, {7, 10, false}};
    const struct
    {
        int begin, end;
        bool continuation;
        std::wstring text;
        std::vector<TextRun> runs;
    } cases[] = {
        {0, 10, false, L"abcdefghij", {{0, 2, false}, {2, 7, true}, {7, 10, false}}},
        {0, 4, false, L"abcd", {{0, 2, false}, {2, 4, true}}},
        {4, 8, true, L"efgh", {{0, 3, true}, {3, 4, false}}},
        {8, 10, true, L"ij", {{0, 2, false}}},
        {10, 10, true, L"", {}},
        {8, 40, true, L"ij", {{0, 2, false}}},
    };
    for (const auto& c : cases) {
        const RowContent piece = PrintedPiece(row, c.begin, c.end, c.continuation);
        EXPECT_TRUE(piece.painted);
        EXPECT_EQ(c.text, piece.line.text) << c.begin;
        EXPECT_EQ(c.runs, piece.runs) << c.begin;
        EXPECT_EQ(c.continuation ? L"." : L"12", piece.number) << c.begin;
        EXPECT_EQ(c.continuation ? L"" : L"<!", piece.marker) << c.begin;
        EXPECT_EQ(!c.continuation, piece.bookmarked) << c.begin;
    }
}

} // namespace
