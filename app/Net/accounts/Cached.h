// Secrets kept in memory for the rest of the run, by account id: what the user typed
// for an account that does not store its password, and key passphrases. Never
// written anywhere. Any thread; each call holds the cache's own lock throughout.
#pragma once

#include <wx/string.h>

#include <map>
#include <mutex>

namespace orv {

class Cached
{
public:
    enum Operation
    {
        OperationSet = 0,
        OperationGet = 1,
        OperationRemove = 2, // every entry when the id is empty
        OperationClear = 3
    };

    ~Cached() { Clear(); }

    void Set(const wxString& id, const wxString& secret);
    // Empty when none is kept.
    wxString Get(const wxString& id) const;
    void Clear();
    // The common worker of the operations; Get reads into secret. Other operations do
    // nothing.
    void UpdateMap(const wxString& id, wxString& secret, int operation);

private:
    void Erase(std::map<wxString, wxString>::iterator entry);

    mutable std::recursive_mutex m_mutex;
    std::map<wxString, wxString> m_entries;
};

} // namespace orv
