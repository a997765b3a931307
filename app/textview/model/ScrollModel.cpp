#include "textview/model/ScrollModel.h"

#include <algorithm>

namespace textview {

VScrollState MakeScrollState(int rowCount, int rowsPerPage, int top)
{
    VScrollState state;
    state.rowCount = std::max(0, rowCount);
    state.page = state.rowCount > 0 && rowsPerPage > 0 ? rowsPerPage + 1 : 0;
    state.top = std::max(0, top);
    state.trackedTop = state.top;
    return state;
}

std::optional<int> ScrollTarget(const VScrollState& s, ScrollRequest request, int step,
                                int rowsPerPage, int position)
{
    int target = s.top;
    bool checkLow = true;
    switch (request) {
    case ScrollRequest::LineUp:
        target = s.top - std::max(1, step);
        break;
    case ScrollRequest::LineDown:
        target = s.top + std::max(1, step);
        break;
    case ScrollRequest::PageDown:
        // The page record counts the partly shown row below the whole ones: the last
        // page starts one row further on, so that the last row is shown whole.
        target = std::min(s.top + rowsPerPage, s.rowCount + 1 - s.page);
        break;
    case ScrollRequest::PageUp:
        target = std::max(0, s.top - rowsPerPage);
        break;
    case ScrollRequest::Top:
        target = 0;
        checkLow = false;
        break;
    case ScrollRequest::Bottom:
        target = s.page > 1 ? s.rowCount + 1 - s.page : s.rowCount;
        break;
    case ScrollRequest::ThumbTrack:
    case ScrollRequest::ThumbRelease:
        // The thumb stays where it was let go, whichever way the mouse moved.
        target = position;
        break;
    case ScrollRequest::Again:
        break;
    }
    if (checkLow && target < 0) {
        if (s.top == 0)
            return std::nullopt;
        target = 0;
    }
    target = std::max(0, target);
    if (target > s.rowCount - s.page + 1 + 2)
        return std::nullopt;
    return target;
}

std::optional<int> EnsureVisibleTop(const VScrollState& s, int row, bool centre, int rowsPerPage)
{
    if (row < 0)
        return std::nullopt;
    const int half = centre ? rowsPerPage / 2 : 0;
    const int top = s.trackedTop;
    // Row top + rowsPerPage is the partly shown one.
    if (top <= row && row < top + rowsPerPage && (!centre || row == top + half))
        return std::nullopt;
    if (row - half == top)
        return std::nullopt;
    return std::clamp(row - half, 0, std::max(0, s.rowCount));
}

int FirstColumnShowing(int first, int places, int column)
{
    if (column < first)
        return std::max(0, column - 1);
    if (column >= first + places)
        return column - std::max(1, places) + 1;
    return first;
}

} // namespace textview
