/*
 * Classes separator characters and grows a range outwards from a clicked column, with the line end
 * kept out by LineEndStart.
 */
#include "textview/model/WordBounds.h"

#include "textview/model/LineLayout.h"

#include <algorithm>

namespace textview {

bool IsWordSeparator(wchar_t c)
{
    static const std::wstring kSeparators = L"\t \"'!#$%&()*+,-./:;<>?@[\\]^{|}~\r\n";
    return kSeparators.find(c) != std::wstring::npos;
}

std::pair<int, int> WordAround(const std::wstring& line, int at)
{
    const int end = static_cast<int>(LineEndStart(line));
    if (end == 0)
        return {0, 0};
    // Done after the empty-line return, since clamp needs its low bound not above its high one. In
    // "ab cd" a click at 9 becomes 4 and gives {3, 5}.
    at = std::clamp(at, 0, end - 1);
    if (IsWordSeparator(line[static_cast<size_t>(at)]))
        return {at, at};
    int first = at;
    while (first > 0 && !IsWordSeparator(line[static_cast<size_t>(first) - 1]))
        --first;
    int last = at + 1;
    while (last < end && !IsWordSeparator(line[static_cast<size_t>(last)]))
        ++last;
    return {first, last};
}

std::pair<int, int> WholeLine(const std::wstring& line)
{
    return {0, static_cast<int>(LineEndStart(line))};
}

} // namespace textview
