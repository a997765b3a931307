// A bitmap button that paints its own face in fixed system colours, whatever the
// theme, and a greyed copy of its bitmap while disabled. Not a themed control: no
// theme context, no bundle, not in the registry.
#pragma once

#include <wx/bmpbuttn.h>

namespace orvThemes {

class xeBitmapButton : public wxBitmapButton
{
public:
    xeBitmapButton() = default;
    xeBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxASCII_STR(wxButtonNameStr));
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxASCII_STR(wxButtonNameStr));

    // The mouse is held down on the button.
    bool IsPressed();
    // The greyed copy of the normal bitmap the button shows while disabled.
    const wxBitmap& GetGreyedBitmap() const { return disabled_; }

    // A greyed copy of bitmap: every channel of every pixel but the mask colour
    // moved to brightness + 0.4 * (channel - brightness); same logical size and
    // scale factor. Empty for an invalid bitmap.
    static wxBitmap GetDisabledBitmap(const wxBitmap& bitmap, int brightness);

protected:
    // The normal bitmap also rebuilds the greyed one; bitmaps for the other states
    // are kept but never painted.
    void DoSetBitmap(const wxBitmapBundle& bitmap, State which) override;
    wxBitmap DoGetBitmap(State which) const override;

private:
    void PaintFace(wxDC& dc);

    wxBitmap disabled_;
    wxBitmapBundle otherStates_[State_Max];

    wxDECLARE_DYNAMIC_CLASS(xeBitmapButton);
};

} // namespace orvThemes
