// The horizontal offset of a pane's current line under its scroll bar: how many
// display columns, tab columns and extra UTF-8 bytes lie left of the scroll position,
// and which pane and line-store side a bar reads. Display-free.
#pragma once

#include <optional>
#include <string>

namespace textview {

struct ColumnWalk
{
    bool reached = false;  // false: the line ended before the position
    int columns = 0;       // display columns walked
    std::wstring shown;    // those columns as drawn (marks for blanks when shown)
    bool shownCut = false; // shown holds only the first kMostShown columns
    int extraBytes = 0;    // UTF-8 continuation bytes walked
    int tabColumns = 0;    // columns the walked tabs take
};

// The columns of a walk kept as drawn: measuring more would take the toolkit seconds
// on a very long line.
constexpr int kMostShown = 4096;

// Walks the UTF-8 bytes of a line up to display column position (above 0). A tab
// reaches the next tab stop; a blank, tab or NUL shows as its mark when showMarks.
ColumnWalk WalkToColumn(const char* text, int length, int position, int tabSize, bool showMarks);

// What a bar keeps of its last walk.
struct HScrollOffsets
{
    int pixels = 0;
    int columns = 0;
    int extraBytes = 0;
    int tabColumns = 0;
};

struct ColumnsAndPixels
{
    int columns = 0;
    int pixels = 0;
    bool operator==(const ColumnsAndPixels& o) const
    {
        return columns == o.columns && pixels == o.pixels;
    }
};

// The offset a painter reads: nothing in word-wrap mode, the thumb's column with
// useThumb, else the walked column.
ColumnsAndPixels ReadOffset(const HScrollOffsets& offsets, bool wordWrap, bool useThumb, int thumb);

struct BarSource
{
    int pane = 0; // 1 to 3
    int slot = 0; // line-store side 0 to 3
    bool operator==(const BarSource& o) const { return pane == o.pane && slot == o.slot; }
};

// The pane and side a bar reads: side 1 to 3 its pane, 4 the active pane of the
// active pair; none for other sides or combinations.
std::optional<BarSource> BarSourceOf(int side, int activePair, int activePane);

} // namespace textview
