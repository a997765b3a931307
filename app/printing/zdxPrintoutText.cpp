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
#include "textview/CListCtrlText3Ex.h"

#include <algorithm>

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
