// The transfer queue in the dockable-window background and font, with themed
// scroll bars.
#pragma once

#include "Net/wx/NetQueueControl.h"
#include "ORVThemes/ThemePropertyScrollWindow.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

namespace orvThemes {

class orvNetQueueControl : public ThemedWindowOf<orv::NetQueueControl, ThemePropertyScrollWindow>
{
public:
    orvNetQueueControl() = default;
    orvNetQueueControl(int context, orv::ControlsObjectFactory* factory, orv::NetManager* manager,
                       wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                       long style);

    void ApplyTheme() override { ApplyThemeLocal(); }
    // Background, font and scroll bars; no repaint of its own.
    void ApplyThemeLocal();

protected:
    // Rows may have grown with the new theme's font.
    void AfterThemesApplied() override;

private:
    wxDECLARE_DYNAMIC_CLASS(orvNetQueueControl);
};

} // namespace orvThemes
