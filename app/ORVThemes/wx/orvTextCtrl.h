// The themed text entry: typing, selection, caret and scrolling stay native; text,
// caret and background take the colours of the theme context, without the native
// frame.
#pragma once

#include "ORVThemes/ThemePropertyTextCtrl.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/textctrl.h>

namespace orvThemes {

class orvTextCtrl : public ThemedWindowOf<wxTextCtrl, ThemePropertyTextCtrl>
{
public:
    orvTextCtrl() = default;
    orvTextCtrl(int context, wxWindow* parent, int id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvTextCtrl);
};

} // namespace orvThemes
