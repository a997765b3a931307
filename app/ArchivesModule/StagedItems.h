// The files and folders waiting in a repack's staging folder (laid out like the
// archive), and what becomes of them: the repack adds them to the new archive and
// they are removed only once the new archive has replaced the old one. A repack that
// fails keeps every one of them. Links in the staging folder are never followed: a
// link is an item of its own (which no archive entry is made from).
#pragma once

#include "ArchivesModule/ArchiveKind.h"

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
    unsigned mode = 0755; // permission bits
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
        // For a staged file's name, the place (0 first, refused entries counted) of the
        // archive's last entry of that name (NoteLastPlaces).
        std::map<wxString, int> lastPlace;
    };
    static Names NamesBelow(const wxString& folder);
    // Notes where in the archive at path (read as kind) the last entry of each staged
    // file's name lies; false with error when the archive cannot be read through.
    static bool NoteLastPlaces(Names& staged, const wxString& path, ArchiveKind kind,
                               wxString& error);
    // An old entry (at place in the archive) that a staged item of its name replaces:
    // the last entry of a staged file's name (the staged file takes its place, so links
    // to it that follow stay good; an unpack leaves that entry's data, so it is the one
    // the staged file stands for, and earlier entries of the name stay as stored), and
    // a file or link of a staged folder's name (a folder entry of a staged folder's
    // name stays, with its own header).
    static bool Replaces(const Names& staged, const wxString& name, bool folder, int place);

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
