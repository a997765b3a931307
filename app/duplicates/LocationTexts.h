// What the locations list shows of a found file, and the order its column clicks sort
// the rows in.
#pragma once

#include "duplicates/stDupFileData.h"

#include <wx/string.h>

#include <cstdint>

// "7 bytes" up to 10 bytes, then "1.50 KB" up to 1024 KB, else "2.00 MB"; two
// decimals cut, never rounded.
wxString LocationSizeText(std::uint64_t bytes);

// The locations list's columns.
enum FDLocationColumn
{
    kFDPath,
    kFDSize,
    kFDCreated,
    kFDModified,
    kFDAttributes,
    kFDVersion,
    kFDColumnCount
};

// Whether a comes before b when sorting by column: paths without regard to case,
// sizes and modes as numbers, versions part by part as numbers ("1.10" after "1.9").
bool SortDuplicateLocations(const stDupFileData& a, const stDupFileData& b, int column,
                            bool ascending);
