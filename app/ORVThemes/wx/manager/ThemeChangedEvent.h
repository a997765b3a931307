// The command event a theme item editor queues to the theme manager window after
// each edit (id 0, no payload).
#pragma once

#include <wx/event.h>

namespace orvThemes {

wxDECLARE_EVENT(THEME_CHANGED, wxCommandEvent);

// Queues THEME_CHANGED to owner; it is handled later from the event loop.
void PostThemeChanged(wxWindow* owner);

} // namespace orvThemes
