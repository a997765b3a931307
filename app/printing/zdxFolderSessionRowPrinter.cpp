#include "printing/zdxFolderSessionRowPrinter.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderview/CZDTreeCtrlEx.h"

#include <algorithm>

namespace {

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

std::vector<const directory_result_file_data*> ShownRows(zdMDIChildFrame& window)
{
    std::vector<const directory_result_file_data*> rows;
    zdxFolderCompareWindow* session = window.FolderSession();
    if (const CZDTreeCtrlEx* view = session ? session->View(1) : nullptr)
        AddShown(*view, view->GetRootItem(), rows);
    return rows;
}

zdxFolderRowPainter PainterOf(zdMDIChildFrame& window)
{
    zdxFolderCompareWindow* session = window.FolderSession();
    return session ? session->RowPainter() : zdxFolderRowPainter(zdxFolderRowPainter::Setup{});
}

} // namespace

zdxFolderSessionRowPrinter::zdxFolderSessionRowPrinter(zdMDIChildFrame& window)
    : m_window(window), m_rows(ShownRows(window)), m_painter(PainterOf(window))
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
    if (!session || session->IsComparing() || index < 0 ||
        index >= static_cast<std::int64_t>(m_rows.size()))
        return;
    // Only a row the session still shows is read: a new comparison frees the old ones.
    const directory_result_file_data* row = m_rows[static_cast<size_t>(index)];
    if (session->RowIndex().OfRecord(row) == FolderRowIndex::npos)
        return;
    m_painter.DrawItem(1, &dc, rect, row, 1.0, static_cast<unsigned>(index));
}
