#include "textview/model/HorizontalOffset.h"

#include "encoding/Utf8Routines.h"
#include "textmodel/LineRoutines.h"

#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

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
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    for (int i = 0; i < length; ++i) {
        // Past the columns kept as drawn, ASCII without tabs is passed eight bytes at a
        // time, each byte a column.
        if (d >= kMostShown && i + 8 <= length && d + 8 < position) {
            std::uint64_t word = 0;
            std::memcpy(&word, text + i, 8);
            const std::uint64_t tabs = word ^ (kOnes * '\t');
            if ((word & kHigh) == 0 && ((tabs - kOnes) & ~tabs & kHigh) == 0) {
                walk.shownCut = true;
                i += 7;
                d += 8;
                continue;
            }
        }
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const bool keep = d < kMostShown;
        walk.shownCut = walk.shownCut || !keep;
        if (byte == 0 || byte == ' ') {
            if (keep)
                walk.shown += showMarks ? (byte ? kSpaceMark : kNulMark) : L' ';
            ++d;
        } else if (byte == '\t') {
            const int n = GetTabSpacesCount(tabSize, d);
            walk.tabColumns += n;
            const int end = std::min(d + n, position);
            if (keep) {
                walk.shown += showMarks ? kTabMark : L' ';
                walk.shown.append(static_cast<size_t>(end - d - 1), L' ');
            }
            d = end;
        } else if (byte < 0x80) {
            if (keep)
                walk.shown += static_cast<wchar_t>(byte);
            ++d;
        } else {
            const int start = i;
            const int k = GetUTF8CharCount(byte);
            while (i + 1 < length && i - start < k - 1)
                ++i;
            walk.extraBytes += i - start;
            const wxString character = wxString::FromUTF8(text + start, i - start + 1);
            if (!character.empty()) {
                if (keep)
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
