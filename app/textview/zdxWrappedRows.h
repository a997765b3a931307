// The display rows of the text panes while long lines are wrapped: each list row is a
// segment of a line-table row, or a padding row. The compare window keeps them as
// the controller lays the lines out and gives its pane group a source
// (CTextPaneGroup::SetWrappedRows); without one wrapped panes show no rows.
// User-interface thread only.
#pragma once

#include "textcompare/WrappedRowIndex.h"

class zdxWrappedRows
{
public:
    virtual ~zdxWrappedRows() = default;
    // List row item of pane 1 to 3; null when the pane has no such row.
    virtual const stWrappedBlock* WrappedRow(int pane, int item) const = 0;
};
