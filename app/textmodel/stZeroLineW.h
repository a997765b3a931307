// The wide-character twin of the growable line, used by the in-place line
// editor, and its routines (application-wide helpers). The buffer holds
// capacity + 2 zero-filled characters (malloc family); the cursor is kept on
// the start. Copies follow the line-end stop rule of zdxZeroLine; routines
// answer 0 for success and -1 for refused arguments.
#pragma once

struct stZeroLineW
{
    wchar_t* m_cursor = nullptr;
    wchar_t* m_start = nullptr;
    int m_capacity = 0;
    int m_length = 0;
};

// Frees the buffer and gives a zero-filled one of capacity size (a negative
// size leaves the record without a buffer).
void InitZeroLineW(stZeroLineW* line, int size);
void ClearZeroLineW(stZeroLineW* line);
// Copies at most n characters (and at most capacity - 1) to the start; a record
// without a buffer gets one of capacity n + 2 first. n must stay below the
// capacity.
int ZD_wcsncpy_s(stZeroLineW* line, const wchar_t* text, int n);
// Appends at most n characters; the buffer does not grow, and characters that
// would bring the text to capacity characters are dropped.
int ZD_wcsncat_s(stZeroLineW* line, const wchar_t* text, int n);
