// The themed bitmap button: the themed button face behind its bitmap. Unlike the
// push button it looks the same enabled and disabled.
#pragma once

#include "ORVThemes/ThemePropertyButton.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/bmpbuttn.h>

namespace orvThemes {

class orvBitmapButton : public ThemedWindowOf<wxBitmapButton, ThemePropertyButton>
{
public:
    orvBitmapButton() = default;
    // offset is kept for callers; the native button centres its image itself.
    orvBitmapButton(int context, wxWindow* parent, int id, const wxPoint& offset,
                    const wxBitmapBundle& bitmap, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = 0);

    void ApplyTheme() override;
    const wxPoint& GetBitmapOffset() const { return offset_; }

private:
    wxPoint offset_;

    wxDECLARE_DYNAMIC_CLASS(orvBitmapButton);
};

} // namespace orvThemes
