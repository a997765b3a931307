#include "printing/zdxFolderSessionRowPrinter.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "reports/FolderPrintColumns.h"

#include <algorithm>
#include <cmath>

namespace {

// A font scaled twice more fits its texts, or is as small as the layout lets it be.
constexpr int kLayOutRounds = 3;

// Between the sides' shares of a line.
int Gap(wxDC& dc)
{
    return 2 * dc.GetCharWidth();
}

int Share(int width, int gap, size_t sides)
{
    const int count = static_cast<int>(std::max<size_t>(sides, 1));
    return std::max(0, (width - (count - 1) * gap) / count);
}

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

void zdxFolderSessionRowPrinter::LayOut(wxDC& dc, int width)
{
    // A preview's zoom changes what the line is in pixels, and the fonts round their
    // widths anew at every size: each zoom gets its own layout.
    const int pixels = dc.LogicalToDeviceXRel(width);
    if (width == m_laidOutWidth && pixels == m_laidOutPixels)
        return;
    m_laidOutWidth = width;
    m_laidOutPixels = pixels;
    m_printed.clear();
    m_scale = 1.0;
    // Only the rows the session still shows are read.
    zdxFolderCompareWindow* session = m_window.FolderSession();
    std::vector<const directory_result_file_data*> kept;
    for (const directory_result_file_data* row : m_rows)
        if (session && session->RowIndex().OfRecord(row) != FolderRowIndex::npos)
            kept.push_back(row);
    const int share = Share(width, Gap(dc), m_painters.size());
    const wxFont font = dc.GetFont();
    std::vector<FolderPrintLayout> layouts;
    // A smaller font is not narrower by its scale alone (a preview's few pixels round
    // it up): the texts are measured again in the font they are drawn in, until they
    // fit at it.
    for (int round = 0; round < kLayOutRounds; ++round) {
        if (m_scale < 1.0)
            dc.SetFont(font.Scaled(static_cast<float>(m_scale)));
        layouts = LayOutSides(dc, kept, share, m_scale);
        dc.SetFont(font);
        double fits = 1.0;
        for (const FolderPrintLayout& layout : layouts)
            fits = std::min(fits, layout.scale);
        if (fits >= m_scale)
            break;
        m_scale = fits;
    }
    if (m_scale < 1.0)
        dc.SetFont(font.Scaled(static_cast<float>(m_scale)));
    FitValueColumns(dc, kept, layouts);
    dc.SetFont(font);
    for (size_t side = 0; side < m_painters.size(); ++side)
        m_printed.push_back(m_painters[side].WithWidths(layouts[side].widths));
}

void zdxFolderSessionRowPrinter::FitValueColumns(
    wxDC& dc, const std::vector<const directory_result_file_data*>& rows,
    std::vector<FolderPrintLayout>& layouts) const
{
    constexpr int kName = 1;
    for (size_t side = 0; side < m_painters.size() && side < layouts.size(); ++side) {
        const std::vector<zdxFolderRowPainter::Column>& columns = m_painters[side].Columns();
        std::vector<int>& widths = layouts[side].widths;
        int grown = 0;
        int name = -1;
        for (size_t i = 0; i < columns.size() && i < widths.size(); ++i) {
            if (columns[i].id == kName) {
                name = static_cast<int>(i);
                continue;
            }
            int need = 0;
            for (const directory_result_file_data* row : rows)
                need = std::max(need, m_painters[side].CellWidth(dc, row, columns[i].id));
            need += zdxFolderRowPainter::TextInset(columns[i].id);
            // A cell is drawn as wide as its width at the scale, cut to whole pixels.
            int width = widths[i];
            while (static_cast<int>(width * m_scale) < need)
                ++width;
            grown += width - widths[i];
            widths[i] = width;
        }
        if (name >= 0)
            widths[static_cast<size_t>(name)] =
                std::max(0, widths[static_cast<size_t>(name)] - grown);
    }
}

std::vector<FolderPrintLayout>
zdxFolderSessionRowPrinter::LayOutSides(wxDC& dc,
                                        const std::vector<const directory_result_file_data*>& rows,
                                        int share, double scale) const
{
    std::vector<FolderPrintLayout> layouts;
    for (const zdxFolderRowPainter& painter : m_painters) {
        std::vector<FolderPrintColumn> columns;
        for (const zdxFolderRowPainter::Column& column : painter.Columns()) {
            FolderPrintColumn printed{column.id, 0};
            for (const directory_result_file_data* row : rows)
                printed.widest = std::max(printed.widest, painter.CellWidth(dc, row, column.id));
            // In the widths before scaling, which the line is laid out in; the painter's
            // inset beside the text is not scaled, unlike the margin the layout adds.
            const int inset = zdxFolderRowPainter::TextInset(column.id);
            printed.widest = std::max(
                static_cast<int>(std::ceil(printed.widest / scale)),
                static_cast<int>(std::ceil((printed.widest + inset) / scale)) - kPrintTextMargin);
            columns.push_back(printed);
        }
        layouts.push_back(LayOutFolderPrintColumns(columns, share));
    }
    return layouts;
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
    LayOut(dc, rect.width);
    const int gap = Gap(dc);
    const int share = Share(rect.width, gap, m_printed.size());
    const wxFont font = dc.GetFont();
    if (m_scale < 1.0)
        dc.SetFont(font.Scaled(static_cast<float>(m_scale)));
    int x = rect.x;
    for (const zdxFolderRowPainter& painter : m_printed) {
        const wxRect band(x, rect.y, share, rect.height);
        wxDCClipper clip(dc, band);
        painter.DrawItem(1, &dc, band, row, m_scale, static_cast<unsigned>(index));
        x += share + gap;
    }
    dc.SetFont(font);
}
