// One header or footer line of a report, laid out from its left, centre and right
// texts. Application-wide helper; the report code fills the record.
#pragma once

#include <cstdint>
#include <wx/string.h>

struct stHeaderFooter
{
    wxString left;
    wxString centre;
    wxString right;
    int32_t filled = 0; // 1 once the report code has filled the record
};

// A line of exactly width characters: the left text from column 0, the centre text
// starting at (width - its length) / 2, the right text ending at the last column.
// Where parts overlap, right wins over centre and centre over left; a part hands
// out its characters in order only where it is shown, and the left text shows only
// within its own length, so an overlapped left text loses its end. A centre that would start at
// column 0 or before, and a right text of width characters or more, are left out. Empty for no
// record.
wxString GetAlignedString(int width, const stHeaderFooter* parts);
