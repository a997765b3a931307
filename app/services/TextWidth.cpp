/*
 * Measures text through the measurer it is given and puts fixed values in place of missing or
 * unusable results.
 */
#include "services/TextWidth.h"

#include <cwchar>

namespace {

constexpr int kFallbackExtent = 7;

} // namespace

wxSize ZDGetTextExtent(const PathTextMeasurer* dc, wchar_t character)
{
    if (!dc)
        return wxSize(kFallbackExtent, kFallbackExtent);
    const wchar_t text[2] = {character, L'\0'};
    wxSize size = dc->zdxGetTextExtent(text, 1);
    // Only the width is replaced; the measured height is kept, even when it is 0.
    if (size.GetWidth() == 0)
        size.SetWidth(kFallbackExtent);
    return size;
}

wxSize ZDGetTextExtent_Print(const PathTextMeasurer* dc, wchar_t character)
{
    return ZDGetTextExtent(dc, character);
}

int GetStringWidthW(const PathTextMeasurer* dc, const wchar_t* text, int length)
{
    if (!dc || !text || length <= 0)
        return 0;
    // "abcd" with length 2 still gives the width of all four characters, so text must have a
    // terminator.
    const int width = dc->zdxGetTextExtent(text, static_cast<int>(std::wcslen(text))).GetWidth();
    return width < 0 ? 0 : width;
}
