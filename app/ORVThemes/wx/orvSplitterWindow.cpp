/*
 * Replaces the splitter's painting with a filled background and a one pixel divider. Both colours
 * are read from property_ at paint time, so the context must be chosen before the first paint, and
 * a theme change takes effect with the next one.
 */
#include "ORVThemes/wx/orvSplitterWindow.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvSplitterWindow, wxSplitterWindow);

wxBEGIN_EVENT_TABLE(orvSplitterWindow, wxSplitterWindow) EVT_PAINT(orvSplitterWindow::OnPaint)
    wxEND_EVENT_TABLE()

        orvSplitterWindow::orvSplitterWindow(int context, wxWindow* parent, int id,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(context, parent, id, pos, size, style);
}

bool orvSplitterWindow::Create(int context, wxWindow* parent, int id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    UseThemeContext(context);
    const bool created = wxSplitterWindow::Create(parent, id, pos, size, style, "splitter");
    ApplyTheme();
    return created;
}

void orvSplitterWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

void orvSplitterWindow::Paint(wxDC& dc)
{
    dc.Clear();
    const wxSize client = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(property_.background_)));
    dc.DrawRectangle(wxPoint(0, 0), client);
    // With a single pane there is no sash, so the background is all there is to draw.
    if (!IsSplit())
        return;
    dc.SetPen(wxPen(wxCol(property_.divider_), 1));
    // The native renderer gives the sash width, from which the line's place within the sash is
    // worked out.
    const int sashWidth = wxRendererNative::Get().GetSplitterParams(this).widthSash;
    const int p = SplitterDividerPosition(sashWidth, GetSashPosition());
    // A vertical split puts the panes side by side, so p is an x and the line runs down; otherwise
    // p is a y and it runs across.
    if (GetSplitMode() == wxSPLIT_VERTICAL)
        dc.DrawLine(p, 0, p, client.GetHeight());
    else
        dc.DrawLine(0, p, client.GetWidth(), p);
}

} // namespace orvThemes
