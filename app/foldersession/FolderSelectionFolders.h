// The folders the selected rows of a folder comparison stand for, to search them for
// duplicates.
#pragma once

#include <wx/string.h>

#include <vector>

struct directory_result_file_data;

// A root row gives the loaded sides' folders (roots, empty when a side is not loaded),
// a folder row its folder on each side that has it, a file row nothing; each path
// less one trailing "/", the last collected first.
std::vector<wxString> SelectedRowFolders(const std::vector<directory_result_file_data*>& rows,
                                         const std::vector<wxString>& roots, bool threeWay);
