// The themed status bar: the toolkit's fields, widths and texts, painted in the
// theme's gradient with a separator line before every field but the first.
#pragma once

#include "ORVThemes/ThemePropertyStatusBar.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/dc.h>
#include <wx/statusbr.h>

namespace orvThemes {

class orvStatusBar : public ThemedWindowOf<wxStatusBar, ThemePropertyStatusBar>
{
public:
    orvStatusBar() = default;
    orvStatusBar(int context, wxWindow* parent, int id = wxID_ANY,
                 long style = wxSTB_DEFAULT_STYLE);

    // The bundle is already reloaded; the registry's refresh repaints.
    void ApplyTheme() override {}
    // Paints the whole bar into dc.
    void Paint(wxDC& dc);

protected:
    // No field shows the password of an address in its text, however it was set.
    void DoUpdateStatusText(int number) override;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(orvStatusBar);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orvThemes
