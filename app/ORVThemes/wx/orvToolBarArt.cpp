#include "ORVThemes/wx/orvToolBarArt.h"

#include "ORVThemes/ToolBarGeometry.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dc.h>

namespace orvThemes {
namespace {

PaintRect Rect(const wxRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

wxRect Rect(const PaintRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

void FillNorth(wxDC& dc, const wxRect& rect, const Gradient& gradient)
{
    dc.GradientFillLinear(rect, wxCol(gradient.Start), wxCol(gradient.Finish), wxNORTH);
}

void Box(wxDC& dc, const wxRect& rect, const wxPen& pen, const wxColour& fill)
{
    dc.SetPen(pen);
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(rect);
}

bool Has(const wxAuiToolBarItem& item, int state)
{
    return (item.GetState() & state) != 0;
}

// The bundle's bitmap for the toolbar's resolution; its default size without one.
wxBitmap BitmapFor(const wxBitmapBundle& bundle, wxWindow* wnd)
{
    return wnd ? bundle.GetBitmapFor(wnd) : bundle.GetBitmap(wxDefaultSize);
}

// A disabled tool shows its disabled bitmap.
wxBitmap ItemBitmap(const wxAuiToolBarItem& item, wxWindow* wnd)
{
    return BitmapFor(Has(item, wxAUI_BUTTON_STATE_DISABLED) ? item.GetDisabledBitmapBundle()
                                                            : item.GetBitmapBundle(),
                     wnd);
}

bool VerticalToolBar(const wxWindow* wnd)
{
    return wnd && wnd->HasFlag(wxAUI_TB_VERTICAL);
}

} // namespace

orvToolBarArt::orvToolBarArt()
{
    SetFont(*wxSMALL_FONT);
}

void orvToolBarArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    FillNorth(dc, rect, property_.toolbarGradient_);
}

wxSize orvToolBarArt::LabelExtent(wxDC& dc, const wxAuiToolBarItem& item)
{
    if (!(m_flags & wxAUI_TB_TEXT))
        return wxSize(0, 0);
    dc.SetFont(m_font);
    return wxSize(dc.GetTextExtent(item.GetLabel()).x, dc.GetTextExtent("ABCDHgj").y);
}

void orvToolBarArt::DrawItemLabel(wxDC& dc, const wxAuiToolBarItem& item, const wxPoint& at)
{
    const bool disabled = Has(item, wxAUI_BUTTON_STATE_DISABLED);
    dc.SetTextForeground(wxCol(disabled ? property_.disabledText_ : property_.text_));
    if ((m_flags & wxAUI_TB_TEXT) && !item.GetLabel().empty())
        dc.DrawText(item.GetLabel(), at);
}

void orvToolBarArt::DrawToolFace(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                                 const wxRect& rect, int buttonWidth)
{
    const wxSize text = LabelExtent(dc, item);
    const wxBitmap bitmap = ItemBitmap(item, wnd);
    const bool valid = bitmap.IsOk();
    const ToolLayout layout = ToolItemLayout(
        Rect(rect), buttonWidth, static_cast<ToolTextSide>(m_textOrientation), text.x, text.y,
        valid ? bitmap.GetLogicalWidth() : 0.0, valid ? bitmap.GetLogicalHeight() : 0.0);
    if (valid)
        dc.DrawBitmap(bitmap, layout.bitmap.x, layout.bitmap.y, true);
    DrawItemLabel(dc, item, wxPoint(layout.label.x, layout.label.y));
}

void orvToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                               const wxRect& rect)
{
    const bool checked = Has(item, wxAUI_BUTTON_STATE_CHECKED);
    if (Has(item, wxAUI_BUTTON_STATE_DISABLED)) {
        // No background.
    } else if (Has(item, wxAUI_BUTTON_STATE_PRESSED)) {
        Box(dc, rect, *wxTRANSPARENT_PEN, wxCol(property_.checkedItemHighlightedBackground_));
    } else if (Has(item, wxAUI_BUTTON_STATE_HOVER) || item.IsSticky()) {
        if (checked)
            Box(dc, rect, wxPen(wxCol(property_.itemToggledBorder_).ChangeLightness(110)),
                wxCol(property_.checkedItemToggledBackground_).ChangeLightness(110));
        else
            Box(dc, rect, wxPen(wxCol(property_.itemHighlightedBorder_)),
                wxCol(property_.itemHighlightedBackground_));
    } else if (checked) {
        Box(dc, rect, wxPen(wxCol(property_.itemToggledBorder_)),
            wxCol(property_.checkedItemToggledBackground_));
    }
    DrawToolFace(dc, wnd, item, rect, rect.width);
}

void orvToolBarArt::DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                                       const wxRect& rect)
{
    const DropDownParts parts = DropDownToolParts(Rect(rect));
    const wxRect button = Rect(parts.button);
    const wxRect dropDown = Rect(parts.dropDown);
    if (Has(item, wxAUI_BUTTON_STATE_PRESSED)) {
        const wxColour pressed = wxCol(property_.checkedItemHighlightedBackground_);
        Box(dc, button, *wxTRANSPARENT_PEN, pressed);
        Box(dc, dropDown, *wxTRANSPARENT_PEN, pressed.ChangeLightness(130));
    } else if (Has(item, wxAUI_BUTTON_STATE_HOVER) || item.IsSticky()) {
        const wxPen border(wxCol(property_.itemHighlightedBorder_));
        Box(dc, button, border, wxCol(property_.itemHighlightedBackground_));
        Box(dc, dropDown, border, wxCol(property_.itemHighlightedBackground_));
    } else if (Has(item, wxAUI_BUTTON_STATE_CHECKED)) {
        const wxPen border(wxCol(property_.itemHighlightedBorder_));
        const wxColour fill = wxCol(property_.itemHighlightedBackground_).ChangeLightness(120);
        Box(dc, button, border, fill);
        Box(dc, dropDown, border, fill);
    }
    const wxBitmap bitmap = ItemBitmap(item, wnd);
    if (!bitmap.IsOk())
        return;
    DrawToolFace(dc, wnd, item, rect, rect.width - 10);
    const wxBitmap arrow = BitmapFor(
        Has(item, wxAUI_BUTTON_STATE_DISABLED) ? m_disabledButtonDropDownBmp : m_buttonDropDownBmp,
        wnd);
    if (arrow.IsOk()) {
        const PaintPoint at =
            DropDownArrowPosition(Rect(rect), arrow.GetLogicalWidth(), arrow.GetLogicalHeight());
        dc.DrawBitmap(arrow, at.x, at.y, true);
    }
}

void orvToolBarArt::DrawControlLabel(wxDC& dc, wxWindow*, const wxAuiToolBarItem& item,
                                     const wxRect& rect)
{
    if (!(m_flags & wxAUI_TB_TEXT) || m_textOrientation != wxAUI_TBTOOL_TEXT_BOTTOM)
        return;
    const wxSize text = LabelExtent(dc, item);
    if (text.x > rect.width)
        return;
    const PaintPoint at = ToolLabelBelow(Rect(rect), text.x, text.y);
    DrawItemLabel(dc, item, wxPoint(at.x, at.y));
}

void orvToolBarArt::DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    const auto line = ToolBarSeparatorLine(Rect(rect), VerticalToolBar(wnd));
    dc.SetPen(wxPen(wxCol(property_.separator_)));
    dc.DrawLine(line[0].x, line[0].y, line[1].x, line[1].y);
}

void orvToolBarArt::DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    const wxPen dotPen(wxCol(property_.gripper_), 2);
    const wxPen shadowPen(wxCol(property_.gripperShadow_), 1);
    for (const PaintPoint& dot : ToolBarGripperDots(Rect(rect), VerticalToolBar(wnd))) {
        dc.SetPen(shadowPen);
        dc.DrawPoint(dot.x + 1, dot.y + 1);
        dc.SetPen(dotPen);
        dc.DrawPoint(dot.x, dot.y);
    }
}

void orvToolBarArt::DrawOverflowButton(wxDC& dc, wxWindow*, const wxRect& rect, int state)
{
    const bool active = (state & (wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED)) != 0;
    FillNorth(dc, rect,
              active ? property_.customizeButtonHighlightedGradient_
                     : property_.customizeButtonGradient_);
    const wxColour icon = wxCol(property_.customizeButtonIcon_);
    dc.SetPen(wxPen(icon));
    dc.SetBrush(wxBrush(icon));
    const auto arrow = OverflowArrow(Rect(rect));
    wxPoint points[4];
    for (size_t i = 0; i < arrow.size(); ++i)
        points[i] = wxPoint(arrow[i].x, arrow[i].y);
    dc.DrawPolygon(4, points, 0, 0, wxODDEVEN_RULE);
}

} // namespace orvThemes
