// The files and folders waiting in a repack's staging folder (laid out like the
// archive), and what becomes of them: the repack adds them to the new archive and
// they are removed only once the new archive has replaced the old one. A repack that
// fails keeps every one of them. Links in the staging folder are never followed: a
// link is an item of its own (which no archive entry is made from).
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

struct StagedItem
{
    wxString name; // in its folder
    wxString path; // the full path
    bool folder = false;
    std::int64_t mtime = 0;
};

class StagedItems
{
public:
    // The items of one folder in the order the folder lists them; false when it
    // cannot be listed.
    static bool List(const wxString& folder, std::vector<StagedItem>& items);
    // The names, relative to folder and "/"-separated, of every file (with its path)
    // and folder below it.
    struct Names
    {
        std::map<wxString, wxString> files;
        std::set<wxString> folders;
    };
    static Names NamesBelow(const wxString& folder);
    // An old entry that a staged item of its name replaces, so that no name is there
    // twice: any entry of a staged file's name (the staged file takes the entry's place
    // in the archive, so links to it that follow stay good), and a file or link of a
    // staged folder's (a folder entry of a staged folder's name stays, with its own
    // header).
    static bool Replaces(const Names& staged, const wxString& name, bool folder);

    // A file or folder that went into the new archive.
    void Added(const wxString& path, bool folder);
    bool WasAdded(const wxString& path) const { return m_added.count(path) > 0; }
    // Deletes the added files, then removes the added folders that are empty by then.
    void RemoveAdded();

private:
    std::vector<wxString> m_files;
    std::vector<wxString> m_folders;
    std::set<wxString> m_added;
};
