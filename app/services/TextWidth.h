// Pixel widths of characters and strings in a drawing context's font
// (application-wide helpers). The drawing context is reached through its
// measurer, so the arithmetic runs without a display; null stands for "no
// drawing context".
#pragma once

#include "services/PathTextMeasurer.h"

#include <wx/gdicmn.h>

// The size of one character; a width of 0 reads as 7, and without a measurer
// the size is 7 x 7 (a guess that keeps layouts moving before a font exists).
wxSize ZDGetTextExtent(const PathTextMeasurer* dc, wchar_t character);
// The same for the printing context.
wxSize ZDGetTextExtent_Print(const PathTextMeasurer* dc, wchar_t character);

// The width of the whole text up to its terminator; length only has to be
// positive. 0 without a measurer or text, for length <= 0 and for a negative width.
int GetStringWidthW(const PathTextMeasurer* dc, const wchar_t* text, int length);
