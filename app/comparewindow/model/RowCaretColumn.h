// The column the editing caret keeps while keys move it from row to row: a run of
// such moves aims at the column the run began with, so a short line on the way does
// not pull the caret to the left for good. A caret placed any other way (a click,
// typing, an arrow along the line) starts a new run. Display-free.
#pragma once

#include "comparewindow/model/CaretStep.h"

class RowCaretColumn
{
public:
    // The caret's column on a row of length characters, the caret now standing at
    // at in pane (pane 0: no caret shown), rowCol characters into its row. With long
    // lines wrapped the columns count from the start of the row, not of the line.
    int Follow(int pane, const stCaretPlace& at, int rowCol, int length);
    // Where the move left the caret; pane 0 when the row has no line to take it.
    void Left(int pane, const stCaretPlace& at);

private:
    int m_column = -1;
    int m_pane = -1;
    stCaretPlace m_at;
};
