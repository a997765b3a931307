#include "textview/CMapStrip.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/CZDUniDraw.h"
#include "textview/detail/MapKindMenu.h"
#include "textview/detail/ScrollWinEvents.h"
#include "textview/model/MapStrip.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/intl.h>

#include <algorithm>

using textview::kMapStripRowHeight;

// The text panes' theme context, so the strip's empty part matches theirs.
CMapStrip::CMapStrip(wxWindow* parent, CTextPaneGroup& group, int pair)
    : orvControl(2, parent, kFirstId + pair - 1, wxDefaultPosition, wxSize(kWidth, -1),
                 wxVSCROLL | wxBORDER_NONE),
      m_group(group), m_pair(pair)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CMapStrip::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_LEFT_DOWN, &CMapStrip::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        textview::detail::OfferOtherMapKind(*this, m_group, _("Scaled Map"), event.GetPosition());
    });
    textview::detail::BindScrollWinEvents(*this, &CMapStrip::OnScroll);
    m_group.AddCompanion(this);
}

CMapStrip::~CMapStrip()
{
    m_group.RemoveCompanion(this);
}

void CMapStrip::FollowPanes(int height)
{
    const CListCtrlText3Ex* pane = m_group.Pane(m_pair == 1 ? 1 : 3);
    const int rows = height / kMapStripRowHeight;
    const int count = textview::MapStripRowCount(m_group.Modes(), m_pair);
    // Only a move of the panes moves the strip; its own scrolling stays put.
    if (pane && pane->GetTopRow() != m_pageTop) {
        m_pageTop = pane->GetTopRow();
        m_top = textview::MapStripTop(m_top, rows, m_pageTop, pane->GetVisibleRowCount(), count);
    }
    m_top = std::clamp(m_top, 0, std::max(0, count - rows));
    // Setting the bar makes the toolkit lay the window out and paint it again, so only
    // a changed bar is set: otherwise every paint would ask for the next one. It is set
    // after the paint: a paint may come while the toolkit lays the window out (a toolbar
    // draws itself at once when resized), and a layout asked for then is dropped, after
    // which no later change of the window's controls reaches the screen.
    const ScrollBar bar{m_top, std::max(1, rows), count};
    if (bar == m_bar)
        return;
    m_bar = bar;
    CallAfter([this, bar] { SetScrollbar(wxVERTICAL, bar.position, bar.thumb, bar.range, true); });
}

void CMapStrip::PaintStrip(wxDC& dc, const wxSize& size)
{
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    if (wxGraphicsContext* graphics = dc.GetGraphicsContext())
        graphics->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(wxRect(size));
    CTextModes& modes = m_group.Modes();
    if (modes.GetTextModesHost()->IsCompareRunning())
        return;
    FollowPanes(size.y);
    CZDUniDraw painter(colours, nullptr);
    const wxBrush pastEnd(painter.Colour(textview::RowColour::Match, false));
    const textview::RowOptions& options = m_group.Options();
    for (int y = 0, row = m_top; y < size.y; y += kMapStripRowHeight, ++row) {
        const textview::MapStripRow strip = textview::ReadMapStripRow(modes, m_pair, row, options);
        if (!strip.painted)
            break;
        const wxRect rect(0, y, size.x, kMapStripRowHeight);
        painter.drawitem_SetLineBkColor(dc, rect, strip.style);
        dc.SetBrush(pastEnd);
        if (strip.pastEndA)
            dc.DrawRectangle(0, y, size.x / 2 + 1, kMapStripRowHeight);
        if (strip.pastEndB)
            dc.DrawRectangle(size.x - size.x / 2 - 1, y, size.x / 2 + 1, kMapStripRowHeight);
    }
    // The rows the panes show.
    const CListCtrlText3Ex* pane = m_group.Pane(m_pair == 1 ? 1 : 3);
    if (!pane || textview::MapStripRowCount(modes, m_pair) == 0 ||
        modes.GetTextModesHost()->GetShowMode() != 0)
        return;
    dc.SetPen(wxPen(*wxRED, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const int top = (pane->GetTopRow() - m_top) * kMapStripRowHeight;
    dc.DrawRectangle(1, std::max(1, top), size.x - 1,
                     (pane->GetVisibleRowCount() + 1) * kMapStripRowHeight);
    dc.SetPen(*wxTRANSPARENT_PEN);
}

void CMapStrip::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintStrip(dc, GetClientSize());
}

void CMapStrip::OnScroll(wxScrollWinEvent& event)
{
    const int rows = std::max(1, GetClientSize().y / kMapStripRowHeight);
    const textview::VScrollState state =
        textview::MakeScrollState(textview::MapStripRowCount(m_group.Modes(), m_pair), rows, m_top);
    const std::optional<int> top = textview::ScrollTarget(
        state, textview::detail::RequestOf(event.GetEventType()), 1, rows, event.GetPosition());
    if (!top || *top == m_top)
        return;
    m_top = *top;
    Refresh(false);
}

void CMapStrip::OnLeftDown(wxMouseEvent& event)
{
    const int row = m_top + std::max(0, event.GetY()) / kMapStripRowHeight;
    if (row < textview::MapStripRowCount(m_group.Modes(), m_pair))
        m_group.ShowRow(row, m_pair);
}
