#include "ORVThemes/wx/orvDockArt.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>

namespace orvThemes {
namespace {

constexpr int kLeastSashSize = 3;

int PaneButtonCount(const wxAuiPaneInfo& pane)
{
    return int(pane.HasCloseButton()) + int(pane.HasMaximizeButton()) +
           int(pane.HasMinimizeButton()) + int(pane.HasPinButton());
}

void GradientFill(wxDC& dc, const wxRect& rect, const Gradient& gradient, wxDirection direction)
{
    dc.GradientFillLinear(rect, wxCol(gradient.Start), wxCol(gradient.Finish), direction);
}

} // namespace

orvDockArt::orvDockArt() : captionFont_(*wxSMALL_FONT) {}

int orvDockArt::GetMetric(int id)
{
    if (id == wxAUI_DOCKART_PANE_BORDER_SIZE)
        return 0;
    // A third of the toolkit's sash, but never so thin that the pointer cannot take it:
    // the toolkit's own is 5 pixels here.
    if (id == wxAUI_DOCKART_SASH_SIZE)
        return std::max(kLeastSashSize, wxAuiDefaultDockArt::GetMetric(id) / 3);
    return wxAuiDefaultDockArt::GetMetric(id);
}

void orvDockArt::DrawBackground(wxDC& dc, wxWindow*, int, const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxCol(property_.applicationBackground_)));
    dc.DrawRectangle(rect);
}

void orvDockArt::DrawSash(wxDC& dc, wxWindow*, int orientation, const wxRect& rect)
{
    GradientFill(dc, rect, property_.paneDividerGradient_,
                 orientation == wxVERTICAL ? wxEAST : wxNORTH);
}

void orvDockArt::DrawCaption(wxDC& dc, wxWindow*, const wxString& text, const wxRect& rect,
                             wxAuiPaneInfo& pane)
{
    GradientFill(dc, rect, property_.captionGradient_, wxNORTH);
    const int clipWidth =
        rect.width - PaneButtonCount(pane) * GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE) - 5;
    // Measured in the font the context holds before the caption font is selected.
    const auto width = [&dc](const std::wstring& t) { return dc.GetTextExtent(t).x; };
    const wxString shown = ChopText(text.ToStdWstring(), clipWidth, width);
    const int textHeight = dc.GetTextExtent(text).y;
    const int xWidth = dc.GetTextExtent("X").x;
    dc.SetFont(captionFont_);
    dc.SetTextForeground(wxCol(property_.captionText_));
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetClippingRegion(rect.x, rect.y, clipWidth, rect.height);
    const int midY = (rect.y + rect.y + rect.height - 1) / 2;
    dc.DrawText(shown, rect.x + xWidth / 2, midY - textHeight / 2);
    dc.DestroyClippingRegion();
}

void orvDockArt::DrawGripper(wxDC& dc, wxWindow*, const wxRect& rect, wxAuiPaneInfo& pane)
{
    GradientFill(dc, rect, property_.toolbarGradient_, wxNORTH);
    const wxPen dotPen(wxCol(property_.gripper_), 2);
    const wxPen shadowPen(wxCol(property_.gripperShadow_), 1);
    for (const PaintPoint& dot :
         DockGripperDots({rect.x, rect.y, rect.width, rect.height}, pane.HasGripperTop())) {
        dc.SetPen(shadowPen);
        dc.DrawPoint(dot.x + 1, dot.y + 1);
        dc.SetPen(dotPen);
        dc.DrawPoint(dot.x, dot.y);
    }
}

void orvDockArt::DrawPaneButton(wxDC& dc, wxWindow*, int button, int buttonState,
                                const wxRect& rect, wxAuiPaneInfo&)
{
    if (buttonState & (wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED)) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxCol((buttonState & wxAUI_BUTTON_STATE_HOVER)
                                      ? property_.captionButtonHighlighted_
                                      : property_.captionButtonPressed_)));
        dc.DrawRectangle(wxRect(rect).Deflate(1));
    }
    const wxRect r = wxRect(rect).Deflate(rect.width / 3, rect.height / 3);
    const wxColour glyph = wxCol(property_.captionButton_);
    dc.SetPen(wxPen(glyph, 1));
    switch (button) {
    case wxAUI_BUTTON_CLOSE:
        dc.DrawLine(r.x, r.y, r.GetRight(), r.GetBottom());
        dc.DrawLine(r.GetRight(), r.y, r.x, r.GetBottom());
        break;
    case wxAUI_BUTTON_MAXIMIZE_RESTORE:
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r.x - 1, r.y - 1, r.width, r.height);
        dc.DrawRectangle(r.x + 1, r.y + 1, r.width, r.height);
        break;
    case wxAUI_BUTTON_PIN: {
        dc.SetBrush(wxBrush(glyph));
        const wxPoint corners[] = {
            {r.x, (r.y + r.GetBottom()) / 2}, {r.GetRight(), r.y}, {r.GetRight(), r.GetBottom()}};
        dc.DrawPolygon(3, corners, 0, 0, wxODDEVEN_RULE);
        break;
    }
    default:
        break;
    }
}

wxColour orvDockArt::GetThemeColorAutoHideBarBackground1() const
{
    return wxCol(property_.autoHideBarGradient_.Finish);
}

wxColour orvDockArt::GetThemeColorAutoHideBarBackground2() const
{
    return wxCol(property_.autoHideBarGradient_.Start);
}

wxColour orvDockArt::GetThemeColorAutoHideBarTabBorder() const
{
    return wxCol(property_.autoHideTabBorder_);
}

wxColour orvDockArt::GetThemeColorAutoHideBarTabText() const
{
    return wxCol(property_.autoHideTabText_);
}

} // namespace orvThemes
