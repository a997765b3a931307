// The printout's rows of a folder session: the rows the views show (children of
// collapsed folders left out) as they were when the printout was laid out, each line
// holding every side's cells side by side in equal shares of the line, with that side's
// view's columns laid out for the printed texts (FolderPrintColumns); where a share has
// too little room, all columns and the font narrow alike. A row the session no longer
// shows (compared again since) and every row while a comparison runs print as empty
// bands.
#pragma once

#include "comparewindow/zdxFolderRowPainter.h"
#include "printing/zdxFolderRowPrinter.h"
#include "reports/FolderPrintColumns.h"

#include <vector>

class zdxFolderSessionRowPrinter : public zdxFolderRowPrinter
{
public:
    explicit zdxFolderSessionRowPrinter(zdMDIChildFrame& window);

    std::int64_t VisibleRowCount() override { return static_cast<std::int64_t>(m_rows.size()); }
    int RowHeight(wxDC& dc) override;
    void DrawRow(wxDC& dc, const wxRect& rect, std::int64_t index) override;

private:
    // Lays the sides' columns out for a line of width on dc, once for each size the
    // line is drawn at: every page has the same line and font.
    void LayOut(wxDC& dc, int width);
    // Each side's columns for its share, the texts measured on dc in the font of scale.
    std::vector<FolderPrintLayout>
    LayOutSides(wxDC& dc, const std::vector<const directory_result_file_data*>& rows, int share,
                double scale) const;
    // Widens the value columns of the layouts until the widest text of each, measured on
    // dc in the font it is drawn in, shows whole in its cell as drawn at the layout's
    // scale; the name column gives up what they take. Fonts round their widths anew at
    // every size, so the scaled widths measured before need not hold.
    void FitValueColumns(wxDC& dc, const std::vector<const directory_result_file_data*>& rows,
                         std::vector<FolderPrintLayout>& layouts) const;

    zdMDIChildFrame& m_window;
    std::vector<const directory_result_file_data*> m_rows;
    std::vector<zdxFolderRowPainter> m_painters; // side 1 first
    std::vector<zdxFolderRowPainter> m_printed;  // m_painters laid out for the line
    double m_scale = 1.0;
    int m_laidOutWidth = -1;
    int m_laidOutPixels = -1; // the line's width on the device it was laid out for
};
