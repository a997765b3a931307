// Small cleaners of wide strings and paths (application-wide helpers).
#pragma once

#include <wx/string.h>

// Removes every double quote from the first size characters of buffer
// (characters after a terminator included), moving the others together and
// zero-filling the rest. False, buffer unchanged, when nothing but quotes is there.
bool RemoveQuotesW(wchar_t* buffer, int size);
// Replaces every character outside 0 to 9; false for a null or empty text.
bool ChangeAllNonDigit(wchar_t*& text, wchar_t replacement);
// Removes a trailing slash or backslash, and one more after it (at most two).
void RemoveBothSlashes(wxString& path);
// The index of the first character of text that occurs in set; -1 when none,
// or when either is null.
int ZDx_FindOneOf(const wchar_t* text, const wchar_t* set);
// Removes count characters at position; nothing happens for a range that does
// not lie inside the text.
void ZDx_DeleteStringPart(wxString& text, int position, int count);
