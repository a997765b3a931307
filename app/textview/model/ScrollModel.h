// The scroll arithmetic of a text pane: where a scroll request puts the top row,
// within the rows and one page, where a row must go to be shown or centred, and from
// which column the rows must show for the caret to show. Display-free.
#pragma once

#include <optional>

namespace textview {

struct VScrollState
{
    int rowCount = 0;   // nMax
    int page = 0;       // rows per page + 1, 0 without rows (nPage)
    int top = 0;        // the toolkit's position (nPos)
    int trackedTop = 0; // the top the pane set or propagated itself (nTrackPos)
};

enum class ScrollRequest
{
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Top,
    Bottom,
    ThumbTrack,
    ThumbRelease,
    Again // the current top propagated again
};

// The page record of a pane showing rowCount rows with rowsPerPage whole rows.
VScrollState MakeScrollState(int rowCount, int rowsPerPage, int top);

// The new top row for a request, or none when the request moves nothing (a step
// above the top row, a target more than two rows past the last full page).
// step: rows of a line request (1, or 3 for the mouse wheel); position: where the
// thumb was dragged or released.
std::optional<int> ScrollTarget(const VScrollState& state, ScrollRequest request, int step,
                                int rowsPerPage, int position);

// The top row that shows row (centred with centre), or none when nothing moves.
std::optional<int> EnsureVisibleTop(const VScrollState& state, int row, bool centre,
                                    int rowsPerPage);

// The first column from which the rows show the caret at display column column, when
// they show from first and the caret has places places (columns it can stand at the
// left edge of): first where it shows already; else one column is kept left of it, or
// it takes the last place.
int FirstColumnShowing(int first, int places, int column);

} // namespace textview
