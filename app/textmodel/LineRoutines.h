// Routines the text panes, the in-place line editor, printing and the edit
// operations share (application-wide helpers): tab stops, the visible form of a
// displayed line, the sides a row's difference letter marks, and the text of a
// line-table item. The CR-only test of a line's flags is IsCROnly in LineTableItem.h.
#pragma once

#include "textmodel/LineTableItem.h"

// Columns from the 0-based column to the next tab stop, 1 to tabSize; tabSize for
// a column of 0 or less. A tab size of 0 or less (a settings file may hold one)
// gives 1, so a tab always takes the one cell its mark is written in.
int GetTabSpacesCount(int tabSize, int column);

// Appends the visible form of one source character of a line to buffer (size
// cells; writes stop at the end, the column still advances). NUL and space show
// as U+00A4 and U+00B7, a tab as U+00BB and spaces up to the next tab stop, when
// showMarks is set; otherwise as spaces. CR and LF write nothing but take a
// column. extra counts the cells a tab adds beyond its own. Nothing happens
// without a buffer.
void AddSymbolForSelectionW(wchar_t* buffer, int size, wchar_t character, int& index, int& column,
                            int& extra, int showMarks, int tabSize);

// Stores character at index and answers index + 1, when the index lies inside the
// buffer and, with fromColumn and windowWidth both above 0, column >= fromColumn
// (the columns scrolled off to the left are skipped). Otherwise answers index.
// full becomes 1 once the answer reaches size.
int AddCharToStr(wchar_t* buffer, int index, int column, wchar_t character, int fromColumn,
                 int windowWidth, int size, int& full);

// The sides a row's difference letter marks and the letters the two sides show:
// 'c' both ('c', 'c'); 'd' or 'e' the first ('d', 'e'); 'a' or 'b' the second
// ('b', 'a'); any other neither, letters left alone. The letters are written only
// when both pointers are given.
void GetDiffOnSymb(signed char letter, int& first, int& second, unsigned char* letter1,
                   unsigned char* letter2);

// The text of an item: its own text with ownText or its own-text flag, otherwise
// its edited text when it is edited and has one. *length and *edited (when given)
// receive the text's length and whether the item is edited. With copy the answer
// is a new[] buffer of length + 2 zero-filled bytes holding the text, which the
// caller frees (null for a null text); without copy the item's own pointer. A text
// too long for an int length answers null with length 0.
char* GetERLineFromItem(const LineTableItem* item, int ownText, int* length, int* edited, int copy);
