/*
 * Both functions decode each command text of the map and read only its group: one collects
 * distinct names, the other files the texts under translated names.
 */
#include "menus/CommandGroups.h"

#include <wx/translation.h>

#include <set>

std::vector<wxString> CommandGroupNames(const zdxCommandMap& commands)
{
    std::set<wxString> groups;
    for (const auto& [name, text] : commands) {
        const wxString group = StringToCommandObject(text).Group;
        if (!group.empty() && group != kInternalUseOnlyGroup)
            groups.insert(group);
    }
    return {groups.begin(), groups.end()};
}

zdxCommandGroupTable CommandGroupTable(const zdxCommandMap& commands)
{
    zdxCommandGroupTable table;
    // Equal multimap keys keep insertion order, so walking the map by name leaves each group
    // sorted by id name.
    for (const auto& [name, text] : commands)
        table.emplace(wxGetTranslation(StringToCommandObject(text).Group), text);
    return table;
}
