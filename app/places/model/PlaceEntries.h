// Creating, renaming and deleting the entries the explorer and the Places list show.
// Links are removed as links, never followed; a new entry and a renamed one never
// replace an existing entry. User-interface thread; the file system is not locked
// against other programs, so each step is itself exclusive where it can be.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// The path for a new folder (or file) in folder: "New Folder", then "New Folder0" up
// to "New Folder100" while the candidate exists as a folder (a file); the last
// candidate tried is given, existing or not. Empty, name untouched, for an empty folder.
wxString CheckDuplicateDir(const wxString& folder, wxString& name);
wxString CheckDuplicateFile(const wxString& folder, wxString& name);

// A folder of mode 0755 without its missing parents; false when anything is there.
bool CreateNewFolder(const wxString& path);
// An empty file of mode 0666 created exclusively; false when anything is there.
bool CreateNewFile(const wxString& path);

enum class RenameOutcome
{
    kRenamed,
    kBadName, // empty, ".", "..", or holding "/" or a NUL: message says why
    kTaken,   // an entry of that name exists
    kFailed   // the file system refused: message says why
};
struct RenameResult
{
    RenameOutcome outcome;
    wxString message;
};
// Renames folder/oldName to folder/newName, never over an existing entry, also one
// that appears meanwhile; where the file system cannot promise that, it is refused.
RenameResult RenameEntry(const wxString& folder, const wxString& oldName, const wxString& newName);

// One entry to delete, as the explorer or the list knows it.
struct DeletionResult
{
    wxString path;
    bool removed = false; // nothing is left at path (also when it was gone already)
    wxString message;     // the report of a failure; empty when removed
};
// Deletes each path in order: a file or a link with unlink, a folder with everything
// in it (links inside removed as links). A path already gone counts as removed; the
// root and the home folder are refused.
std::vector<DeletionResult> DeleteEntries(const std::vector<wxString>& paths);
