// The width layout of one side's folder view: shares of the pane's width for the
// shown columns, the fitting step that sizes the fixed-content columns from probe
// texts (each its widest text or title and a margin, so no title is cut), and the
// leftover that goes to the first column. Pure arithmetic over the
// column list; the view measures the probe texts and applies the widths.
#pragma once

#include "folderview/model/FolderColumnList.h"

#include <array>
#include <vector>

struct FolderLayoutInput
{
    int available = 0;         // L: the pane's share in pixels
    bool autoResize = true;    // Display/"Automatically resize columns to fit the contents"
    bool storedWidths = false; // the first layout of a session that keeps stored widths
    // Reset Column Widths: the computed widths replace the stored ones even where the
    // auto-resize setting is off.
    bool reset = false;
    // Text widths of the probes: 4294967296, the current time, the widest action
    // name, "WWWWWWWW"; and the widest type and status texts of the rows.
    int sizeProbe = 0;
    int dateProbe = 0;
    int actionProbe = 0;
    int crcProbe = 0;
    int widestType = 0;
    int widestStatus = 0;
    // The widest name of the rows, with the room its expander, image and indent take.
    int widestName = 0;
    // The width of each column's title, by column id.
    std::array<int, ZD_COL_STATUS + 1> titles{};
};

// The room a column's text is given beyond the widest text or title it shows.
constexpr int kFolderTextMargin = 16;

// The narrowest the name column is laid out: kFolderNameFloor or its title, or the widest
// name where that is narrower. The column otherwise takes what the columns of fixed
// content leave, so that sizes, dates and actions show whole wherever the pane has room
// for them beside it; where it has not, they keep their widths and the view scrolls
// sideways.
constexpr int kFolderNameFloor = 120;
int FolderNameFloor(const FolderLayoutInput& input);

struct FolderLayoutWidth
{
    int position;
    int width;
    bool unlock; // the column's lock is cleared before the width is set
};

struct FolderFitWidths
{
    int name = 0;
    int size = 0;
    int date = 0;
    int action = 0;
    int crc = 0;
    int shared = 0;
};

// The fitting step: sizes the columns that are on and steps name and shared towards
// total. False when total <= 0.
bool FitFolderColumns(const FolderColumnList& columns, const FolderLayoutInput& input, int total,
                      FolderFitWidths& widths);
// The widths to apply, in the layout's order (1, 2, 3, 5, 4, 6, 7); empty when no
// column is on or a share would be below 10 pixels.
std::vector<FolderLayoutWidth> LayOutFolderColumns(const FolderColumnList& columns,
                                                   const FolderLayoutInput& input);
