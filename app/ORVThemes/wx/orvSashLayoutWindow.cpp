/*
 * Paints a sash window in one theme colour, used both as background and for the sash strips.
 * ApplyThemeLocal sets the background and asks for a repaint; the paint event then leads through
 * OnPaint to Paint, which reads the colour from property_ again.
 */
#include "ORVThemes/wx/orvSashLayoutWindow.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dcclient.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvSashLayoutWindow, wxSashLayoutWindow);

wxBEGIN_EVENT_TABLE(orvSashLayoutWindow, wxSashLayoutWindow) EVT_PAINT(orvSashLayoutWindow::OnPaint)
    wxEND_EVENT_TABLE()

        orvSashLayoutWindow::orvSashLayoutWindow(int, wxWindow* parent, int id, const wxPoint& pos,
                                                 const wxSize& size, long style)
{
    Create(parent, id, pos, size, style, "layoutWindow");
    ApplyThemeLocal();
}

void orvSashLayoutWindow::ApplyThemeLocal()
{
    SetBackgroundColour(wxCol(property_.divider_));
    Refresh(false);
}

void orvSashLayoutWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

void orvSashLayoutWindow::Paint(wxDC& dc)
{
    // Drawn first, so the strips lie over the borders where they meet.
    DrawBorders(dc);
    const wxSize client = GetClientSize();
    // Pairs each toolkit edge, used to ask the window about its sash, with the matching edge for
    // SashStripRect.
    const struct
    {
        wxSashEdgePosition toolkit;
        SashEdge edge;
    } edges[] = {{wxSASH_TOP, SashEdge::Top},
                 {wxSASH_RIGHT, SashEdge::Right},
                 {wxSASH_BOTTOM, SashEdge::Bottom},
                 {wxSASH_LEFT, SashEdge::Left}};
    // No outline: the brush alone fills each strip.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(property_.divider_)));
    for (const auto& e : edges) {
        if (!GetSashVisible(e.toolkit))
            continue;
        // The edge margin is the strip's thickness, and the client size gives its place and
        // length.
        const PaintRect r =
            SashStripRect(e.edge, GetEdgeMargin(e.toolkit), client.GetWidth(), client.GetHeight());
        dc.DrawRectangle(r.x, r.y, r.width, r.height);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

} // namespace orvThemes
