// A document window shown as a tab of the main window, with the theme's
// dockable-window background.
#pragma once

#include "ORVThemes/ThemePropertyAuiMDIChildFrame.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/aui/tabmdi.h>

namespace orvThemes {

class orvAuiMDIChildFrame : public ThemedWindowOf<wxAuiMDIChildFrame, ThemePropertyAuiMDIChildFrame>
{
public:
    // Keeps the toolkit's background until the next theme change.
    orvAuiMDIChildFrame() = default;
    orvAuiMDIChildFrame(int context, wxAuiMDIParentFrame* parent, int id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_FRAME_STYLE);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvAuiMDIChildFrame);
};

} // namespace orvThemes
