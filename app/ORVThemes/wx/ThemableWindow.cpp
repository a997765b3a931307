#include "ORVThemes/wx/ThemableWindow.h"

#include <wx/window.h>

namespace orvThemes {

void ThemableWindow::RefreshAfterTheme()
{
    if (auto* window = dynamic_cast<wxWindow*>(this))
        window->Refresh(false);
}

} // namespace orvThemes
