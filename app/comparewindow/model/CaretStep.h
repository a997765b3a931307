// Where an arrow key moves the editing caret: a character left or right, running on
// to the end of the line above or the start of the line below, or a line up or down
// keeping the column where the line is long enough; Home and End move it to the
// start or the end of its line. Display-free.
#pragma once

#include <functional>

struct stCaretPlace
{
    int line = 1; // real line from 1
    int col = 0;  // character boundary from 0
    bool operator==(const stCaretPlace& o) const { return line == o.line && col == o.col; }
};

// dx -1 or 1 moves by a character, dy -1 or 1 by a line; lines is the file's line
// count and characters(line) the characters of a line before its end.
stCaretPlace CaretStep(const stCaretPlace& at, int dx, int dy, int lines,
                       const std::function<int(int line)>& characters);
// The start (end false) or the end of the caret's line.
stCaretPlace CaretToLineEdge(const stCaretPlace& at, bool end, int lines,
                             const std::function<int(int line)>& characters);
