// What opening a row of a folder comparison starts: a folder comparison of a folder
// row's folders, a text comparison of a text pair (three-way when all three sides
// have the file), a binary comparison of any other pair. The sides that lack the
// entry are left out; a row on fewer than two sides opens nothing.
#pragma once

#include <wx/string.h>

struct directory_result_file_data;

struct FolderPairOpening
{
    int mode = 0; // compare mode of the new session, 0: nothing to open
    wxString paths[3];
};

#include <vector>

// The row's entry on each side that has it, in side order (a folder with its "/").
std::vector<wxString> RowEntryPaths(const directory_result_file_data& row, bool threeWay);
FolderPairOpening PlanPairOpening(const directory_result_file_data& row, bool threeWay);
