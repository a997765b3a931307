// Measures text the way a drawing context in its current font would. Windows
// implement it over their drawing context; tests use a fixed width per character.
#pragma once

#include <wx/gdicmn.h>

class PathTextMeasurer
{
public:
    virtual ~PathTextMeasurer() = default;
    // The size of the first length characters of text; (0, 0) for length 0.
    virtual wxSize zdxGetTextExtent(const wchar_t* text, int length) const = 0;
};
