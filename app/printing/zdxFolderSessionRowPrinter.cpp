#include "printing/zdxFolderSessionRowPrinter.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderview/CZDTreeCtrlEx.h"

#include <algorithm>

namespace {

constexpr double kFontFits = 0.8;

void AddShown(const CZDTreeCtrlEx& view, const wxTreeItemId& parent,
              std::vector<const directory_result_file_data*>& rows)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = view.GetFirstChild(parent, cookie); item.IsOk();
         item = view.GetNextChild(parent, cookie)) {
        rows.push_back(view.RecordOf(item));
        if (view.IsExpanded(item))
            AddShown(view, item, rows);
    }
}

// The views show the same rows in the same order: side 1's stand for all.
std::vector<const directory_result_file_data*> ShownRows(zdMDIChildFrame& window)
{
    std::vector<const directory_result_file_data*> rows;
    zdxFolderCompareWindow* session = window.FolderSession();
    if (const CZDTreeCtrlEx* view = session ? session->View(1) : nullptr)
        AddShown(*view, view->GetRootItem(), rows);
    return rows;
}

std::vector<zdxFolderRowPainter> PaintersOf(zdMDIChildFrame& window)
{
    std::vector<zdxFolderRowPainter> painters;
    if (zdxFolderCompareWindow* session = window.FolderSession())
        for (int side = 1; side <= session->SideCount(); ++side)
            if (session->View(side))
                painters.push_back(session->RowPainter(side));
    return painters;
}

} // namespace

zdxFolderSessionRowPrinter::zdxFolderSessionRowPrinter(zdMDIChildFrame& window)
    : m_window(window), m_rows(ShownRows(window)), m_painters(PaintersOf(window))
{
}

int zdxFolderSessionRowPrinter::RowHeight(wxDC& dc)
{
    // Room for the 16-pixel status icons.
    return std::max(dc.GetCharHeight(), 16) + 2;
}

void zdxFolderSessionRowPrinter::DrawRow(wxDC& dc, const wxRect& rect, std::int64_t index)
{
    zdxFolderCompareWindow* session = m_window.FolderSession();
    if (!session || session->IsComparing() || m_painters.empty() || index < 0 ||
        index >= static_cast<std::int64_t>(m_rows.size()))
        return;
    // Only a row the session still shows is read: a new comparison frees the old ones.
    const directory_result_file_data* row = m_rows[static_cast<size_t>(index)];
    if (session->RowIndex().OfRecord(row) == FolderRowIndex::npos)
        return;
    // One scale for every side: the columns as wide as on screen where the line has
    // room, else all narrowed alike.
    const int gap = 2 * dc.GetCharWidth();
    int width = 0;
    for (const zdxFolderRowPainter& painter : m_painters)
        width += painter.Width();
    const int room = rect.width - static_cast<int>(m_painters.size() - 1) * gap;
    const double scale = width > room ? double(std::max(room, 0)) / width : 1.0;
    // The printout's font fits columns at four fifths of their screen width; narrower
    // ones take a font as much smaller, so their texts still fit.
    const wxFont font = dc.GetFont();
    if (scale < kFontFits)
        dc.SetFont(font.Scaled(static_cast<float>(scale / kFontFits)));
    int x = rect.x;
    for (const zdxFolderRowPainter& painter : m_painters) {
        const wxRect band(x, rect.y, static_cast<int>(painter.Width() * scale), rect.height);
        wxDCClipper clip(dc, band);
        painter.DrawItem(1, &dc, band, row, scale, static_cast<unsigned>(index));
        x += band.width + gap;
    }
    dc.SetFont(font);
}
