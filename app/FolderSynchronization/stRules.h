// The records of synchronisation rule sets. A set holds one general rule per state
// (1 to 7) and may hold path rules for single pairs; an absent path or description
// is an empty string (the rules file stores both alike, as length 0).
#pragma once

#include "services/zdxList.h"

#include <cstdint>
#include <wx/string.h>

// stRule::flags
enum : uint8_t
{
    ZD_RULE_GENERAL = 1 // the rule of every pair in its state; clear: a path rule
};

// stRules::flags
enum : uint8_t
{
    ZD_RULES_NEW = 1,     // made in the rules dialog, not applied yet (also a merge's mark)
    ZD_RULES_UPDATED = 2, // a merge's transient mark
    ZD_RULES_DELETED = 4  // removed elsewhere, waits to be dropped
};

struct stRule
{
    uint8_t flags = 0;
    uint8_t state = 0;
    uint8_t left_action = 0;
    uint8_t right_action = 0;
    wxString left_path;
    wxString right_path;
    stRule* next = nullptr; // owned through the set's chain (CZD_RulesList::ClearRules)
};

struct stRules
{
    wxString name;
    wxString description;
    uint8_t kind = 0; // 0 a user set, 1 to 5 a built-in set
    wxString guid;    // run-time identity, never stored
    uint8_t flags = 0;
    stRule* rules = nullptr; // owned chain
};

// The list's elements are owned by the list's user: CZD_RulesList frees them.
typedef zdxList<stRules*, stRules* const&> RulesList;
