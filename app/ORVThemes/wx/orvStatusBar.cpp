/*
 * Paints the bar's gradient, texts and separators itself, and filters each field's text before the
 * toolkit shows it. The toolkit calls DoUpdateStatusText when a field's text changes; the filtered
 * text is stored back in the pane, so Paint, which reads it through GetStatusText, draws the
 * filtered one.
 */
#include "ORVThemes/wx/orvStatusBar.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "common/UrlPasswords.h"

#include <wx/dcclient.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvStatusBar, wxStatusBar);

wxBEGIN_EVENT_TABLE(orvStatusBar, wxStatusBar) EVT_PAINT(orvStatusBar::OnPaint) wxEND_EVENT_TABLE()

    void orvStatusBar::DoUpdateStatusText(int number)
{
    // A number outside the fields would index past m_panes, so it goes to the base call
    // unfiltered.
    if (number >= 0 && number < GetFieldsCount()) {
        const wxString shown = TextWithoutPasswords(m_panes[number].GetText());
        if (shown != m_panes[number].GetText())
            m_panes[number].SetText(shown);
    }
    ThemedWindowOf<wxStatusBar, ThemePropertyStatusBar>::DoUpdateStatusText(number);
}

orvStatusBar::orvStatusBar(int context, wxWindow* parent, int id, long style)
{
    UseThemeContext(context);
    Create(parent, id, style, "statusBar");
}

void orvStatusBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

void orvStatusBar::Paint(wxDC& dc)
{
    // Start is at the bottom and Finish at the top, as wxNORTH runs upwards.
    dc.GradientFillLinear(wxRect(wxPoint(0, 0), GetClientSize()), wxCol(property_.gradient_.Start),
                          wxCol(property_.gradient_.Finish), wxNORTH);
    dc.SetPen(wxPen(wxCol(property_.separator_), 1));
    dc.SetTextForeground(wxCol(property_.text_));
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    for (int i = 0; i < GetFieldsCount(); ++i) {
        wxRect field;
        // A field without a rectangle or width has no room for text, and gets no separator either.
        if (!GetFieldRect(i, field) || field.width <= 0)
            continue;
        const wxString text = GetStatusText(i);
        const PaintPoint at = StatusTextPosition({field.x, field.y, field.width, field.height},
                                                 dc.GetTextExtent(text).GetHeight());
        {
            // A text longer than its field is cut there, not drawn over the next one.
            const wxDCClipper clip(dc, field);
            dc.DrawText(text, at.x, at.y);
        }
        // Drawn on the field's own left edge, after the clip has ended.
        if (i > 0)
            dc.DrawLine(field.x, field.y, field.x, field.y + field.height - 1);
    }
}

} // namespace orvThemes
