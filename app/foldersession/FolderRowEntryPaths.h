// The paths a row of a folder comparison stands for on each side that has its entry.
#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

struct directory_result_file_data;

// The row's entry on side s (0 to 2), a folder with its "/"; nullopt when the side
// lacks it.
std::optional<wxString> RowEntryPath(const directory_result_file_data& row, int s);
// The row's entry on each side that has it, in side order (a folder with its "/").
std::vector<wxString> RowEntryPaths(const directory_result_file_data& row, bool threeWay);
