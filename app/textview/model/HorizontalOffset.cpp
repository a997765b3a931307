#include "textview/model/HorizontalOffset.h"

#include "encoding/Utf8Routines.h"
#include "textmodel/LineRoutines.h"

#include <wx/string.h>

#include <algorithm>

namespace textview {

namespace {

constexpr wchar_t kSpaceMark = 183;
constexpr wchar_t kTabMark = 187;
constexpr wchar_t kNulMark = 164;

} // namespace

ColumnWalk WalkToColumn(const char* text, int length, int position, int tabSize, bool showMarks)
{
    ColumnWalk walk;
    int d = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == 0 || byte == ' ') {
            walk.shown += showMarks ? (byte ? kSpaceMark : kNulMark) : L' ';
            ++d;
        } else if (byte == '\t') {
            const int n = GetTabSpacesCount(tabSize, d);
            walk.tabColumns += n;
            const int end = std::min(d + n, position);
            walk.shown += showMarks ? kTabMark : L' ';
            walk.shown.append(static_cast<size_t>(end - d - 1), L' ');
            d = end;
        } else {
            const int start = i;
            const int k = GetUTF8CharCount(byte);
            while (i + 1 < length && i - start < k - 1)
                ++i;
            walk.extraBytes += i - start;
            const wxString character = wxString::FromUTF8(text + start, i - start + 1);
            if (!character.empty()) {
                walk.shown += character.wc_str()[0];
                ++d;
            }
        }
        if (d >= position) {
            walk.reached = true;
            walk.columns = d;
            return walk;
        }
    }
    walk.shown.clear();
    return walk;
}

ColumnsAndPixels ReadOffset(const HScrollOffsets& offsets, bool wordWrap, bool useThumb, int thumb)
{
    if (wordWrap)
        return {};
    if (useThumb)
        return {std::max(0, thumb), offsets.pixels};
    return {offsets.columns, offsets.pixels};
}

std::optional<BarSource> BarSourceOf(int side, int activePair, int activePane)
{
    switch (side) {
    case 1:
        return BarSource{1, 0};
    case 2:
        return BarSource{2, activePair == 2 ? 2 : 1};
    case 3:
        return BarSource{3, 3};
    case 4:
        if (activePair == 1 && (activePane == 1 || activePane == 2))
            return BarSource{activePane, activePane - 1};
        if (activePair == 2 && (activePane == 2 || activePane == 3))
            return BarSource{activePane, activePane};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace textview
