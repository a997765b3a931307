/*
 * Draws a progress bar from two integers, a range and a value. SetValue limits and stores the
 * value and marks the window for repainting; OnPaint later reads the stored value and turns it
 * into a width in pixels, so several values set before a paint show as the last one.
 */
#include "appgui/PaintedGauge.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

// A range below 1 becomes 1, which keeps the division in OnPaint away from zero.
PaintedGauge::PaintedGauge(wxWindow* parent, wxWindowID id, int range)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_range(std::max(range, 1))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PaintedGauge::OnPaint, this);
}

void PaintedGauge::SetValue(int value)
{
    value = std::clamp(value, 0, m_range);
    if (value == m_value)
        return;
    m_value = value;
    Refresh(false);
}

wxSize PaintedGauge::DoGetBestClientSize() const
{
    return FromDIP(wxSize(100, 8));
}

// A thin trough across the middle, filled from the left in the selection colour, as the
// toolkit's own bar looks.
void PaintedGauge::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const wxSize size = GetClientSize();
    const int height = std::min(size.y, FromDIP(6));
    const wxRect trough(0, (size.y - height) / 2, size.x, height);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(trough);
    // The product is formed in 64 bits, as width times value can exceed an int; a trough of 200 at
    // value 1 of 3 gives 66.
    const int filled = static_cast<int>(static_cast<long long>(trough.width) * m_value / m_range);
    if (filled <= 0)
        return;
    const wxColour fill = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetPen(wxPen(fill));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(trough.x, trough.y, filled, trough.height);
}
