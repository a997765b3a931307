// Prints one row of one side of a binary session on a page: the offset, the
// side label ("[ 1 ]" or "[ 2 ]" with "*" when the row differs) and the
// hexadecimal and character columns drawn character by character at a fixed
// advance, each byte in the match or difference colours. In fast mode the two
// files' bytes are compared here; the current difference is not shown.
// (Elsewhere called CZDUniDraw::DrawItemBM_Print.)
#pragma once

#include "binaryview/stLISTITEMDRAWSTRUCT.h"

#include <wx/string.h>

class zdxBinaryCtrl;
class zdxBinaryPaneController;

// Where the pieces of a printed row start, in the page's units.
struct BinaryPrintLayout
{
    int offsetX = 0;
    int labelX = 0;
    int hexX = 0;  // the first hexadecimal character
    int charX = 0; // the first character of the character column
    int advance = 0;
    wxString offset;
    wxString label;
    wxString hex; // padded to 48 characters when shorter
    wxString chars;
};

class CBinaryPrintRow
{
public:
    explicit CBinaryPrintRow(zdxBinaryPaneController& controller) : m_controller(controller) {}

    // False, printing nothing, for a row past the end of the view's side.
    bool DrawItemBM_Print(stLISTITEMDRAWSTRUCT& record, zdxBinaryCtrl& view);
    // The positions and texts of the row; false as for DrawItemBM_Print.
    bool Layout(stLISTITEMDRAWSTRUCT& record, zdxBinaryCtrl& view, BinaryPrintLayout& out);

private:
    // The state of character i of the hexadecimal (hex) or character column.
    bool Differs(std::uint64_t row, int side, int i, bool hex);

    zdxBinaryPaneController& m_controller;
};
