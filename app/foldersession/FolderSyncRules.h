// The rule sets of one synchronisation session: its own copy of the program's list,
// the set in use (chosen by name), and the two flags that keep the copy in step with
// the program's list. User-interface thread only.
#pragma once

#include "FolderSynchronization/stRules.h"

#include <vector>
#include <wx/string.h>

class FolderSyncRules
{
public:
    explicit FolderSyncRules(RulesList& program) : m_program(program) {}
    ~FolderSyncRules();
    FolderSyncRules(const FolderSyncRules&) = delete;
    FolderSyncRules& operator=(const FolderSyncRules&) = delete;

    // A fresh copy of the program's sets, the set named name in use (else the first).
    void Load(const wxString& name);
    // False, nothing changed, when the session has no such set.
    bool Choose(const wxString& name);
    // The list was replaced in place (the rules dialog): the set named name in use,
    // else the first.
    void ListReplaced(const wxString& name);
    stRules* Current() const { return m_current; }
    const wxString& Name() const { return m_name; }
    std::vector<wxString> Names() const;
    RulesList& List() { return m_list; }

    // The program's sets merged into the session's (by GUID), or the other way.
    void TakeProgramSets();
    void GiveProgramSets();

    // The program's sets changed while the session compared: merged at the next
    // assignment of actions.
    void SetPending() { m_pending = true; }
    bool TakePending();
    // The set in use was changed elsewhere (its GUID matches): the scan must run again.
    void SetReSync(const wxString& guid);
    bool TakeReSync();

private:
    void Free();

    RulesList& m_program;
    RulesList m_list;
    stRules* m_current = nullptr;
    wxString m_name;
    bool m_pending = false;
    bool m_reSync = false;
};
