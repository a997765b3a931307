// The text typed into the Go to line and column box: the first run of decimal digits
// is the line, the second the column; anything else separates them.
#pragma once

#include <wx/string.h>

struct stLineCol
{
    int line = -1;   // -1: no line number, or one too large to be a line
    int column = -1; // -1: none given, or too large
};

stLineCol ParseLineCol(const wxString& text);
