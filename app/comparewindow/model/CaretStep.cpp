/*
 * Works out caret places from line lengths alone, first pulling a place outside the file back into
 * it.
 */
#include "comparewindow/model/CaretStep.h"

#include <algorithm>

stCaretPlace CaretStep(const stCaretPlace& at, int dx, int dy, int lines,
                       const std::function<int(int line)>& characters)
{
    if (lines < 1)
        return at;
    stCaretPlace to{std::clamp(at.line, 1, lines), std::max(0, at.col)};
    to.col = std::min(to.col, characters(to.line));
    // A vertical step wins over a horizontal one. From column 8 to a line of 3 characters the
    // caret lands at 3.
    if (dy != 0) {
        to.line = std::clamp(to.line + dy, 1, lines);
        to.col = std::min(at.col, characters(to.line));
    } else if (dx < 0) {
        // At the start of the first line neither case applies, so the caret stays; the end of the
        // last line behaves likewise.
        if (to.col > 0)
            --to.col;
        else if (to.line > 1)
            to = {to.line - 1, characters(to.line - 1)};
    } else if (dx > 0) {
        if (to.col < characters(to.line))
            ++to.col;
        else if (to.line < lines)
            to = {to.line + 1, 0};
    }
    return to;
}

stCaretPlace CaretToLineEdge(const stCaretPlace& at, bool end, int lines,
                             const std::function<int(int line)>& characters)
{
    if (lines < 1)
        return at;
    const int line = std::clamp(at.line, 1, lines);
    return {line, end ? characters(line) : 0};
}
