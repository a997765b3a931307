// The automatic width layout of a folder result tree's columns: estimates from the
// pane width, a fitting loop that gives the name column what the fixed-content
// columns leave, and the widths to apply. Pure arithmetic; the tree measures texts
// and applies the widths.
#pragma once

#include "newsessions/model/DirTreeColumns.h"

#include <vector>

// Widths of the fixed-content columns as the tree's font draws their widest texts;
// 0 for a column that is not measured.
struct DirTreeMeasuredWidths
{
    int size = 0;
    int date = 0;
    int action = 0;
    int crc = 0;
};

struct DirTreeColumnFit
{
    int name = 0;
    int extra = 0; // the Type and Status width
    int size = 0;
    int date = 0;
    int action = 0;
    int crc = 0;
};

// Fits name (and the Type and Status width) into total: grows or shrinks one pixel at
// a time, never below 80 for the name, 30 for Type and Status, 50 for CRC, then
// corrects what an overshooting step left over and takes 2 off name and extra.
// nameCounts: the name column takes part; typeStatusCount: how many of Type and
// Status take part (0 to 2).
DirTreeColumnFit FitDirTreeColumns(const DirTreeColumnFit& start, bool nameCounts,
                                   int typeStatusCount, int total);

struct DirTreeLayoutInput
{
    bool all = false;        // every available column takes part
    bool autoResize = false; // "Automatically resize columns to fit the contents"
    bool useStored = false;  // stored widths rather than estimates
    int available = 0;       // pane width in pixels
    int maxTypeWidth = 0;
    int maxStatusWidth = 0;
    DirTreeMeasuredWidths measured; // only the columns that take part
};

struct DirTreeColumnWidth
{
    int position = 0;
    int width = 0;
    bool unlock = false;
};

// The widths to apply, in the order File/Folder, Size, Date, Action, CRC, Type,
// Status; empty when no column takes part or the pane is too narrow for 10 pixels a
// column.
std::vector<DirTreeColumnWidth> LayOutDirTreeColumns(const DirTreeColumns& columns,
                                                     const DirTreeLayoutInput& input);
