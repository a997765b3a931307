// Which colours a row of each pane takes, by the row types of its tables, the current
// differences and the view's options.
#include "textview/model/RowStyle.h"

#include <gtest/gtest.h>

namespace {

using textview::ChooseRowStyle;
using textview::RowColour;
using textview::RowFacts;
using C = RowColour;

// Builds the facts of one row, passes them to ChooseRowStyle and compares the style that comes
// back with a table of expected colours. Facts fills in the pane, the row types and the row, and
// With changes single facts on top of that, so an entry names only what sets it apart. Two further
// tests cover a row that is the current difference: how the active pair decides the fills of the
// middle pane, and which colour the row takes when it is selected.
struct StyleCase
{
    const char* name;
    RowFacts facts;
    RowColour fill;
    RowColour to; // gradient end, None for a plain fill
    bool hatched;
    RowColour text;
    bool current;
};

// The types come in twos: t0 and t1 belong to pair 1-2, t2 and t3 to pair 2-3. Pane 1 is therefore
// tested through the first two, pane 3 through the last two, and pane 2 can depend on all four.
// Facts not set here keep the defaults of RowFacts.
RowFacts Facts(int pane, unsigned t0, unsigned t1, unsigned t2, unsigned t3, int row = 4)
{
    RowFacts f;
    f.pane = pane;
    f.types[0] = t0;
    f.types[1] = t1;
    f.types[2] = t2;
    f.types[3] = t3;
    f.row = row;
    return f;
}

// Works on its own copy of the facts and returns it, which lets a table entry be written as one
// expression. The change must take its argument by reference, otherwise it would alter a further
// copy and the result would equal the input.
template <typename Change> RowFacts With(RowFacts f, Change change)
{
    change(f);
    return f;
}

// Fill, text and current flag are checked separately because they need not agree: a pending merge
// has the Merged fill but keeps the Difference text colour.
TEST(RowStyle, EachRowTakesTheColoursOfItsKind)
{
    const StyleCase cases[] = {
        {"pane 1 match", Facts(1, 0, 0, 0, 0), C::Match, C::None, false, C::Match, false},
        {"pane 1 merged match", With(Facts(1, 0, 0, 0, 0), [](RowFacts& f) { f.merged = true; }),
         C::Merged, C::None, false, C::Match, false},
        {"pane 1 difference", Facts(1, 1, 1, 0, 0), C::Difference, C::None, false, C::Difference,
         false},
        {"pane 1 fake, no marks", Facts(1, 2, 3, 0, 0), C::Difference, C::None, false,
         C::Difference, false},
        {"pane 1 fake, marked",
         With(Facts(1, 2, 3, 0, 0), [](RowFacts& f) { f.markEmptyLines = true; }), C::Difference,
         C::None, true, C::Difference, false},
        {"pane 1 current", With(Facts(1, 1, 1, 0, 0), [](RowFacts& f) { f.current12[0] = 5; }),
         C::Navigation12, C::None, false, C::Navigation12, true},
        {"pane 1 next row of the current block",
         With(Facts(1, 1, 1, 0, 0, 5), [](RowFacts& f) { f.current12[0] = 5; }), C::Difference,
         C::None, false, C::Difference, false},
        // A printed page has no current difference: that row prints as the others do.
        {"pane 1 current while printing",
         With(Facts(1, 1, 1, 0, 0),
              [](RowFacts& f) {
                  // The current rows count from 1 while the row in the facts counts from 0, so 5
                  // names the default row 4. With row 5 in the facts the same value does not
                  // match, and that row gets plain Difference colours.
                  f.current12[0] = 5;
                  f.printing = true;
              }),
         C::Difference, C::None, false, C::Difference, false},
        {"pane 1 current fake row while printing, marked",
         With(Facts(1, 2, 3, 0, 0),
              [](RowFacts& f) {
                  f.current12[0] = 5;
                  f.printing = true;
                  // Printing takes away only the highlight of the current difference; the hatch
                  // for marked empty lines must survive it.
                  f.markEmptyLines = true;
              }),
         C::Difference, C::None, true, C::Difference, false},
        {"pane 3 current while printing",
         With(Facts(3, 0, 0, 1, 1),
              [](RowFacts& f) {
                  // Pane 3 is the second side of pair 2-3, hence index 1 of current23.
                  f.current23[1] = 5;
                  f.printing = true;
              }),
         C::Difference, C::None, false, C::Difference, false},
        {"pane 2 of 2-way current while printing",
         With(Facts(2, 1, 1, 0, 0),
              [](RowFacts& f) {
                  f.current12[1] = 5;
                  f.printing = true;
              }),
         C::Difference, C::None, false, C::Difference, false},
        {"pane 2, both pairs current while printing",
         With(Facts(2, 1, 1, 1, 1),
              [](RowFacts& f) {
                  // Pane 2 is the second side of pair 1-2 and the first side of pair 2-3, so the
                  // same row is named by index 1 of one array and index 0 of the other.
                  f.current12[1] = 5;
                  f.current23[0] = 5;
                  f.threeFiles = true;
                  f.printing = true;
              }),
         C::Difference, C::None, false, C::Difference, false},
        {"pane 1 pending merge", With(Facts(1, 1, 1, 0, 0), [](RowFacts& f) { f.pending = true; }),
         C::Merged, C::None, false, C::Difference, false},
        {"pane 1 incomplete pair",
         With(Facts(1, 1, 1, 0, 0), [](RowFacts& f) { f.incomplete12 = true; }), C::Match, C::None,
         false, C::Match, false},
        {"pane 1 ignored block", Facts(1, 5, 6, 0, 0), C::Match, C::None, false, C::Match, false},
        {"pane 3 current", With(Facts(3, 0, 0, 1, 1), [](RowFacts& f) { f.current23[1] = 5; }),
         C::Navigation23, C::None, false, C::Navigation23, true},
        {"pane 3 fake, marked",
         With(Facts(3, 0, 0, 2, 3), [](RowFacts& f) { f.markEmptyLines = true; }), C::Difference,
         C::None, true, C::Difference, false},
        {"pane 2 of 2-way difference", Facts(2, 1, 1, 0, 0), C::Difference, C::None, false,
         C::Difference, false},
        {"pane 2 of 2-way current",
         With(Facts(2, 1, 1, 0, 0), [](RowFacts& f) { f.current12[1] = 5; }), C::Navigation12,
         C::None, false, C::Navigation12, true},
        {"pane 2, pair 1-2 only, three files",
         With(Facts(2, 1, 1, 0, 0), [](RowFacts& f) { f.threeFiles = true; }), C::Difference,
         C::Match, false, C::Difference, false},
        {"pane 2, pair 2-3 only, three files",
         With(Facts(2, 0, 0, 1, 1), [](RowFacts& f) { f.threeFiles = true; }), C::Match,
         C::Difference, false, C::Difference, false},
        {"pane 2, both pairs", With(Facts(2, 1, 1, 1, 1), [](RowFacts& f) { f.threeFiles = true; }),
         C::Difference, C::None, false, C::Difference, false},
        {"show differences only", With(Facts(1, 0, 0, 0, 0), [](RowFacts& f) { f.showMode = 1; }),
         C::Difference, C::None, false, C::Difference, false},
        {"show matches only", With(Facts(2, 1, 1, 0, 0), [](RowFacts& f) { f.showMode = 2; }),
         C::Match, C::None, false, C::Match, false},
    };
    for (const StyleCase& c : cases) {
        const auto style = ChooseRowStyle(c.facts);
        if (c.fill == C::None) {
            EXPECT_EQ(0, style.fillCount) << c.name;
        } else {
            // An assertion that ends the test, since with a count of 0 the index below would be
            // -1.
            ASSERT_GE(style.fillCount, 1) << c.name;
            // Later fills are painted over earlier ones, so the last one decides how the row
            // looks. Fills beneath it are not compared in this table.
            const auto& fill = style.fills[style.fillCount - 1];
            EXPECT_EQ(c.fill, fill.colour) << c.name;
            EXPECT_EQ(c.to, fill.toColour) << c.name;
            EXPECT_EQ(c.hatched, fill.hatched) << c.name;
        }
        EXPECT_EQ(c.text, style.text) << c.name;
        EXPECT_EQ(c.current, style.current) << c.name;
    }
}

// Both pairs differ here and both name row 4 as current, so only the active pair can decide the
// colour. Active pair 1 must give Navigation12 and active pair 2 Navigation23.
TEST(RowStyle, TheActivePairsHighlightCoversTheOtherInTheMiddlePane)
{
    for (int active : {1, 2}) {
        RowFacts f = Facts(2, 1, 1, 1, 1);
        f.current12[1] = 5;
        f.current23[0] = 5;
        f.activePair = active;
        const auto style = ChooseRowStyle(f);
        // Exactly two fills must be there before both are read; a third would lie on top of the
        // one taken for the uppermost.
        ASSERT_EQ(2, style.fillCount);
        const RowColour own = active == 1 ? C::Navigation12 : C::Navigation23;
        EXPECT_EQ(own, style.fills[1].colour) << active;
        EXPECT_EQ(own, style.fills[0].colour) << active; // both pairs: the active pair's colour
        EXPECT_TRUE(style.current);
    }
}

} // namespace

namespace {

// For the selected colour it is enough that either side of the active pair names the row: {-1, 5}
// gives pane 1 the same colour as {5, 5}. A current row of the other pair does not count, nor does
// any while printing.
TEST(RowStyle, ASelectedRowOnTheCurrentDifferenceKeepsTheActivePairsColour)
{
    struct Case
    {
        const char* name;
        int pane;
        int activePair;
        // One entry per side of the pair, counted from 1, with -1 for a side that names no row.
        // {4, 4} means row 3 counted from 0, so row 4 gets no colour.
        int current12[2];
        int current23[2];
        bool printing;
        // None is expected where the row has no highlight to keep.
        RowColour selected;
    };
    // Row 4 (display row from 0), so a first row of 5 is this row.
    const Case cases[] = {
        {"pane 1, first row on side 1", 1, 1, {5, 5}, {-1, -1}, false, C::Navigation12},
        {"pane 1, only side 2 names it", 1, 1, {-1, 5}, {-1, -1}, false, C::Navigation12},
        {"pane 1 of 3-way, pair 1-2", 1, 1, {-1, 5}, {5, 5}, false, C::Navigation12},
        {"middle pane, both pairs, pair 2-3 active", 2, 2, {5, 5}, {5, 5}, false, C::Navigation23},
        {"pane 3, only side 1 names it", 3, 2, {-1, -1}, {5, -1}, false, C::Navigation23},
        {"another row of the difference", 1, 1, {4, 4}, {-1, -1}, false, C::None},
        {"the other pair's difference", 1, 1, {-1, -1}, {5, 5}, false, C::None},
        {"printing", 1, 1, {5, 5}, {-1, -1}, true, C::None},
    };
    for (const Case& c : cases) {
        // All four types are set as differences in every case, so the results vary only with the
        // pane, the active pair, the current rows and printing.
        RowFacts f = Facts(c.pane, 1, 1, 1, 1);
        f.activePair = c.activePair;
        f.current12[0] = c.current12[0];
        f.current12[1] = c.current12[1];
        f.current23[0] = c.current23[0];
        f.current23[1] = c.current23[1];
        f.printing = c.printing;
        f.threeFiles = true;
        EXPECT_EQ(c.selected, ChooseRowStyle(f).selected) << c.name;
    }
}

} // namespace
