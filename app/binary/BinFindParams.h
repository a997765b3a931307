// A binary find request and its last match: kept by the binary compare controller,
// filled by the binary find dialog. A fresh record is the reset state.
//
// Field names of the binary compare's own description; the services' description
// calls them: side = kind byte, kind = type byte, matchCase = case byte,
// foundRow = row, foundFirst = found position, foundLast = end position.
#pragma once

#include <cstdint>
#include <wx/string.h>

struct stBinFindParams
{
    uint8_t side = 0;      // the pane searched, 1 or 2; 0 none
    uint8_t kind = 0;      // 1 the pattern is text, otherwise hexadecimal byte pairs
    uint8_t matchCase = 0; // text only: 1 letters must match in case
    uint8_t direction = 1; // 1 towards the end of the file, 0 towards the start
    wxString pattern;      // as the user typed it
    uint64_t foundRow = 0; // row of 16 bytes where the search starts, then of the match
    int found = 0;         // 1 after a successful search
    uint64_t foundFirst = 0;
    uint64_t foundLast = 0;
};
