#include "diff/IgnoreColumnRange.h"

#include <climits>

namespace {

const wchar_t* SkipSpaces(const wchar_t* text)
{
    while (*text == L' ')
        ++text;
    return text;
}

// The value of the piece's leading digits, held at INT_MAX; text moves past the
// whole piece.
int ReadPiece(const wchar_t*& text)
{
    long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text)
        value = value >= INT_MAX ? INT_MAX : value * 10 + (*text - L'0');
    while (*text && *text != L' ')
        ++text;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

} // namespace

bool SetVolueDataFromTextCompIgnor(const wchar_t* text, int& first, int& second)
{
    first = 0;
    second = 0;
    if (!text)
        return false;
    text = SkipSpaces(text);
    first = ReadPiece(text);
    text = SkipSpaces(text);
    second = ReadPiece(text);
    if (first != 0 && second == 0)
        second = first;
    return true;
}
