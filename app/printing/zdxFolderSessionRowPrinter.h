// The printout's rows of a folder session: the rows the views show (children of
// collapsed folders left out) as they were when the printout was laid out, each line
// holding every side's cells side by side as that side's view lays them out; where the
// line has too little room, all columns (and, past a point, the font) narrow alike. A
// row the session no longer shows (compared again since) and every row while a
// comparison runs print as empty bands.
#pragma once

#include "comparewindow/zdxFolderRowPainter.h"
#include "printing/zdxFolderRowPrinter.h"

#include <vector>

class zdxFolderSessionRowPrinter : public zdxFolderRowPrinter
{
public:
    explicit zdxFolderSessionRowPrinter(zdMDIChildFrame& window);

    std::int64_t VisibleRowCount() override { return static_cast<std::int64_t>(m_rows.size()); }
    int RowHeight(wxDC& dc) override;
    void DrawRow(wxDC& dc, const wxRect& rect, std::int64_t index) override;

private:
    zdMDIChildFrame& m_window;
    std::vector<const directory_result_file_data*> m_rows;
    std::vector<zdxFolderRowPainter> m_painters; // side 1 first
};
