/*
 * Derives the gauge's rectangle from its four arguments alone, or none when the room is too small.
 */
#include "mainframe/StatusGaugePlace.h"

#include <algorithm>

namespace {

constexpr int kPastText = 200;
constexpr int kTextGap = 10;
constexpr int kRightGap = 5;
constexpr int kLeastRoom = 49;
constexpr int kTextMargin = 15;

} // namespace

std::optional<StatusGaugeRect> StatusGaugePlace(const StatusGaugeRect& field, int textWidth,
                                                int barWidth, int reserve)
{
    const int paneWidth = std::min(textWidth + kPastText, (3 * barWidth - 3) / 4);
    const int right = field.x + field.width - 1 - reserve;
    // Never over the text, whatever the field's width.
    const int room = std::min(paneWidth - textWidth - kTextGap,
                              right - kRightGap - (field.x + textWidth + kTextGap));
    if (room <= kLeastRoom)
        return std::nullopt;
    // The gauge's last pixel lies at right - kRightGap: a field at x 0, 400 wide, with text 50,
    // bar 800 and no reserve has room 190, so x is 204 and the width 191.
    return StatusGaugeRect{right - kRightGap - room, field.y + 2, room + 1, field.height - 4};
}

int StatusTextWidth(int extent, bool empty)
{
    return empty ? 0 : extent + kTextMargin;
}
