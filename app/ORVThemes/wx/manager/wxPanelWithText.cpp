#include "ORVThemes/wx/manager/wxPanelWithText.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

namespace orvThemes {

wxColourData wxPanelWithText::colorData;

namespace {

const int kHeight = 5;

} // namespace

wxPanelWithText::wxPanelWithText(wxWindow* parent, const wxString& label, bool border)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel"),
      label_(label), border_(border)
{
    SetMinClientSize(wxSize(width, kHeight));
    Bind(wxEVT_PAINT, &wxPanelWithText::OnPaint, this);
}

wxPanelWithText::wxPanelWithText(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel")
{
    SetMinSize(ClientToWindowSize(wxSize(width, kHeight)));
}

wxColour wxPanelWithText::TextColourOn(const wxColour& background)
{
    const int sum = background.Red() + background.Green() + background.Blue();
    return sum < 385 ? *wxWHITE : *wxBLACK;
}

void wxPanelWithText::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(*wxSMALL_FONT);
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetTextForeground(TextColourOn(GetBackgroundColour()));
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize size = GetClientSize();
    const wxSize text = dc.GetTextExtent(label_);
    dc.DrawText(label_, (2 * origin.x + size.x - 1 - text.x) / 2,
                (2 * origin.y + size.y - 1 - text.y) / 2);
    if (!border_)
        return;
    const int right = origin.x + size.x - 1;
    const int bottom = origin.y + size.y - 1;
    dc.SetPen(*wxLIGHT_GREY_PEN);
    dc.DrawLine(origin.x, origin.y, right, origin.y);
    dc.DrawLine(origin.x, origin.y, origin.x, bottom);
    dc.DrawLine(right, origin.y, right, bottom);
    dc.DrawLine(origin.x, bottom, right, bottom);
}

} // namespace orvThemes
