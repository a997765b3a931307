/*
 * Paints in layers, with the background first, then the marker of the active pair, then the link
 * lines on top. No scroll position is kept here: each paint reads the top rows, row height and
 * screen positions of the two panes afresh. The group therefore only has to repaint this window
 * when the panes move, which it does because the constructor registers it as a companion. Clicks
 * go to the text controller, and a resize first places the merge buttons and then repaints.
 */
#include "textview/CRelPane.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/CZDButtonEx.h"
#include "textview/model/MergeButtonRules.h"
#include "textview/model/RelationBlocks.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

CRelPane::CRelPane(wxWindow* parent, CTextPaneGroup& group, int pair)
    : orvControl(0, parent, kFirstId + pair - 1, wxDefaultPosition, wxSize(kWidth, -1),
                 wxBORDER_NONE),
      m_group(group), m_pair(pair)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style. With the empty erase handler below,
    // the background is drawn once, in PaintPane, so it does not flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(kWidth, -1));
    Bind(wxEVT_PAINT, &CRelPane::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_LEFT_DOWN, &CRelPane::OnLeftDown, this);
    Bind(wxEVT_SIZE, &CRelPane::OnSize, this);
    m_group.AddCompanion(this);
}

CRelPane::~CRelPane()
{
    // The group keeps plain pointers to its companions, so one left behind would be refreshed
    // after its window is gone.
    m_group.RemoveCompanion(this);
}

void CRelPane::SetSwitchOn(bool on)
{
    m_switchOn = on;
    Refresh(false);
}

void CRelPane::PaintPane(wxDC& dc, const wxSize& size)
{
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(wxRect(size));
    if (m_switchOn) {
        dc.SetBrush(wxBrush(orvThemes::wxCol(colours.text3WaySplitter_)));
        // In 3-way mode the marker leaves two pixels free on each side: a width of 16 gives x 2
        // and width 12. Strips of 5 pixels or less are filled whole, which keeps the width
        // positive.
        const bool inset = m_group.Modes().m_b3Way && size.x > 5;
        dc.DrawRectangle(inset ? 2 : 0, 0, inset ? size.x - 4 : size.x, size.y);
    }
    DrawRelationLines(dc, size, orvThemes::wxCol(colours.textRelationalLines_));
}

void CRelPane::DrawRelationLines(wxDC& dc, const wxSize& size, const wxColour& colour)
{
    zdxTextModesHost* host = m_group.Modes().GetTextModesHost();
    CListCtrlText3Ex* left = m_group.Pane(m_pair);
    // The pair number is also the number of its left pane, so pair 2 joins panes 2 and 3.
    CListCtrlText3Ex* right = m_group.Pane(m_pair + 1);
    // Stacked panes (a strip wider than high) have no links.
    if (size.y < size.x || !host || host->IsCompareRunning() || !left || !right ||
        left->RowHeight() < 1)
        return;
    const int count = std::max(left->GetVisibleRowCount(), right->GetVisibleRowCount()) + 1;
    const std::vector<textview::BlockRows> blocks = textview::VisibleRelationBlocks(
        m_group.Modes(), m_pair, left->GetTopRow(), right->GetTopRow(), count);
    // The panes' rows in this pane's coordinates.
    const int top = GetScreenPosition().y;
    // The panes may start higher or lower than this strip. If the left pane begins 20 pixels above
    // it, offsetA is -20 and a border at pixel 50 of the pane is drawn at 30 here.
    const int offsetA = left->GetScreenPosition().y - top;
    const int offsetB = right->GetScreenPosition().y - top;
    // Whole-pixel lines, not smoothed over two rows.
    if (wxGraphicsContext* graphics = dc.GetGraphicsContext())
        graphics->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetPen(wxPen(colour, 1));
    for (const textview::BlockRows& rows : blocks) {
        textview::BlockPixels pixels = textview::BlockBorderPixels(
            rows, left->GetTopRow(), right->GetTopRow(), left->RowHeight());
        pixels.topA += offsetA;
        pixels.bottomA += offsetA;
        pixels.topB += offsetB;
        pixels.bottomB += offsetB;
        for (const textview::LinkSegment& s : textview::RelationLinkSegments(pixels, 0, size.x)) {
            dc.DrawLine(s.x0, s.y0, s.x1, s.y1);
            dc.DrawPoint(s.x1, s.y1); // the toolkit leaves a line's last point out
        }
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
}

void CRelPane::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintPane(dc, GetClientSize());
}

void CRelPane::OnLeftDown(wxMouseEvent&)
{
    CTextModes& modes = m_group.Modes();
    // The middle pane belongs to both pairs, so only the outer one identifies the pair.
    const int pane = m_pair == 2 ? 3 : 1;
    if (modes.HasFile(pane))
        modes.SwitchPanes(pane, 0, 0, 0, 1, false, 0);
}

void CRelPane::PlaceMergeButtons()
{
    const wxSize size = GetClientSize();
    // The strip's shape tells how the panes stand.
    const bool sideBySide = size.y >= size.x;
    for (wxWindow* child : GetChildren())
        if (auto* button = dynamic_cast<CZDButtonEx*>(child)) {
            const textview::ImagePlace place =
                textview::MergeButtonPlace(button->GetId(), size.x, size.y, sideBySide);
            button->SetSize(place.x, place.y, textview::kMergeButtonWidth,
                            textview::kMergeButtonHeight);
        }
}

void CRelPane::OnSize(wxSizeEvent& event)
{
    PlaceMergeButtons();
    Refresh(false);
    event.Skip();
}
