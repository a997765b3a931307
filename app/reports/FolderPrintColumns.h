// The columns of one side of a folder printout, laid out for its share of the printed
// line rather than copied from the screen: every column of fixed content (size, date,
// checksum, action, type, status) as wide as its widest printed text and a margin, the
// name column what they leave. Where the share is too narrow for them beside the widest
// name, every width and the font shrink alike by the layout's scale, down to
// kPrintLeastScale with every name whole; past that the name column stays at what that
// scale leaves, never below kPrintNameFloor (or the widest name, where narrower).
#pragma once

#include <vector>

struct FolderPrintColumn
{
    int id = 0;     // 1 name, 2 size, 3 date, 4 checksum, 5 action, 6 type, 7 status
    int widest = 0; // its widest printed text; the name's with its indent and picture
};

struct FolderPrintLayout
{
    std::vector<int> widths; // by column, in the order given, before scaling
    double scale = 1.0;      // at most 1
};

// The room a printed text is given beyond its width.
constexpr int kPrintTextMargin = 16;
constexpr int kPrintNameFloor = 120;
constexpr double kPrintLeastScale = 0.6;

FolderPrintLayout LayOutFolderPrintColumns(const std::vector<FolderPrintColumn>& columns,
                                           int share);
