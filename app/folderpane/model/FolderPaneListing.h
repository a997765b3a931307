// The plain listing of a folder side before it is compared: every entry below the
// folder, at each level the folders (each followed by what it holds) before the files,
// in the order the system hands them, hidden ones too. Links are followed; a link to a
// folder already on the way down gets its row but is not entered, so a cycle ends
// where find -L stops, and a dangling link is left out. A folder's size is the total
// of the files below it, summed in the same walk. Rows keep their names' bytes.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>
#include <wx/string.h>

struct FolderPaneRow
{
    wxString name;    // the shown name (the listed folder's row: its path)
    std::string path; // the entry's bytes as the system takes them
    int parent = -1;  // the row of the folder holding it; -1 for the listed folder
    bool folder = false;
    bool loop = false; // a folder already on the way down: not entered, no size
    uint64_t size = 0; // a file's size; a folder's total of the files below it
    bool hasTime = false;
    time_t modified = 0;
};

// The listed folder first (row 0), then everything below it; empty when folder is
// empty or cannot be read as a folder at all.
std::vector<FolderPaneRow> ListFolderPane(const std::string& folder);
