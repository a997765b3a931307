#include "ORVThemes/wx/ToolkitConversions.h"

#include "platform/DefaultFonts.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace orvThemes {

namespace {

const int kDefaultPointSize = 12;

} // namespace

wxColour wxCol(const Color& color)
{
    return wxColour(color.Red(), color.Green(), color.Blue(), wxALPHA_OPAQUE);
}

void DrawRectangleOutline(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    // Projecting caps paint the end pixels too, so the four lines close the frame.
    wxPen pen(colour, 1, wxPENSTYLE_SOLID);
    pen.SetCap(wxCAP_PROJECTING);
    dc.SetPen(pen);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const int left = rect.x;
    const int top = rect.y;
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    if (left == right && top == bottom) {
        // A line without length paints nothing here; fill the one pixel instead.
        const wxBrush brush = dc.GetBrush();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(left, top, 1, 1);
        dc.SetBrush(brush);
        dc.SetPen(pen);
        return;
    }
    dc.DrawLine(left, top, right, top);
    dc.DrawLine(right, top, right, bottom);
    dc.DrawLine(right, bottom, left, bottom);
    dc.DrawLine(left, bottom, left, top);
}

wxFont GetWxFont(const Font& font)
{
    if (!font)
        return wxFont(kDefaultPointSize, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                      wxFONTWEIGHT_NORMAL, false, zdPlatform::kDefaultUiFace);
    // Theme files are UTF-8, so the face is too.
    return wxFont(font.size, wxFONTFAMILY_DEFAULT,
                  font.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                  font.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, font.underline,
                  wxString::FromUTF8(font.face));
}

} // namespace orvThemes
