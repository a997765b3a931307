// The Key Mapping page's working copy of the key assignments: one record per element
// of the commands file (a command with two keys in a key set has two), changed by
// Assign, Remove and Defaults and written back by SaveKeyAssignments. Commands are
// named by their id names, never by their shown labels. User-interface thread.
#pragma once

#include "menus/KeyAssignment.h"

#include <vector>

class zdxKeyAssignments
{
public:
    // The elements of the commands file at path in document order. When the file
    // cannot be read, the catalogue's keys, as Defaults gives them, so that a save
    // writes a whole file.
    void Load(const wxString& path);
    // Every catalogue command with its default keys; the next save writes a whole new
    // file, and until then the file is left as it is.
    void RestoreDefaults();

    const std::vector<zdxKeyAssignment>& Records() const { return m_records; }
    // True when the records stand for the catalogue rather than the file.
    bool FromCatalogue() const { return m_fromCatalogue; }

    // The first record not removed whose key in keySet is key, compared as the toolkit
    // binds keys; null when no command holds it.
    const zdxKeyAssignment* Holder(int keySet, const wxString& key) const;
    // The command's first record; null when it has none.
    const zdxKeyAssignment* FirstOf(const wxString& name) const;
    // The command's keys in keySet, the last record's first.
    std::vector<wxString> KeysOf(const wxString& name, int keySet) const;

    // Gives the command the key in keySet, as a new record in front; false when the
    // command has no record.
    bool Add(const wxString& name, int keySet, const wxString& key);
    // Takes the key in keySet from the command's first record holding it: a record
    // added since the reading goes, a record holding nothing else is removed when the
    // command has another, and otherwise only that column is emptied. False when the
    // command does not hold the key.
    bool Remove(const wxString& name, int keySet, const wxString& key);

private:
    std::vector<zdxKeyAssignment> m_records;
    bool m_fromCatalogue = false;
};
