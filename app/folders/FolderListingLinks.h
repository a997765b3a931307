// Building a scanned listing: new entries, and linking one folder's entries into its
// two lists in name order, sorted once (code-point order, case-sensitive).
#pragma once

#include "folders/directory_file_data.h"

#include <string>
#include <vector>

// A zeroed entry owning a copy of name, or null when memory is exhausted.
directory_file_data* NewListingEntry(const std::wstring& name, directory_file_data* owner);

// Sorts both vectors by name and links them as folder's files and folders lists
// (after what the lists held, which must be empty).
void LinkSorted(directory_file_data* folder, std::vector<directory_file_data*>& files,
                std::vector<directory_file_data*>& folders);
