/*
 * Splits a row for paper in two steps: PrintedBreaks finds where the printed lines start, and
 * PrintedPiece cuts one of them out. A start and the one after it, or the text's length for the
 * last, bound the range to cut.
 */
#include "textview/model/PrintedRow.h"

#include <algorithm>

namespace textview {

std::vector<int> PrintedBreaks(int length, int width,
                               const std::function<int(int begin, int end)>& measure)
{
    std::vector<int> starts{0};
    for (int begin = 0; begin < length;) {
        // Most lines fit whole: one measure. Else the longest run from begin that fits;
        // widths only grow with the run.
        if (measure(begin, length) <= width)
            break;
        // One character is taken even if it is wider than the line, so begin moves on and the loop
        // ends.
        int fits = begin + 1;
        // With length 10 and room for 4 characters, the search from 0 tries 6, 3, 4 and 5 and
        // leaves fits at 4, the next start.
        for (int low = begin + 2, high = length; low <= high;) {
            const int middle = low + (high - low) / 2;
            if (measure(begin, middle) <= width) {
                fits = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        begin = fits;
        if (begin < length)
            starts.push_back(begin);
    }
    return starts;
}

RowContent PrintedPiece(const RowContent& row, int begin, int end, bool continuation)
{
    const int length = static_cast<int>(row.line.text.size());
    // begin is clamped first because it is the lower bound for end.
    begin = std::clamp(begin, 0, length);
    end = std::clamp(end, begin, length);
    RowContent part = row;
    part.line.text =
        row.line.text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
    part.line.start.clear();
    part.runs.clear();
    for (const TextRun& run : row.runs) {
        TextRun cut = run;
        // Runs are rebased to the piece: for characters 5 to 10, a run 3 to 8 becomes 0 to 3, and
        // one ending at 5 comes out empty and is dropped.
        cut.begin = std::max(run.begin, begin) - begin;
        cut.end = std::min(run.end, end) - begin;
        if (cut.begin < cut.end)
            part.runs.push_back(cut);
    }
    if (continuation) {
        // As a wrapped line shows on screen: its continuations are numbered ".".
        if (!part.number.empty())
            part.number = L".";
        part.marker.clear();
        part.bookmarked = false;
    }
    return part;
}

} // namespace textview
