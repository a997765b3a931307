// The rules of the central update handler: one table from command id to the state
// of its menu item and tool, computed from the update context. Ids without a rule
// are left to the toolkit.
#pragma once

#include "mainframe/zdxUpdateContext.h"

#include <optional>

struct zdxCommandState
{
    bool enabled = false;
    std::optional<bool> checked; // unset: leave the check mark alone
};

// The state of id, or nothing when no rule covers it.
std::optional<zdxCommandState> GetCommandState(int id, const zdxUpdateContext& context);
