// Everything one row of a file pane shows, read from the text controller, its access
// layer and the bookmarks at the moment the row is painted: whether it is painted at
// all, its colours, the line-number and marker columns and the text as runs of common
// and differing characters. Display-free, so the painter only draws what this says.
#pragma once

#include "textview/model/LineLayout.h"
#include "textview/model/RelationBlocks.h"
#include "textview/model/RowStyle.h"

#include <string>
#include <vector>

class CBookmarkList;
struct stWrappedBlock;
class CTextModes;

namespace textview {

// The view's options that rows read beyond the controller's session.
struct RowOptions
{
    int tabWidth = 4;
    bool markEmptyLines = false;
    bool showMarkers = true; // "Indicate Differences in Diff View"
    // "Highlight Active Frames": in a 3-way comparison only the panes of the active pair
    // show the characters that differ inside changed lines.
    bool activeFramesOnly = true;
    int firstColumn = 0; // the first display column shown (horizontal scroll)
    // Display columns that fit the text area; -1 all. A row read for columns holds only
    // the part of its line they show (source and line).
    int columns = -1;
    bool showTabsAndSpaces = false;   // blanks drawn as marks
    bool showLineTerminators = false; // line ends drawn as marks
};

// The theme colour of the characters a changed line shares with its partner.
enum class CommonColour
{
    Pair12,  // "ID_TEXT_COMMON12"
    Pair23,  // "ID_TEXT_COMMON23"
    AllThree // "ID_TEXT_COMMON123"
};

// Pair 1-2's in a 2-way comparison, all three files' in a 3-way one; with "Highlight
// Active Frames" the middle pane (pane 2) takes the active pair's.
CommonColour CommonColourOf(bool threeWay, bool activeFrames, int pane, int activePair);

struct RowContent
{
    bool painted = false; // false: the pane shows nothing on this row
    int slot = 0;
    int displayRow = 0; // 0-based row of the line tables
    int realLine = 0;   // 0 for a padding row
    RowStyle style;
    bool selected = false;
    bool bookmarked = false;
    std::wstring number; // the line-number column
    std::wstring marker; // "*", "<!", "!>", "!!" or empty
    std::wstring source; // the line as decoded, line end included (a part: see columns)
    DisplayLine line;
    std::vector<TextRun> runs;                  // from firstColumn on
    bool highlighted = false;                   // the runs come from character differences
    CommonColour common = CommonColour::Pair12; // of the runs that do not differ
    RowBorders borders;                         // of the blocks, in relational lines mode
};

// The marker of a row from the two row types of its pair.
std::wstring DifferenceMarker(unsigned leftType, unsigned rightType);

// Row item (the list row) of pane 1 to 3; selected as the pane's selection says.
RowContent ReadFileRow(CTextModes& modes, const CBookmarkList* bookmarks, int pane, int item,
                       bool selected, const RowOptions& options);

// Display row (from 0) of the line tables of pane 1 to 3.
RowContent ReadDisplayRow(CTextModes& modes, const CBookmarkList* bookmarks, int pane, int row,
                          bool selected, const RowOptions& options);

// A wrapped row: the segment of its line-table row between its byte offsets, "." for
// the number of a continuation, nothing but the row's colours on a padding row.
RowContent ReadWrappedRow(CTextModes& modes, const CBookmarkList* bookmarks, int pane,
                          const stWrappedBlock& block, bool selected, RowOptions options);

// The pane whose active line an active-line pane shows: the upper one the outer pane
// of the active pair (pane 1, or pane 3 while pair 2-3 is active), the lower one the
// middle pane.
int ActiveLineSide(const CTextModes& modes, bool upper);
// That pane's active line (the controller's bottom line); not painted without one.
RowContent ReadActiveLine(CTextModes& modes, const CBookmarkList* bookmarks, bool upper,
                          const RowOptions& options);

// The line-table slot a pane shows now; -1 when it shows none.
int SlotOfPane(const CTextModes& modes, int pane);

} // namespace textview
