#include "textmodel/stZeroLineW.h"

#include "services/LineEndRule.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

void ClearZeroLineW(stZeroLineW* line)
{
    if (!line)
        return;
    std::free(line->m_start);
    *line = stZeroLineW();
}

void InitZeroLineW(stZeroLineW* line, int size)
{
    ClearZeroLineW(line);
    if (!line || size < 0 || size > INT_MAX - 2)
        return;
    auto* buffer =
        static_cast<wchar_t*>(std::calloc(static_cast<std::size_t>(size) + 2, sizeof(wchar_t)));
    if (!buffer)
        return;
    line->m_cursor = line->m_start = buffer;
    line->m_capacity = size;
}

int ZD_wcsncpy_s(stZeroLineW* line, const wchar_t* text, int n)
{
    if (!line || !text || n < 0)
        return -1;
    if (!line->m_start && n <= INT_MAX - 2)
        InitZeroLineW(line, n + 2);
    if (!line->m_start || line->m_capacity <= 0 || n >= line->m_capacity)
        return -1;
    // The copy replaces the start of the text; characters after it stay and still count.
    const int copied =
        zdxLineEndRule::Copy(line->m_start, text, std::min(n, line->m_capacity - 1), false);
    line->m_length = std::max(line->m_length, copied);
    return 0;
}

int ZD_wcsncat_s(stZeroLineW* line, const wchar_t* text, int n)
{
    if (!line || !text || n < 0 || !line->m_start || line->m_capacity <= 0 || line->m_length < 0 ||
        n >= line->m_capacity || line->m_length >= line->m_capacity)
        return -1;
    const bool seen = zdxLineEndRule::HasLineEnd(line->m_start, line->m_length);
    const int room = line->m_capacity - 1 - line->m_length;
    line->m_length +=
        zdxLineEndRule::Copy(line->m_start + line->m_length, text, std::min(n, room), seen);
    return 0;
}
