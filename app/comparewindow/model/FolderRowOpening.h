// What opening a row of a folder comparison asks for: the compare mode of the new
// session and the path of each of its panes, from the row, the session's sides, the
// pane selections the load commands made and the extension lists. A file inside an
// archive side opens as its copy unpacked alone. A row on no loaded side, or an entry
// that cannot be unpacked, opens nothing and says why.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

struct directory_result_file_data;

// An entry chosen for a pane of the comparison to open: the side's parent folder (a
// folder row's own folder) and the name, empty for a folder row.
struct FolderOpenSelection
{
    enum : unsigned char
    {
        kFolderRow = 1,
        kArchiveSide = 2
    };
    wxString name;
    wxString folder;
    unsigned char flags = 0;
    int side = 0; // 1-3; 0 when nothing was chosen
};

struct FolderOpenContext
{
    int mode = 1; // the session's: 1, 2 or 7
    bool loaded[3] = {false, false, false};
    bool archiveSide[3] = {false, false, false};
    FolderOpenSelection selections[3]; // panes 1-3
    wxArrayString textExtensions;      // "*.txt|..." entries
    wxArrayString binaryExtensions;
    // "ForceLoadUndetectedFilesInSpecifiedMode": 1 detects every file's kind again.
    int forceDetect = 0;
    // The kind of a path (1 text, 2 binary, 4 folder, 5 archive; 0 unknown).
    std::function<unsigned char(const wxString& path)> detectKind;
    // Whether a file is an archive, which opens as a folder comparison.
    std::function<bool(const wxString& path)> isArchiveFile;
    // Unpacks the entry name of folder (a parent folder on archive side 1-3): true with
    // path set to the copy on disk, false with why set.
    std::function<bool(int side, const wxString& name, const wxString& folder, wxString& path,
                       wxString& why)>
        unpackEntry;
};

struct FolderOpenPlan
{
    int mode = 0; // 0: nothing to open
    wxString paths[3];
    wxString message; // why nothing opens, when the user is told
    wxString title;   // the message's title; empty: the product caption
};

FolderOpenPlan PlanRowOpening(const directory_result_file_data& row,
                              const FolderOpenContext& context);
// Whether the extension of path, as "*.ext", equals (ignoring case) the pattern of
// an entry, the part before its first "|".
bool MatchesExtensionList(const wxString& path, const wxArrayString& entries);
