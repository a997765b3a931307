// What a double or triple click selects in a text pane's line, and how the pane counts
// the presses of a triple click as the toolkit delivers them (a press, its double click,
// a third press).
#include "textview/model/MultiClick.h"
#include "textview/model/WordBounds.h"

#include <gtest/gtest.h>

namespace {

struct WordCase
{
    const wchar_t* line;
    int at;
    int first, last;
};

TEST(ClickSelection, ADoubleClickSelectsTheWordBetweenTheSeparators)
{
    const WordCase cases[] = {
        {L"alpha beta gamma\n", 7, 6, 10},     // between two spaces
        {L"alpha beta gamma\n", 0, 0, 5},      // the first word, from column 0
        {L"alpha beta gamma\n", 5, 5, 5},      // on a separator: nothing
        {L"alpha beta gamma", 15, 11, 16},     // the last word of a line without a line end
        {L"alpha beta gamma\r\n", 40, 11, 16}, // right of the line's end: its last word
        {L"a.b(c_d)=e\n", 5, 4, 7},            // '_' belongs to words
        {L"a.b(c_d)=e\n", 9, 8, 10},           // and '=' too
        {L"x\ty\n", 2, 2, 3},                  // a tab separates
        {L"\n", 0, 0, 0},                      // an empty line
    };
    for (const WordCase& c : cases) {
        const auto [first, last] = textview::WordAround(c.line, c.at);
        EXPECT_EQ(c.first, first) << c.at;
        EXPECT_EQ(c.last, last) << c.at;
    }
    EXPECT_EQ(std::make_pair(0, 16), textview::WholeLine(L"alpha beta gamma\r\n"));
}

TEST(ClickSelection, OnlyAThirdQuickPressOnTheSameRowCountsAsATripleClick)
{
    struct Press
    {
        long long at;
        int row;
    };
    struct Sequence
    {
        const char* name;
        Press presses[3];
        bool quick, sameRow; // of the third press
    };
    const Sequence sequences[] = {
        {"triple", {{1000, 4}, {1200, 4}, {1400, 4}}, true, true},
        {"third on another row", {{1000, 4}, {1200, 4}, {1400, 5}}, true, false},
        {"third too late", {{1000, 4}, {1200, 4}, {2200, 4}}, false, true},
        {"second too late", {{1000, 4}, {2000, 4}, {2200, 4}}, false, true},
    };
    for (const Sequence& sequence : sequences) {
        textview::MultiClick clicks;
        EXPECT_FALSE(clicks.Pressed(sequence.presses[0].at, sequence.presses[0].row).quick);
        EXPECT_FALSE(clicks.Pressed(sequence.presses[1].at, sequence.presses[1].row).quick);
        const textview::MultiClick::Press third =
            clicks.Pressed(sequence.presses[2].at, sequence.presses[2].row);
        EXPECT_EQ(sequence.quick, third.quick) << sequence.name;
        EXPECT_EQ(sequence.sameRow, third.sameRow) << sequence.name;
    }
    // A triple click starts the count again: the next press is a single one.
    textview::MultiClick clicks;
    for (long long at : {1000, 1200, 1400})
        clicks.Pressed(at, 4);
    EXPECT_FALSE(clicks.Pressed(1600, 4).quick);
}

} // namespace
