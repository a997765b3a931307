// The page printers of text comparisons: the panes side by side (or one pane alone),
// the listing of all frames, and the differences-in-context report's lines.
#include "printing/zdxPrintout.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "reports/PrintListing.h"
#include "reports/PrintPagination.h"
#include "textcompare/CTextModes.h"
#include "textcompare/LinkingLine.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/model/RelationBlocks.h"

#include <algorithm>
#include <wx/graphics.h>

namespace {

const orvThemes::Compare& Colours()
{
    return *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
}

// Sets the text controller's pair for one row and back.
class PairScope
{
public:
    PairScope(CTextModes& modes, int pair) : m_modes(modes), m_before(modes.m_nActivePair)
    {
        m_modes.m_nActivePair = pair;
    }
    ~PairScope() { m_modes.m_nActivePair = m_before; }

private:
    CTextModes& m_modes;
    int m_before;
};

} // namespace

void zdxPrintout::OnPrintSBS(wxDC& dc, int page, const tagRECT& content)
{
    bool present[3];
    SidesPresent(present);
    const int tab = std::max(1, dc.GetTextExtent("\t").x);
    const int pitch = TextPitch();
    const stPageRows rows = RowsOfPage(page, m_linesPerPage, m_totalRows);
    std::vector<int> panes;
    for (int pane = 1; pane <= 3; ++pane)
        if ((m_kind == 0 || m_kind == pane) && present[pane - 1])
            panes.push_back(pane);
    if (panes.empty())
        return;
    const bool relation = m_frame->ReportSession().IsRelationLinesMode();
    const int gap = m_kind != 0 ? 0 : relation ? 4 * tab : 2 * tab;
    const int columns = static_cast<int>(panes.size());
    const int width = (content.right - content.left - (columns - 1) * gap) / columns;
    const orvThemes::Compare& colours = Colours();
    const wxColour blank = wxCol(colours.textMatchPair_.background);
    const wxColour text = wxCol(colours.textMatchPair_.foreground);
    const wxColour splitter = wxCol(colours.text3WaySplitter_);
    int y = content.top;
    for (std::int64_t r = rows.first; r < rows.last; ++r, y += pitch) {
        int x = content.left;
        for (size_t i = 0; i < panes.size(); ++i) {
            if (i > 0) {
                // The linking lines print black: their gap stays paper.
                if (!relation)
                    FillRect(dc, tagRECT{x, y, x + gap, y + pitch}, splitter);
                x += gap;
            }
            CListCtrlText3Ex* view = m_frame->PaneView(panes[i]);
            if (view && r < view->GetItemCount())
                view->PrintRow(dc, wxRect(x, y, width, pitch), static_cast<int>(r), false);
            else
                FillRect(dc, tagRECT{x, y, x + width, y + pitch}, blank);
            dc.SetTextForeground(text);
            x += width;
        }
    }
    if (!relation || m_kind != 0)
        return;
    const auto has = [&](int pane) { return std::count(panes.begin(), panes.end(), pane) != 0; };
    if (has(1) && has(2))
        DrawLinkingLines(dc, 1, content.left + width, gap, content, rows.first, rows.last);
    if (has(2) && has(3))
        DrawLinkingLines(dc, 2, content.left + (has(1) ? width + gap : 0) + width, gap, content,
                         rows.first, rows.last);
}

void zdxPrintout::DrawLinkingLines(wxDC& dc, int pair, int x, int gap, const tagRECT& content,
                                   std::int64_t first, std::int64_t last)
{
    CTextModes* modes = m_frame->TextController();
    if (!modes || last <= first)
        return;
    const int pitch = TextPitch();
    const int top = static_cast<int>(first);
    const int count = static_cast<int>(last - first);
    const std::vector<textview::BlockRows> blocks =
        textview::VisibleRelationBlocks(*modes, pair, top, top, count);
    const int left = x;
    const int right = x + (gap | 1) - 1;
    // Blocks running on past the page end at its rows.
    dc.SetClippingRegion(left, content.top, right - left + 1, count * pitch);
    // Whole-pixel lines, as the link pane draws them.
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    const wxAntialiasMode smoothing = graphics ? graphics->GetAntialiasMode() : wxANTIALIAS_NONE;
    if (graphics)
        graphics->SetAntialiasMode(wxANTIALIAS_NONE);
    const wxPen before = dc.GetPen();
    dc.SetPen(wxPen(wxCol(Colours().textRelationalLines_), 1));
    for (const textview::BlockRows& block : blocks) {
        // Rows print from the content's top, one pitch each; a block's lines end where
        // its last row's text does.
        const auto topOf = [&](int row) { return content.top + (row - 1 - top) * pitch; };
        const auto bottomOf = [&](int row) { return content.top + (row - top) * pitch - 5; };
        for (const stLineSegment& s :
             LinkingLineSegments(left, right, topOf(block.firstA), bottomOf(block.lastA),
                                 topOf(block.firstB), bottomOf(block.lastB))) {
            dc.DrawLine(s.x1, s.y1, s.x2, s.y2);
            dc.DrawPoint(s.x2, s.y2); // the toolkit leaves a line's last point out
        }
    }
    dc.SetPen(before);
    if (graphics)
        graphics->SetAntialiasMode(smoothing);
    dc.DestroyClippingRegion();
}

void zdxPrintout::OnPrintTextRes(wxDC& dc, int page, const tagRECT& content)
{
    CTextModes* modes = m_frame->TextController();
    if (!m_listing || !modes)
        return;
    const int pitch = TextPitch();
    const wxColour text = wxCol(Colours().textMatchPair_.foreground);
    const int width = content.right - content.left;
    int y = content.top;
    for (const stListingLine& line : m_listing->LinesOfPage(page)) {
        if (line.pane == 0) {
            dc.SetTextForeground(text);
            dc.DrawText("==========", content.left, y);
        } else if (CListCtrlText3Ex* view = m_frame->PaneView(line.pane)) {
            const PairScope pair(*modes, line.pair);
            view->PrintRow(dc, wxRect(content.left, y, width, pitch), line.row - 1, true);
            dc.SetTextForeground(text);
        }
        y += pitch;
    }
}

void zdxPrintout::OnPrintDIC(wxDC& dc, int page, const tagRECT& content)
{
    const int pitch = TextPitch();
    if (const CListCtrlText3Ex* view = m_frame->PaneView(1))
        dc.SetFont(view->GetFont());
    dc.SetTextForeground(*wxBLACK);
    const stPageRows rows = RowsOfPage(page, m_linesPerPage, m_totalRows);
    int y = content.top;
    for (std::int64_t r = rows.first; r < rows.last; ++r, y += pitch)
        dc.DrawText(m_contextLines[static_cast<size_t>(r)], content.left, y);
}
