/*
 * Splits the message at line feeds and turns each piece's measured width into whole label lines,
 * summing them up to a result with a fixed floor.
 */
#include "dialogs/MessageLineCount.h"

#include <algorithm>
#include <cmath>

namespace {

int WrappedLines(int width, double usableWidth)
{
    // The division is done in double and rounded up: 250 over 100.0 is 2.5, so 3 lines.
    return static_cast<int>(std::ceil(width / usableWidth));
}

} // namespace

int CountMessageLines(const wxString& message, double usableWidth,
                      const std::function<int(const wxString&)>& measure)
{
    const size_t firstFeed = message.find('\n');
    int count = 0;
    if (firstFeed == wxString::npos || firstFeed == 0) {
        count = WrappedLines(measure(message), usableWidth);
    } else {
        size_t start = 0;
        while (start < message.length()) {
            const size_t feed = message.find('\n', start);
            const size_t end = feed == wxString::npos ? message.length() : feed;
            const wxString piece = message.Mid(start, end - start);
            if (!piece.empty())
                count += WrappedLines(measure(piece), usableWidth);
            // Steps past the feed; after the last piece start exceeds the length and ends the
            // loop.
            start = end + 1;
        }
    }
    return std::max(count, 2);
}
