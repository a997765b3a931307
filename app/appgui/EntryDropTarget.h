// Drop targets on windows that are text entries (path boxes).
#pragma once

#include <wx/dnd.h>
#include <wx/window.h>

// Gives the entry window target, which then has a drop to itself: the entry's own
// handler would insert a dropped text where it fell as well.
void SetEntryDropTarget(wxWindow& entry, wxDropTarget* target);
