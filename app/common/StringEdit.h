// Trimming, removing and replacing single characters in growable strings, in place.
// Each returns how many characters it removed or replaced.
#pragma once

#include <string>

namespace orv {

// Removes leading TABs and spaces only (a leading CR or LF stays).
int string_trimleft(std::string& s);
int string_trimleft(std::wstring& s);

// Removes trailing TABs, LFs, CRs and spaces; other control characters stay.
int string_trimright(std::string& s);
int string_trimright(std::wstring& s);

// Removes every c; the rest keeps its order.
int string_strip(std::string& s, char c);
int string_strip(std::wstring& s, wchar_t c);

// Replaces every from by to; the length does not change.
int string_replace(std::string& s, char from, char to);
int string_replace(std::wstring& s, wchar_t from, wchar_t to);

} // namespace orv
