#include "aui/zdAutoHideColours.h"

#include "ORVThemes/wx/orvDockArt.h"

namespace zdAui {

AutoHideColours AutoHideColoursOf(wxAuiDockArt* art)
{
    const auto* themed = dynamic_cast<orvThemes::orvDockArt*>(art);
    if (themed && themed->IsThemed())
        return {themed->GetThemeColorAutoHideBarBackground1(),
                themed->GetThemeColorAutoHideBarBackground2(),
                themed->GetThemeColorAutoHideBarTabBorder(),
                themed->GetThemeColorAutoHideBarTabText()};
    return {wxColour(204, 204, 204), wxColour(168, 168, 168), wxColour(100, 100, 100, 200),
            wxColour(50, 50, 50)};
}

} // namespace zdAui
