/*
 * Decides a row's fills and text colour from RowFacts alone. ChooseRowStyle lets the show mode
 * answer first, then sends panes 1 and 3 to OuterPane, which looks at one pair, and pane 2 to
 * MiddlePane, which weighs both; the selection colour is added last, whatever branch was taken.
 * Within a pane the order of the checks is their priority: no difference, current difference,
 * pending merge, ordinary difference.
 */
#include "textview/model/RowStyle.h"

namespace textview {

namespace {

void Add(RowStyle& style, RowColour colour, bool hatched = false,
         RowColour toColour = RowColour::None)
{
    // The array holds two fills; a third is dropped rather than written past its end.
    if (style.fillCount < 2)
        style.fills[style.fillCount++] = RowFill{colour, toColour, hatched};
}

RowColour Navigation(int pair)
{
    return pair == 2 ? RowColour::Navigation23 : RowColour::Navigation12;
}

RowStyle Quiet(bool merged)
{
    RowStyle style;
    Add(style, merged ? RowColour::Merged : RowColour::Match);
    style.text = RowColour::Match;
    return style;
}

// Pane 1 (outer side 1 of pair 1-2) and pane 3 (outer side 2 of pair 2-3).
RowStyle OuterPane(const RowFacts& f, unsigned type, bool incomplete, int current, int pair,
                   unsigned fakeA)
{
    if (!IsDifferenceType(type) || incomplete)
        return Quiet(f.merged);
    RowStyle style;
    // Paper has no current difference: that row prints as every other difference.
    if (f.row + 1 == current && !f.printing) {
        Add(style, Navigation(pair));
        style.text = Navigation(pair);
        style.current = true;
        return style;
    }
    style.text = RowColour::Difference;
    if (f.pending) {
        Add(style, RowColour::Merged);
        return style;
    }
    // Padding is type 2 in a pair's first table, 3 in its second and 4 in either, so pane 1 passes
    // 2 as fakeA and pane 3 passes 3.
    Add(style, RowColour::Difference, f.markEmptyLines && (type == fakeA || type == 4));
    return style;
}

bool MiddleFake(const RowFacts& f)
{
    return f.types[1] == 3 || f.types[1] == 4 || f.types[2] == 2 || f.types[2] == 4;
}

void AddHighlight(RowStyle& style, const RowFacts& f, int pair, bool onePair)
{
    // When one pair alone differs, the highlight fades towards the pane that matches: pair 1 has
    // its colour at the left edge, pair 2 at the right. This branch leaves current false.
    if (onePair && f.threeFiles) {
        if (pair == 1)
            Add(style, RowColour::Navigation12, false, RowColour::Match);
        else
            Add(style, RowColour::Match, false, RowColour::Navigation23);
        style.text = RowColour::Difference;
        return;
    }
    const int a = f.activePair;
    bool hatched;
    if (onePair)
        hatched = f.markEmptyLines && (a == 1 ? (f.types[1] == 3 || f.types[1] == 4)
                                              : (f.types[2] == 2 || f.types[2] == 4));
    else
        hatched = f.markEmptyLines && !f.relationLines && (f.types[1] == 3 || f.types[1] == 4) &&
                  (f.types[2] == 2 || f.types[2] == 4);
    Add(style, Navigation(a), hatched);
    style.text = Navigation(a);
    style.current = true;
}

RowStyle MiddlePane(const RowFacts& f)
{
    const bool d12 = IsDifferenceType(f.types[1]) && !f.incomplete12;
    const bool d23 = IsDifferenceType(f.types[2]) && !f.incomplete23;
    if (!d12 && !d23)
        return Quiet(f.merged);
    const bool onePair = d12 != d23;
    // Current rows count from 1 and f.row from 0; a missing one is -1 and becomes -2, which no
    // display row equals.
    const int b12 = f.current12[1] - 1;
    const int b23 = f.current23[0] - 1;
    RowStyle style;
    if (!f.printing && (f.row == b12 || f.row == b23)) {
        // The inactive pair first, so that the active pair's highlight stays visible.
        const int order[2] = {f.activePair == 1 ? 2 : 1, f.activePair == 1 ? 1 : 2};
        for (int pair : order)
            if (f.row == (pair == 1 ? b12 : b23))
                AddHighlight(style, f, pair, onePair);
        return style;
    }
    style.text = RowColour::Difference;
    if (f.pending) {
        Add(style, RowColour::Merged);
        return style;
    }
    if (onePair && f.threeFiles) {
        const RowColour quiet = f.merged ? RowColour::Merged : RowColour::Match;
        // Exactly one pair differs here, so types[1] tells which. With types[1] = 0 and types[2] =
        // 1 the row fades from the quiet colour to Difference, which puts the difference on pane
        // 3's side.
        const bool ofPair23 = f.types[1] == 0 || f.types[1] == 6 || f.types[1] == 7;
        if (ofPair23)
            Add(style, quiet, false, RowColour::Difference);
        else
            Add(style, RowColour::Difference, false, quiet);
        return style;
    }
    const bool hatched = f.markEmptyLines && (onePair || !f.relationLines) && MiddleFake(f);
    Add(style, RowColour::Difference, hatched);
    if (hatched)
        style.text = RowColour::None; // a fake row carries no text
    return style;
}

// A selected row keeps the current difference's colour whichever side of the pair
// holds its first row, so selecting it never hides that it differs.
RowColour SelectedFill(const RowFacts& f)
{
    const int* current = f.activePair == 2 ? f.current23 : f.current12;
    // With pair 1 active and current12 holding 11 and 14, rows 10 and 13 get the navigation colour
    // and other rows None.
    if (f.printing || (f.row + 1 != current[0] && f.row + 1 != current[1]))
        return RowColour::None;
    return Navigation(f.activePair);
}

RowStyle ChooseStyle(const RowFacts& f)
{
    // Modes 1 and 2 show a single kind of row, so the row types are not consulted.
    if (f.showMode == 1) {
        RowStyle style;
        Add(style, RowColour::Difference);
        style.text = RowColour::Difference;
        return style;
    }
    if (f.showMode == 2)
        return Quiet(f.merged);
    switch (f.pane) {
    case 1:
        return OuterPane(f, f.types[0], f.incomplete12, f.current12[0], 1, 2);
    case 3:
        return OuterPane(f, f.types[3], f.incomplete23, f.current23[1], 2, 3);
    default:
        return MiddlePane(f);
    }
}

} // namespace

RowStyle ChooseRowStyle(const RowFacts& f)
{
    RowStyle style = ChooseStyle(f);
    style.selected = SelectedFill(f);
    return style;
}

} // namespace textview
