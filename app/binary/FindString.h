// The bytes a binary find looks for, made from the text the user typed, and the
// reset of a binary find request. Application-wide helpers.
#pragma once

#include "binary/BinFindParams.h"

#include <optional>
#include <vector>
#include <wx/string.h>

// Replaces bytes with the pattern of text; false, with bytes empty, when none results.
// Hexadecimal (asText 0): digits pair up in order, the first giving the high half of
// a byte; every other character is skipped and a last digit without partner dropped,
// so "FF FE FD" and "FFFEFD" give the same three bytes.
// Text (asText nonzero): one byte per character (its low 8 bits); when the searched
// file is UTF-16 (fileIsUtf16 nonzero), UTF-16 little-endian units instead, a
// surrogate pair for a character outside the Basic Multilingual Plane.
bool ConvertFindStringToBytes(const wxString& text, std::vector<unsigned char>& bytes, int asText,
                              int fileIsUtf16);

// Without a source the request returns to the reset state. With one it is refreshed
// from the source for the active compare window, whose view state the caller passes
// (none without an active compare window: then nothing changes): the side becomes the
// low byte of the view state, found 0, the rest is copied from the source.
void ResetFindData(stBinFindParams& request, const stBinFindParams* source,
                   std::optional<int> activeViewState);

// 1 for 0 to 9, A to F and a to f, else 0.
int IsValidTcharToHex(wchar_t ch);

// The digit's value 0 to 15, -1 for any other character.
int TcharToHex(wchar_t ch);

// out = high * 16 + low and true when both are hexadecimal digits; else false and
// out is left alone.
bool TcharsToHex(wchar_t high, wchar_t low, unsigned char& out);
