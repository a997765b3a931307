// The remote tree in the colours, selection colours, font and scroll bars of the
// themed tree.
#pragma once

#include "Net/wx/NetTreeControl.h"
#include "ORVThemes/ThemePropertyTreeCtrl.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

namespace orvThemes {

class orvNetTreeControl : public ThemedWindowOf<orv::NetTreeControl, ThemePropertyTreeCtrl>
{
public:
    orvNetTreeControl() = default;
    orvNetTreeControl(int context, orv::NetManager* manager, wxWindow* parent, int id,
                      const wxPoint& pos, const wxSize& size, long style);
    ~orvNetTreeControl() override;

    void ApplyTheme() override { ApplyThemeLocal(); }
    // No repaint of its own: the registry repaints after a theme change.
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvNetTreeControl);
};

} // namespace orvThemes
