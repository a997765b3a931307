// The page printers of binary and folder comparisons: the hexadecimal views' rows
// (offset, sixteen bytes, sixteen characters), each followed by an empty line, and the
// rows the folder view shows.
#include "printing/zdxPrintout.h"

#include "binaryview/CBinaryPrintRow.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "printing/zdxFolderRowPrinter.h"
#include "reports/PrintPagination.h"

namespace {

// The panes of the binary printout that take part: a file and a view.
bool BinaryPaneTakesPart(zdMDIChildFrame& frame, int kind, int pane)
{
    // Kind 0 lets both panes through. A kind from 1 to 3 lets through only the pane with that
    // number, so kind 3 leaves no binary pane at all.
    if (kind != 0 && kind != pane)
        return false;
    const zdxBinaryCompareFrm* view = frame.BinaryFrame(pane);
    return view && view->GetBinaryListCtrl() && !frame.BinaryFileName(pane).empty();
}

} // namespace

// Counts the printed lines one row of the comparison fills: 3 with both panes taking part, 2 with
// one, 1 with none. OnPrintBinary moves down by the same count because both ask
// BinaryPaneTakesPart; a condition added in only one of them would make rows overrun the page or
// leave gaps.
int zdxPrintout::BinaryLinesPerRow() const
{
    int lines = 1; // the empty line after every row
    for (int pane = 1; pane <= 2; ++pane)
        lines += BinaryPaneTakesPart(*m_frame, m_kind, pane) ? 1 : 0;
    return lines;
}

int zdxPrintout::GetStringWidth(wxDC& dc, const wxString& text) const
{
    // Adds a sixteenth to the measured width, rounded down, as room between columns: 160 units
    // become 170, while a text under 16 units gains nothing.
    const int width = dc.GetTextExtent(text).x;
    return width + (width >> 4);
}

void zdxPrintout::OnPrintBinary(wxDC& dc, int page, const tagRECT& content)
{
    zdxBinaryCompareWindow* session = m_frame->BinarySession();
    if (!session)
        return;
    const int o = GetStringWidth(dc, "000000000");
    const int h = GetStringWidth(dc, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    const int c = GetStringWidth(dc, "0000000000000000");
    CBinaryPrintRow painter(*session);
    const stPageRows rows = RowsOfPage(page, m_linesPerPage, m_totalRows);
    const int x = content.left;
    // Starts one pitch above the content because each pane's line moves y down before it draws.
    // With two panes the first row prints at top and top + pitch, the line at top + 2 * pitch
    // stays empty, and the next row begins at top + 3 * pitch.
    int y = content.top - kBinaryLinePitch;
    for (std::int64_t r = rows.first; r < rows.last; ++r) {
        for (int pane = 1; pane <= 2; ++pane) {
            if (!BinaryPaneTakesPart(*m_frame, m_kind, pane))
                continue;
            y += kBinaryLinePitch;
            stLISTITEMDRAWSTRUCT record;
            record.row = static_cast<int>(r);
            record.rcRow = wxRect(x, y, o + h + c, kBinaryLinePitch);
            record.rcOffset = wxRect(x, y, o, kBinaryLinePitch);
            record.rcHex = wxRect(x + o, y, h, kBinaryLinePitch);
            record.rcChars = wxRect(x + o + h, y, c, kBinaryLinePitch);
            record.dc = &dc;
            painter.DrawItemBM_Print(record, *m_frame->BinaryFrame(pane)->GetBinaryListCtrl());
        }
        y += kBinaryLinePitch;
    }
}

void zdxPrintout::OnPrintD3M(wxDC& dc, int page, const tagRECT& content)
{
    if (!m_folderRows)
        return;
    // The row height is measured anew on the device context of this page, and the same value
    // spaces the rows and sizes their rectangles, so neighbouring rows touch without overlapping.
    const int height = m_folderRows->RowHeight(dc);
    const stPageRows rows = RowsOfPage(page, m_linesPerPage, m_totalRows);
    int y = content.top;
    for (std::int64_t r = rows.first; r < rows.last; ++r, y += height)
        m_folderRows->DrawRow(dc, wxRect(content.left, y, content.right - content.left, height), r);
}
