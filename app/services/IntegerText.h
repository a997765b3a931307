// The text of an integer (application-wide helpers): lower-case hexadecimal
// without prefix for radix 16 (the 32 bits read as unsigned, so -1 gives
// "ffffffff"), signed decimal for every other radix, 8 and 2 included.
#pragma once

#include <cstdint>
#include <wx/string.h>

void orv_itot_S(int value, wxString& out, int radix);
// The same text and a terminator, at most capacity - 1 characters; nothing is
// written to a null buffer or one without room.
void orv_itot_s(int value, wchar_t* buffer, int capacity, int radix);

// Writes the decimal digits of value backwards so that the last ends just before end
// (at most 20 characters) and returns where the first is: the hot paths that print
// many numbers go without a printf.
wchar_t* DecimalDigitsBefore(wchar_t* end, uint64_t value);
