// Splitting the rows of a comparison's line tables into display rows for word
// wrapping, and building each pane's index from them. The window measures: it gives
// the column width of each slot and the width of a character in the pane font.
#pragma once

#include "textcompare/WrappedRowIndex.h"

#include <array>
#include <cstdint>
#include <functional>

// One row of a slot's line table: its row type (-1 without a line item) and its text
// with its line end.
struct stWrapRow
{
    int type = -1;
    const char* text = nullptr;
    std::uint64_t length = 0;
};

// The pixel width of the UTF-8 character of bytes bytes at character, lineX pixels from
// the start of its line (where a tab ends depends on it).
using zdxCharWidth = std::function<double(const char* character, int bytes, double lineX)>;

// Appends the display rows of virtual row virtualRow (0-based) to rows, rowIndex from
// counter on; answers how many. Rows of a type other than 0 and 1, and rows without an
// item, are one display row without text; a row without text gives none.
int SplitLineOnBlocks(std::vector<stWrappedBlock>& rows, const stWrapRow& row, int virtualRow,
                      int& counter, double columnWidth, const zdxCharWidth& width);

struct stWrapInput
{
    int compareMode = 3;       // 3 two-way, 4 three-way
    bool relational = false;   // relational lines mode: the panes are not padded
    std::array<int, 4> rows{}; // virtual rows of each slot; 0 for a slot not wrapped
    std::array<double, 4> columnWidth{};
    std::function<stWrapRow(int slot, int virtualRow)> row;
    zdxCharWidth width;
};

// The indexes of panes 1 to 3.
std::array<WrappedRowIndex, 3> SplitOnWrappedBlocks(const stWrapInput& input);

// SplitOnWrappedBlocks into panes; false, with panes left empty, when memory ran out
// while the rows were split.
bool SplitOnWrappedBlocksWithin(const stWrapInput& input, std::array<WrappedRowIndex, 3>& panes);
