#include "ORVThemes/wx/manager/ThemeChangedEvent.h"

#include <wx/window.h>

namespace orvThemes {

wxDEFINE_EVENT(THEME_CHANGED, wxCommandEvent);

void PostThemeChanged(wxWindow* owner)
{
    if (owner)
        owner->GetEventHandler()->QueueEvent(new wxCommandEvent(THEME_CHANGED, 0));
}

} // namespace orvThemes
