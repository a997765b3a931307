/*
 * Builds the list in one pass over the catalogue, pairing each row with a sort text, then sorts
 * and drops the texts. The assignments decide only which rows are bold; the set of rows and their
 * order come from the catalogue.
 */
#include "menus/KeyMappingRows.h"

#include "Generated/Commands.h"
#include "menus/KeyAssignments.h"
#include "menus/ShortcutKeys.h"

#include <algorithm>
#include <set>

namespace {

const wxString kInternalGroup = wxS("InternalUseOnly");

} // namespace

bool ShowsKey(const zdxKeyAssignments& assignments, const wxString& name, int keySet)
{
    const Commands* command = FindCommandByName(name);
    const wxString custom = command ? GetKeyString(command->CustomShortcut, keySet) : wxString();
    // "NONE" decides before the assigned keys are looked at. Any other custom text counts as a key
    // even if the assignments hold none.
    if (custom == wxS("NONE"))
        return false;
    return !custom.empty() || !assignments.KeysOf(name, keySet).empty();
}

std::vector<zdxKeyMappingRow> KeyMappingRows(const zdxKeyAssignments& assignments, int keySet)
{
    struct Sorted
    {
        wxString order; // label, key, custom key and group joined by "|"
        zdxKeyMappingRow row;
    };
    std::vector<Sorted> sorted;
    std::set<wxString> seen;
    for (const Commands* command = GetCommandIdLookupTable(); command && command->Name; ++command) {
        const wxString label = NormalizeLabel(command->Label);
        // The name is recorded last, so a record skipped for its label or group does not block a
        // later one of the same name.
        if (label.empty() || command->Group == kInternalGroup || !seen.insert(command->Name).second)
            continue;
        // Uses the catalogue's keys, not the assigned ones, so a row keeps its place when the user
        // changes keys. The bar takes part in the comparison: "Copy File|" sorts before "Copy|"
        // because a blank is below "|".
        const wxString order = label + wxS('|') + GetKeyString(command->ShortcutKey, keySet) +
                               wxS('|') + GetKeyString(command->CustomShortcut, keySet) + wxS('|') +
                               command->Group;
        sorted.push_back(
            {order,
             {command->Name, label, command->Group, ShowsKey(assignments, command->Name, keySet)}});
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const Sorted& a, const Sorted& b) { return a.order.compare(b.order) < 0; });
    std::vector<zdxKeyMappingRow> rows;
    for (Sorted& entry : sorted)
        rows.push_back(std::move(entry.row));
    return rows;
}
