/*
 * Fills in the two actions of each result row by looking up its state, and its paths where needed,
 * in the rule set. SetActions walks the tree, AssignRow builds the keys and GetActionsFromRules
 * asks the rules. SetUserAction marks a row with ZD_SYNCF_USER, which makes later walks pass over
 * it.
 */
#include "FolderSynchronization/SyncActions.h"

#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/SyncStates.h"
#include "folders/directory_result_file_data.h"

namespace {

// A folder row's key is its folder path without the final slash, name unused, and "/" stays as it
// is. A file row joins the two: "/a" and "x" give "/a/x".
wxString Key(const wchar_t* folder, const wchar_t* name, bool folderRow)
{
    wxString key(folder);
    if (folderRow) {
        if (key.EndsWith("/") && key.length() > 1)
            key.RemoveLast();
        return key;
    }
    if (!key.EndsWith("/"))
        key += "/";
    return key + name;
}

// Asked once per walk, so that a set without path rules spares building two keys for each row.
bool HasPathRules(const stRules* rules)
{
    for (const stRule* rule = rules->rules; rule; rule = rule->next)
        if (!rule->left_path.empty() || !rule->right_path.empty())
            return true;
    return false;
}

void AssignRow(directory_result_file_data& row, stRules* rules, bool folderRow, bool pathRules)
{
    if (row.sync_flags & ZD_SYNCF_USER)
        return;
    const uint8_t state = RowSyncState(row);
    int pathHit = 0;
    if (row.path[0] && row.path[1] && row.name && !pathRules) {
        // No path rule can hit: any key gives the state's last general rule.
        GetActionsFromRules(L"/", nullptr, state, rules, row.sync_action[0], row.sync_action[1],
                            &pathHit);
    } else if (row.path[0] && row.path[1] && row.name) {
        const wxString left = Key(row.path[0], row.name, folderRow);
        const wxString right = Key(row.path[1], row.name, folderRow);
        GetActionsFromRules(left.wc_str(), right.wc_str(), state, rules, row.sync_action[0],
                            row.sync_action[1], &pathHit);
    } else {
        // A row lacking a path or a name has no keys to match, so only its state is looked up.
        GetActionsFromRules(nullptr, nullptr, state, rules, row.sync_action[0], row.sync_action[1],
                            &pathHit);
    }
    // The actions now come from a path rule, so they no longer count as inherited defaults.
    if (pathHit)
        row.sync_flags &= static_cast<uint8_t>(~ZD_SYNCF_INHERITED);
}

void AssignBelow(directory_result_file_data* folder, stRules* rules, const RowShown& shown,
                 bool pathRules)
{
    for (directory_result_file_data* file = folder->files; file; file = file->next)
        if (shown(*file))
            AssignRow(*file, rules, false, pathRules);
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        // A folder that is not shown takes everything below it out of the walk, even rows that are
        // shown themselves.
        if (!shown(*sub))
            continue;
        AssignRow(*sub, rules, true, pathRules);
        AssignBelow(sub, rules, shown, pathRules);
    }
}

} // namespace

void SetActions(directory_result_file_data* folder, stRules* rules, const RowShown& shown)
{
    if (folder && rules)
        AssignBelow(folder, rules, shown, HasPathRules(rules));
}

bool RowIsShown(const directory_result_file_data& row)
{
    return (row.view_flags & ZD_VIEW_SHOWN) != 0;
}

uint8_t RowSyncState(const directory_result_file_data& row)
{
    const uint8_t state = GetSFState(row.disp_status[0], row.disp_status[1]);
    const uint64_t sameTime = ZdSideBit(ZD_ST_SAME_TIME, 0) | ZdSideBit(ZD_ST_SAME_TIME, 1);
    // Both sides must carry the same-time bit; with only one set, the pair remains state 3.
    if (state == 3 && !(row.status & ZdStatusBit(ZD_ST_FOLDER)) &&
        (row.status & sameTime) == sameTime)
        return 6;
    return state;
}

void GetActionsFromRules(const wchar_t* leftKey, const wchar_t* rightKey, uint8_t state,
                         stRules* rules, uint8_t& left, uint8_t& right, int* pathHit)
{
    // Set before the early return, so the caller's values are replaced even without rules or for
    // state 0.
    left = ZD_SYNC_NONE;
    right = ZD_SYNC_NONE;
    if (!rules || state == 0)
        return;
    const stRule* rule =
        CZD_RulesList::FindRule(rules, state, 0, 0, leftKey, rightKey, nullptr, 1, pathHit);
    if (rule) {
        left = rule->left_action;
        right = rule->right_action;
    }
}

void SetUserAction(directory_result_file_data& row, int side, uint8_t action)
{
    row.sync_action[side] = action;
    // Zero means that the action asks for no companion, and the other side keeps what it had.
    const uint8_t companion = TestStateAndAction(RowSyncState(row), action);
    if (companion)
        row.sync_action[1 - side] = companion;
    row.sync_flags |= ZD_SYNCF_USER;
}
