#include "ORVThemes/wx/unthemed/xeBitmapButton.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/NativeWidgetPaint.h"

#include <wx/settings.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(xeBitmapButton, wxBitmapButton);

namespace {

const int kButtonBrightness = 128;

} // namespace

xeBitmapButton::xeBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
{
    Create(parent, id, bitmap, pos, size, style, validator, name);
}

bool xeBitmapButton::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                            const wxPoint& pos, const wxSize& size, long style,
                            const wxValidator& validator, const wxString& name)
{
    const bool created =
        wxBitmapButton::Create(parent, id, bitmap, pos, size, style, validator, name);
    disabled_ = GetDisabledBitmap(bitmap, kButtonBrightness);
    if (created)
        PaintInPlaceOfNativeWidget(*this, [this](wxDC& dc) { PaintFace(dc); });
    return created;
}

bool xeBitmapButton::IsPressed()
{
    return IsNativeWidgetPressed(*this);
}

wxBitmap xeBitmapButton::GetDisabledBitmap(const wxBitmap& bitmap, int brightness)
{
    if (!bitmap.IsOk())
        return wxBitmap();
    const wxImage greyed =
        bitmap.ConvertToImage().ConvertToDisabled(static_cast<unsigned char>(brightness));
    // All pixels at the source's scale factor: a high-resolution source gives a
    // high-resolution copy of the same logical size.
    return wxBitmap(greyed, wxBITMAP_SCREEN_DEPTH, bitmap.GetScaleFactor());
}

void xeBitmapButton::DoSetBitmap(const wxBitmapBundle& bitmap, State which)
{
    if (which != State_Normal) {
        otherStates_[which] = bitmap;
        return;
    }
    wxBitmapButton::DoSetBitmap(bitmap, which);
    disabled_ = GetDisabledBitmap(bitmap.GetBitmapFor(this), kButtonBrightness);
    Refresh();
}

wxBitmap xeBitmapButton::DoGetBitmap(State which) const
{
    if (which == State_Normal)
        return wxBitmapButton::DoGetBitmap(which);
    return otherStates_[which].GetBitmapFor(this);
}

void xeBitmapButton::PaintFace(wxDC& dc)
{
    const bool enabled = IsEnabled();
    const wxBitmap bitmap = !enabled && disabled_.IsOk() ? disabled_ : GetBitmapLabel();
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    const PaintRect face =
        UnthemedButtonFace(ButtonPaintRect(origin.x, origin.y, client.x, client.y));
    if (!enabled)
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    else if (IsPressed())
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    else
        dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxLIGHT_GREY_PEN);
    dc.DrawRoundedRectangle(face.x, face.y, face.width, face.height, 4);
    if (!bitmap.IsOk())
        return;
    const PaintPoint at =
        UnthemedButtonBitmapPosition(face, bitmap.GetLogicalWidth(), bitmap.GetLogicalHeight());
    dc.DrawBitmap(bitmap, at.x, at.y, false);
}

} // namespace orvThemes
