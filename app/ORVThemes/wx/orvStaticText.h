// The themed static text: the dockable-window text colour, faded when disabled.
#pragma once

#include "ORVThemes/ThemePropertyStaticText.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/stattext.h>

namespace orvThemes {

// Wraps the toolkit's label for one theme context, with context 0 for the constructor that names
// none. ApplyTheme and Enable both lead to ApplyThemeLocal, which sets the text colour.
class orvStaticText : public ThemedWindowOf<wxStaticText, ThemePropertyStaticText>
{
public:
    orvStaticText() = default;
    orvStaticText(wxWindow* parent, int id, const wxString& label,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0)
        : orvStaticText(0, parent, id, label, pos, size, style)
    {
    }
    orvStaticText(int context, wxWindow* parent, int id, const wxString& label,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();
    // Returns what the toolkit's Enable returned: true only if the state changed. The colour is
    // set again in both cases.
    bool Enable(bool enable = true) override;

private:
    wxDECLARE_DYNAMIC_CLASS(orvStaticText);
};

} // namespace orvThemes
