// The content of one folder as the Places list shows it: subfolders (with "..")
// first, then files, each ordered by plain character codes, with the cells of every
// row. Reads the file system synchronously; no state.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PlaceListRow
{
    wxString name;
    bool isFolder = false; // also for ".."
    wxString date;         // empty for folders
    wxString type;         // "Folder", "File", or empty for ".."
    wxString size;         // empty for folders
    wxString fullPath;     // one space, then the path (readers trim it)
    wxString extension;    // the file's extension for its icon; empty for none
};

// Rows of folder, or nothing when it cannot be opened. filter: ";"-separated
// wildcard patterns, empty for all files. Names beginning with a dot (but "..")
// are never listed; "." never is.
std::optional<std::vector<PlaceListRow>> ListPlaceFolder(const wxString& folder,
                                                         const wxString& filter);

// Appends the names of folder's files (not folders, no dot names) that the filter
// selects, each once even when several patterns match it; false, collecting
// nothing, for an empty filter or the single pattern "*" or "*.*".
bool GetFiles(const wxString& folder, wxArrayString& names, const wxString& filter);

// Folders (".." among them, "." dropped) then files, each ascending by character
// code ("Zeta" before "alpha").
void Sorting(const wxArrayString& names, const wxString& folder, wxArrayString& sorted);

// "512 bytes" up to 1023 bytes, the 1024-based human-readable form above.
wxString PlaceSizeText(uint64_t size);
// The locale's medium date, a blank and the "%X" time; empty for an invalid time.
// User-interface thread (it keeps the days it formatted; the locale is taken as fixed
// for the run).
wxString GetFinderDateTimeString(const wxDateTime& when, const std::string& localeName = "");

// The FullPath cell's path with its leading blanks removed.
wxString RowPath(const wxString& cell);
