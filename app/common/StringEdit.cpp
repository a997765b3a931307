/*
 * Edits narrow and wide strings through one set of templates, which the public overloads merely
 * instantiate for each character type.
 */
#include "common/StringEdit.h"

#include <algorithm>

namespace orv {
namespace {

template <typename Str> int TrimLeft(Str& s)
{
    // The braces build a string of these two characters; parentheses would select the
    // count-and-character constructor instead.
    const size_t kept = s.find_first_not_of(Str{'\t', ' '});
    // With nothing but blanks no kept character is found, and the whole string goes.
    const size_t removed = kept == Str::npos ? s.size() : kept;
    s.erase(0, removed);
    return static_cast<int>(removed);
}

template <typename Str> int TrimRight(Str& s)
{
    const size_t last = s.find_last_not_of(Str{'\t', '\n', '\r', ' '});
    // For "ab \n" last is 1, so kept is 2 and removed is 2.
    const size_t kept = last == Str::npos ? 0 : last + 1;
    const size_t removed = s.size() - kept;
    s.erase(kept);
    return static_cast<int>(removed);
}

template <typename Str, typename Char> int Strip(Str& s, Char c)
{
    const size_t before = s.size();
    // remove only moves the kept characters forward; erase then cuts the leftover tail.
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
    return static_cast<int>(before - s.size());
}

template <typename Str, typename Char> int Replace(Str& s, Char from, Char to)
{
    int count = 0;
    // When from equals to, matches are still counted.
    for (Char& ch : s)
        if (ch == from) {
            ch = to;
            ++count;
        }
    return count;
}

} // namespace

int string_trimleft(std::string& s)
{
    return TrimLeft(s);
}
int string_trimleft(std::wstring& s)
{
    return TrimLeft(s);
}
int string_trimright(std::string& s)
{
    return TrimRight(s);
}
int string_trimright(std::wstring& s)
{
    return TrimRight(s);
}
int string_strip(std::string& s, char c)
{
    return Strip(s, c);
}
int string_strip(std::wstring& s, wchar_t c)
{
    return Strip(s, c);
}
int string_replace(std::string& s, char from, char to)
{
    return Replace(s, from, to);
}
int string_replace(std::wstring& s, wchar_t from, wchar_t to)
{
    return Replace(s, from, to);
}

} // namespace orv
