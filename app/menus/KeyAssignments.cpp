/*
 * Holds the key assignments in memory and marks each change on its record, leaving the file alone
 * until a save replays the marks. Records taken away stay in the list as kRemoved, because the
 * save needs their old keys to find the element. Added records sit in front of those read, and
 * searches by key run from the front.
 */
#include "menus/KeyAssignments.h"

#include "Generated/Commands.h"
#include "menus/KeyAssignmentsFile.h"
#include "menus/ShortcutKeys.h"

#include <algorithm>

namespace {

bool Live(const zdxKeyAssignment& record)
{
    return record.change != zdxKeyChange::kRemoved;
}

// The test for an empty column keeps an empty key from matching records that have no key in this
// key set.
bool HoldsKey(const zdxKeyAssignment& record, int keySet, const wxString& key)
{
    const wxString column = GetKeyString(record.keys, keySet);
    return Live(record) && !column.empty() && SameBoundKey(column, key);
}

} // namespace

void zdxKeyAssignments::Load(const wxString& path)
{
    m_records.clear();
    m_fromCatalogue = false;
    if (!ReadKeyAssignments(path, m_records))
        RestoreDefaults();
}

void zdxKeyAssignments::RestoreDefaults()
{
    m_records.clear();
    m_fromCatalogue = true;
    for (const Commands* command = GetCommandIdLookupTable(); command && command->Name; ++command) {
        const wxString keys(command->ShortcutKey);
        m_records.push_back({command->Label, command->Name, keys, command->Description,
                             command->Group, zdxKeyChange::kNone, keys});
    }
}

const zdxKeyAssignment* zdxKeyAssignments::Holder(int keySet, const wxString& key) const
{
    for (const zdxKeyAssignment& record : m_records)
        if (HoldsKey(record, keySet, key))
            return &record;
    return nullptr;
}

// Records marked removed count here too, so Add can still copy a label and group from one.
const zdxKeyAssignment* zdxKeyAssignments::FirstOf(const wxString& name) const
{
    for (const zdxKeyAssignment& record : m_records)
        if (record.name == name)
            return &record;
    return nullptr;
}

std::vector<wxString> zdxKeyAssignments::KeysOf(const wxString& name, int keySet) const
{
    std::vector<wxString> keys;
    // The reverse walk puts keys added since the reading, whose records sit in front, at the end
    // of the result.
    for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
        const wxString column = GetKeyString(record->keys, keySet);
        if (record->name == name && Live(*record) && !column.empty())
            keys.push_back(column);
    }
    return keys;
}

bool zdxKeyAssignments::Add(const wxString& name, int keySet, const wxString& key)
{
    const zdxKeyAssignment* command = FirstOf(name);
    // Comes back empty for an empty key or a key set outside 0 to 4, which is how Add refuses
    // both.
    const wxString keys = PrepareCustomShortcut(keySet, wxString(), key);
    if (!command || keys.empty())
        return false;
    // The file keys stay empty because no element of the file stands for this record yet. The
    // texts are copied out before the insertion, which invalidates the command pointer and any
    // other pointer into the records.
    zdxKeyAssignment added{command->label, command->name,        keys,      command->description,
                           command->group, zdxKeyChange::kAdded, wxString()};
    m_records.insert(m_records.begin(), std::move(added));
    return true;
}

bool zdxKeyAssignments::Remove(const wxString& name, int keySet, const wxString& key)
{
    const auto found = std::find_if(m_records.begin(), m_records.end(), [&](const auto& record) {
        return record.name == name && HoldsKey(record, keySet, key);
    });
    if (found == m_records.end())
        return false;
    // An added record has no element in the file, so nothing has to be remembered for the save.
    if (found->change == zdxKeyChange::kAdded) {
        m_records.erase(found);
        return true;
    }
    // Taking key set 0 from "Ctrl+A::::" leaves "::::". With another live record of the command,
    // this one is marked removed; without one it stays as updated with "::::", so the element and
    // its label remain in the file.
    const wxString rest = PrepareCustomShortcut(keySet, found->keys, wxString());
    const bool another = std::any_of(m_records.begin(), m_records.end(), [&](const auto& record) {
        return &record != &*found && record.name == name && Live(record);
    });
    // A record that still holds keys of other key sets keeps them.
    if (another && rest.find_first_not_of(wxS(':')) == wxString::npos) {
        found->change = zdxKeyChange::kRemoved;
        return true;
    }
    found->keys = rest;
    found->change = zdxKeyChange::kUpdated;
    return true;
}
