// The themed tree: the toolkit's generic tree in the dockable-window colours, with
// theme selection colours and themed scroll bars.
#pragma once

#include "ORVThemes/ThemePropertyTreeCtrl.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/treectrl.h>

namespace orvThemes {

class orvTreeCtrl : public ThemedWindowOf<wxTreeCtrl, ThemePropertyTreeCtrl>
{
public:
    orvTreeCtrl() = default;
    orvTreeCtrl(int context, wxWindow* parent, int id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTR_DEFAULT_STYLE);
    ~orvTreeCtrl() override;

    void ApplyTheme() override { ApplyThemeLocal(); }
    // No repaint of its own: the registry repaints after a theme change.
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvTreeCtrl);
};

} // namespace orvThemes
