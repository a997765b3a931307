/*
 * Runs a list whose colours come from the theme bundle in property_. Create picks the theme
 * context, makes the toolkit's list, hooks its header and pushes the colours, in that order.
 * ApplyThemeLocal pushes them again when the theme is applied, while the header reads property_
 * afresh at each paint and so needs only a repaint.
 */
#include "ORVThemes/wx/orvListCtrl.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/RowControlTheme.h"
#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/SelectionColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dcclient.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvListCtrl, wxListCtrl);

orvListCtrl::orvListCtrl(int context, wxWindow* parent, int id, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(context, parent, id, pos, size, style);
}

orvListCtrl::~orvListCtrl()
{
    ForgetSelectionColors(this);
}

bool orvListCtrl::Create(int context, wxWindow* parent, int id, const wxPoint& pos,
                         const wxSize& size, long style)
{
    UseThemeContext(context);
    const bool created =
        wxListCtrl::Create(parent, id, pos, size, style, wxDefaultValidator, "listCtrl");
    // Comes after the toolkit's Create, which makes the inner windows. A list outside report view,
    // such as the default wxLC_ICON one, has no header, and header_ then stays null.
    HookHeader();
    ApplyThemeLocal();
    return created;
}

// A null address matches no child, so an inner window that was not made gives null.
wxWindow* orvListCtrl::ChildAt(const void* address) const
{
    // The generic list's inner windows are of private classes, declared but not
    // defined in the toolkit's headers: found among the children by address.
    for (wxWindow* child : GetChildren())
        if (address && static_cast<const void*>(child) == address)
            return child;
    return nullptr;
}

void orvListCtrl::HookHeader()
{
    // OnPaintHeader does not skip the event, so the header's own paint handler does not run after
    // it.
    header_ = ChildAt(m_headerWin);
    if (header_)
        header_->Bind(wxEVT_PAINT, &orvListCtrl::OnPaintHeader, this);
}

void orvListCtrl::ApplyThemeLocal()
{
    ApplyRowControlTheme(*this, property_);
    const wxColour background = wxCol(property_.background_);
    // The bars may sit on the list or on its inner main window: theme both.
    for (wxWindow* window : {static_cast<wxWindow*>(this), ChildAt(m_mainWin)})
        if (window)
            SetScrollBarThemeColors(*window, true, wxCol(property_.scrollBar_.knob_),
                                    wxCol(property_.scrollBar_.highlightedKnob_), background);
    Refresh(false);
}

void orvListCtrl::OnPaintHeader(wxPaintEvent&)
{
    // The handler belongs to the list but the event to the header window, so the paint DC has to
    // be made for header_.
    wxPaintDC dc(header_);
    // PaintHeader measures and draws with the font already in dc, so it is set before the call.
    dc.SetFont(header_->GetFont());
    PaintHeader(dc, header_->GetClientSize());
}

void orvListCtrl::PaintHeader(wxDC& dc, const wxSize& size)
{
    const ThemePropertyHeader& header = property_.header_;
    const wxRect area(wxPoint(0, 0), size);
    // Start at the top, finish at the bottom.
    dc.GradientFillLinear(area, wxCol(header.gradient_.Start), wxCol(header.gradient_.Finish),
                          wxSOUTH);
    dc.SetPen(wxPen(wxCol(header.border_), 1));
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetTextForeground(wxCol(header.text_));
    // One height, taken from a sample with a descender, gives all labels the same y whatever their
    // letters.
    const int y = StatusTextPosition({0, area.y, 0, area.height}, dc.GetTextExtent("Ay").y).y;
    const int xWidth = dc.GetTextExtent("X").x;
    const auto width = [&dc](const std::wstring& text) { return dc.GetTextExtent(text).x; };
    int x = 0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int w = GetColumnWidth(column);
        if (w > 0) {
            dc.DrawLine(x + w, area.y, x + w, area.y + area.height - 1);
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            if (GetColumn(column, item)) {
                // With a column 100 wide and an X of 8, the label is cut to 92. It starts 5 in and
                // is clipped at 98, so it stays off the separator at 100.
                const std::wstring label =
                    ChopText(item.GetText().ToStdWstring(), w - xWidth, width);
                dc.SetClippingRegion(x, area.y, w - 2, area.height);
                dc.DrawText(label, x + 5, y);
                dc.DestroyClippingRegion();
            }
        }
        // Outside the width test, so x stays the left edge of the next column.
        x += w;
    }
}

} // namespace orvThemes
