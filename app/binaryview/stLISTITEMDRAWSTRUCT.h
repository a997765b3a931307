// The draw record of one binary row, filled by the hex view and read by the
// row painter.
#pragma once

#include <wx/dc.h>
#include <wx/gdicmn.h>

struct stLISTITEMDRAWSTRUCT
{
    int row = 0;
    wxRect rcRow;
    wxRect rcOffset;
    wxRect rcHex;
    wxRect rcChars;
    int selected = 0;
    wxDC* dc = nullptr;
};
