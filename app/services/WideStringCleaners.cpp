/*
 * Edits and searches strings in place, turning away null or out-of-range arguments before any text
 * is touched.
 */
#include "services/WideStringCleaners.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

bool RemoveQuotesW(wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return false;
    wchar_t* end = buffer + size;
    // With size 4, the characters "a"b become ab and two zeros. A buffer without quotes gets no
    // terminator added.
    if (std::all_of(buffer, end, [](wchar_t c) { return c == L'"'; }))
        return false;
    wchar_t* kept = std::remove(buffer, end, L'"');
    std::fill(kept, end, L'\0');
    return true;
}

bool ChangeAllNonDigit(wchar_t*& text, wchar_t replacement)
{
    if (!text || !*text)
        return false;
    // Signs and decimal points are replaced too: -1.5 with the replacement 0 becomes 0105.
    for (wchar_t* c = text; *c; ++c) {
        if (*c < L'0' || *c > L'9')
            *c = replacement;
    }
    return true;
}

void RemoveBothSlashes(wxString& path)
{
    // dir/// keeps one slash, and a path that is only / becomes empty.
    for (int i = 0; i < 2 && !path.empty(); ++i) {
        const wxUniChar last = path.Last();
        if (last != '/' && last != '\\')
            return;
        path.RemoveLast();
    }
}

int ZDx_FindOneOf(const wchar_t* text, const wchar_t* set)
{
    if (!text || !set)
        return -1;
    const wchar_t* found = std::wcspbrk(text, set);
    return found ? static_cast<int>(found - text) : -1;
}

void ZDx_DeleteStringPart(wxString& text, int position, int count)
{
    // The sum is taken in 64 bits, as two large int values could overflow and slip past the check.
    if (position < 0 || count < 0 ||
        static_cast<std::int64_t>(position) + count > static_cast<std::int64_t>(text.length()))
        return;
    text.Remove(position, count);
}
