// A command state the rules give, applied to the update event of its menu item and
// tool; without one the item is left to the next handler.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <wx/event.h>

#include <optional>

inline void ApplyCommandState(wxUpdateUIEvent& event, const std::optional<zdxCommandState>& state)
{
    if (!state) {
        event.Skip();
        return;
    }
    event.Enable(state->enabled);
    if (state->checked)
        event.Check(*state->checked);
}
