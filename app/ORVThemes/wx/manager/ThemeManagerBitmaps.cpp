#include "ORVThemes/wx/manager/ThemeManagerBitmaps.h"

#include <wx/dcmemory.h>

#include <functional>
#include <map>

namespace orvThemes {
namespace {

using Drawing = std::function<void(wxDC&)>;

// Every drawing is on a 16 x 16 grid; the context scales it.
const std::map<wxString, Drawing>& Drawings()
{
    static const std::map<wxString, Drawing> drawings = {
        {"images/theme-add-16.png",
         [](wxDC& dc) {
             dc.SetBrush(wxBrush(wxColour(40, 150, 60)));
             dc.DrawRectangle(7, 2, 3, 13);
             dc.DrawRectangle(2, 7, 13, 3);
         }},
        {"images/theme-delete-16.png",
         [](wxDC& dc) {
             dc.SetPen(wxPen(wxColour(200, 40, 40), 3));
             dc.DrawLine(3, 3, 13, 13);
             dc.DrawLine(13, 3, 3, 13);
         }},
        {"images/theme-export-16.png",
         [](wxDC& dc) {
             dc.SetBrush(wxBrush(wxColour(40, 90, 200)));
             dc.DrawRectangle(2, 7, 8, 3);
             const wxPoint head[] = {{9, 3}, {15, 8}, {9, 13}};
             dc.DrawPolygon(3, head);
         }},
        {"images/theme-revert-16.png",
         [](wxDC& dc) {
             dc.SetPen(wxPen(wxColour(60, 60, 60), 2));
             dc.SetBrush(*wxTRANSPARENT_BRUSH);
             dc.DrawArc(13, 8, 8, 3, 8, 8);
             dc.SetBrush(wxBrush(wxColour(60, 60, 60)));
             const wxPoint head[] = {{5, 1}, {10, 3}, {6, 6}};
             dc.DrawPolygon(3, head);
         }},
        {"images/theme-preview-16.png",
         [](wxDC& dc) {
             dc.SetBrush(*wxWHITE_BRUSH);
             dc.DrawEllipse(1, 4, 14, 8);
             dc.SetBrush(wxBrush(wxColour(40, 90, 200)));
             dc.DrawCircle(8, 8, 3);
         }},
    };
    return drawings;
}

} // namespace

wxBitmap ThemeManagerBitmaps::Get(const wxString& name, bool highResolution)
{
    const auto drawing = Drawings().find(name);
    if (drawing == Drawings().end())
        return wxNullBitmap;
    const int scale = highResolution ? 2 : 1;
    wxBitmap bitmap(16 * scale, 16 * scale);
    {
        // The button paints the bitmap as it is, on its white face.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(scale, scale);
        dc.SetPen(*wxTRANSPARENT_PEN);
        drawing->second(dc);
    }
    if (highResolution)
        bitmap = wxBitmap(bitmap.ConvertToImage(), -1, 2.0);
    return bitmap;
}

} // namespace orvThemes
