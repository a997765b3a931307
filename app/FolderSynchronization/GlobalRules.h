// The application's own list of rule sets: read from the rules file at start-up,
// written back at exit when they changed. A rules file that exists but cannot be read whole, or
// holds a damaged set, is never written over in that run: the run works on what was read (or on the
// built-in sets) and the user is told once.
#pragma once

#include "FolderSynchronization/CZD_RulesList.h"

#include <string>

class GlobalRules
{
public:
    GlobalRules() = default;
    ~GlobalRules();
    GlobalRules(const GlobalRules&) = delete;
    GlobalRules& operator=(const GlobalRules&) = delete;

    // path empty: the per-user rules file.
    void Load(const wxString& path = wxString());
    // False when the file was to be written and could not be (the user has been told).
    // Sets as they were read or last written are not written again.
    bool Save();

    RulesList& List() { return m_list; }
    bool FileKept() const { return m_keepFile; }
    const wxString& Path() const { return m_path; }

private:
    void Tell(const wxString& why) const;

    RulesList m_list;
    wxString m_path;
    bool m_keepFile = false;
    std::string m_written; // the file's bytes of the sets as read or last written
};

// The program's one list: read at start-up (step 8), written at exit. User-interface
// thread only.
GlobalRules& ApplicationRules();
