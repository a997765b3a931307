// One group of files found equal. Labels are what the window shows and may repeat
// (1000 and 1003 bytes both read "Size<0.97 KB>"); the number tells groups apart.
#pragma once

#include "duplicates/stDupFileData.h"

#include <wx/string.h>

#include <vector>

struct DuplicateGroup
{
    int number = 0; // 1, 2, ... in the order found
    wxString label;
    std::vector<stDupFileData> files; // the first found first
};
