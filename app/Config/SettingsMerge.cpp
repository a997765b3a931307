/*
 * Carries the differences between two snapshots of a configuration over to another one. EntriesOf
 * flattens groups into full paths such as "/Settings/KeyMapMode"; ApplyChanges then writes only
 * what differs, leaving other values in the destination alone.
 */
#include "Config/SettingsMerge.h"

#include <wx/fileconf.h>

namespace zdSettingsMerge {

namespace {

void AddEntries(wxFileConfig& config, const wxString& group, Entries& entries)
{
    config.SetPath(group.empty() ? wxString("/") : group);
    wxString name;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(name, cookie); more;
         more = config.GetNextEntry(name, cookie))
        entries[group + "/" + name] = config.Read(name, wxString());
    // Names are gathered before descending, because the recursive call moves the path that the
    // enumeration works on.
    wxArrayString groups;
    for (bool more = config.GetFirstGroup(name, cookie); more;
         more = config.GetNextGroup(name, cookie))
        groups.Add(name);
    for (const wxString& child : groups)
        AddEntries(config, group + "/" + child, entries);
}

// The file's reader drops blanks at the end of a key: a key written with them replaces
// the one read without them.
void WriteEntry(wxFileConfig& onto, const wxString& path, const wxString& value)
{
    wxString trimmed = path;
    trimmed.Trim(true);
    if (trimmed != path)
        onto.DeleteEntry(trimmed, false);
    onto.Write(path, value);
}

} // namespace

Entries EntriesOf(wxFileConfig& config)
{
    // Collecting moves the current path, so it is put back for the caller.
    const wxString path = config.GetPath();
    Entries entries;
    AddEntries(config, wxString(), entries);
    config.SetPath(path);
    return entries;
}

void ApplyChanges(wxFileConfig& onto, const Entries& base, const Entries& now)
{
    for (const auto& entry : now) {
        const auto known = base.find(entry.first);
        // A value equal in base and now is skipped, even if onto holds a different one.
        if (known == base.end() || known->second != entry.second)
            WriteEntry(onto, entry.first, entry.second);
    }
    // Deleting the last entry of a group removes the group too.
    for (const auto& entry : base)
        if (!now.count(entry.first))
            onto.DeleteEntry(entry.first, true);
}

} // namespace zdSettingsMerge
