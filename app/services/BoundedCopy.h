// Bounded copies into fixed buffers (application-wide helpers). Refused with
// -1, *copied untouched, unless both buffers are given, size > 0, n > 0 and
// n < size; otherwise 0.
//
// mode nonzero (what every caller uses): copies up to n characters and never
// into the last cell, under the line-end stop rule of zdxZeroLine; writes no
// terminator (callers pass a zero-filled destination or terminate at n) and
// sets *copied to the characters copied.
// mode 0: copies up to and including the terminator, at most n characters;
// *copied is the index of the last character copied (the text's length when
// the terminator was reached, n - 1 when n characters were copied).
// copied may be null.
#pragma once

int ZD_strncpy_s(char* destination, int size, const char* source, int n, int mode, int* copied);
int ZD_wcsncpy_s(wchar_t* destination, int size, const wchar_t* source, int n, int mode,
                 int* copied);
