// What the background of a text pane's row is painted with and in which colour its
// text is drawn, from the row's types in the four line tables, the current
// differences and the view's options. Display-free: the row painter turns the
// answer into brushes of the theme's compare colours.
#pragma once

namespace textview {

// A theme colour a row uses, by its compare entry.
enum class RowColour
{
    None,         // not painted / left as it is
    Match,        // ID_TEXT_MATCH_PAIR
    Difference,   // ID_TEXT_DIFFERENCE_PAIR
    Navigation12, // ID_TEXT_NAVIGATION12_PAIR
    Navigation23, // ID_TEXT_NAVIGATION23_PAIR
    Merged        // ID_TEXT_MERGED_BLOCK (background only)
};

// One fill of the row: solid, hatched over the pane background, or a gradient from
// colour at the left edge to toColour at the right edge.
struct RowFill
{
    RowColour colour = RowColour::None;
    RowColour toColour = RowColour::None; // a gradient when not None
    bool hatched = false;
};

struct RowStyle
{
    // Painted in order; the second covers the first (pane 2 of a 3-way compare paints
    // the inactive pair's highlight first).
    RowFill fills[2];
    int fillCount = 0;
    RowColour text = RowColour::None; // None: the pane's default text colour
    bool current = false;             // the row is shown as the current difference
    // The fill of the row while it is selected: the active pair's navigation colour on
    // the first row of its current difference (either side), None for the active line.
    RowColour selected = RowColour::None;
};

// What decides a file pane's row.
struct RowFacts
{
    int pane = 1;           // 1 to 3
    int showMode = 0;       // 0 all rows, 1 differences only, 2 matches only
    unsigned types[4] = {}; // row types of tables 0 to 3
    int row = 0;            // 0-based display row
    // 1-based first rows of the current difference of pair 1-2 and pair 2-3 on their
    // side 1 and side 2; -1 for none.
    int current12[2] = {-1, -1};
    int current23[2] = {-1, -1};
    int activePair = 1;
    bool incomplete12 = false;
    bool incomplete23 = false;
    bool printing = false;
    bool markEmptyLines = false;
    bool relationLines = false;
    bool threeFiles = false; // files 1, 2 and 3 are loaded
    bool merged = false;     // the pane's line lies in a block merged in this window
    bool pending = false;    // the row is in the active pair's pending merge list
};

RowStyle ChooseRowStyle(const RowFacts& facts);

// A row type inside a difference block.
inline bool IsDifferenceType(unsigned type)
{
    return type >= 1 && type <= 4;
}

} // namespace textview
