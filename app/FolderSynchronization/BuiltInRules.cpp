/*
 * Rebuilds the built-in rule sets, kinds 1 to 5, from a constant table. ResetRulesToDefault picks
 * one kind or all, and ResetDefaultRules clears the old set of that kind and appends a new one
 * with one general rule per state. Names and descriptions are translated at the reset, so the new
 * set takes the language in use at that moment.
 */
#include "FolderSynchronization/CZD_RulesList.h"

#include <wx/intl.h>

namespace {

struct BuiltInSet
{
    const char* name;
    const char* description;
    unsigned char actions[7][2]; // left / right for states 1 to 7
};

// The order is fixed: kind k is found at index k - 1.
const BuiltInSet kBuiltInSets[5] = {
    {"Update Left To Right",
     "Copies all newer files, STCD files and orphan files and folders from the Left Folder to the "
     "Right Folder. Deletes all Orphan files and folders in the Right Folder.",
     {{1, 3}, {4, 4}, {4, 4}, {1, 4}, {4, 3}, {1, 3}, {4, 4}}},
    {"Update Right To Left",
     "Copies all newer files, STCD files and orphan files and folders from the Right Folder to the "
     "Left Folder. Deletes all Orphan files and folders in the Left Folder.",
     {{4, 4}, {3, 2}, {4, 4}, {3, 4}, {4, 2}, {3, 2}, {4, 4}}},
    {"Bidirectional update",
     "Copies newer files between each folder replacing older files. Copies orphan files and "
     "folders between both folders. STCD files are left alone.",
     {{1, 3}, {3, 2}, {4, 4}, {1, 4}, {4, 2}, {4, 4}, {4, 4}}},
    {"Newer Left To Right",
     "Copies newer files and folders from the Left folder to the Right folder.",
     {{1, 3}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}},
    {"Newer Right To Left",
     "Copies newer files and folders from the Right folder to the Left folder.",
     {{4, 4}, {3, 2}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}},
};

} // namespace

void CZD_RulesList::ResetDefaultRules(RulesList& list, unsigned char kind)
{
    // Guards the table index below; another kind leaves the list untouched.
    if (kind < 1 || kind > 5)
        return;
    wxString guid;
    // The identifier received here is given to the new set, so the set keeps it across a reset; a
    // new one is made only when none came back.
    ClearRulesList(list, nullptr, kind, &guid);
    const BuiltInSet& set = kBuiltInSets[kind - 1];
    stRules* rules = new stRules;
    rules->kind = kind;
    if (guid.empty())
        SetRulesGUID(rules);
    else
        rules->guid = guid;
    rules->name = wxGetTranslation(set.name);
    rules->description = wxGetTranslation(set.description);
    stRule* last = nullptr;
    // Kind 3 with state 2 reads kBuiltInSets[2].actions[1], which is 3 for the left and 2 for the
    // right.
    for (unsigned char state = 1; state <= 7; ++state)
        AddDefaultRule(rules, last, ZD_RULE_GENERAL, state, set.actions[state - 1][0],
                       set.actions[state - 1][1]);
    list.AddTail(rules);
}

void CZD_RulesList::ResetRulesToDefault(RulesList& list, unsigned char kind)
{
    if (kind == 0)
        for (unsigned char each = 1; each <= 5; ++each)
            ResetDefaultRules(list, each);
    else
        ResetDefaultRules(list, kind);
}
