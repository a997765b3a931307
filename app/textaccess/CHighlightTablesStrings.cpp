// The compared string of a line and the mapping of the comparer's positions back to
// the characters of the decoded line.
#include "textaccess/CHighlightTables.h"

#include "diff/CDiffHost.h"
#include "encoding/Utf8Routines.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <type_traits>

namespace {

// Characters outside the Basic Multilingual Plane take two 2-byte units.
void ToUnits(const std::wstring& chars, int length, stHLLineBuffers& b)
{
    b.units.clear();
    // An empty map means that every position is already a character position, as UnitToChar takes
    // it. It stays empty for a line without surrogate pairs made here, and where wchar_t has only
    // 16 bits.
    b.unitToChar.clear();
    bool pairs = false;
    for (int k = 0; k < length; ++k) {
        const auto c = static_cast<std::uint32_t>(chars[k]);
        if (c > 0xFFFF) {
            // U+1F600, for example, leaves v = 0xF600 and becomes the units 0xD83D and 0xDE00.
            const std::uint32_t v = c - 0x10000;
            b.units.push_back(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            b.units.push_back(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
            pairs = true;
        } else {
            b.units.push_back(static_cast<std::uint16_t>(c));
        }
    }
    if (!pairs)
        return;
    // Unit position p (from 1) lies in the character numbered unitToChar[p].
    b.unitToChar.assign(b.units.size() + 2, 0);
    // The second unit of a pair does not raise the count, so both units map to the same character.
    // An "a", U+1F600 and "b" make four units and the map 0, 1, 2, 2, 3, 4.
    int character = 0;
    for (std::size_t p = 1; p <= b.units.size(); ++p) {
        const std::uint16_t u = b.units[p - 1];
        if (u < 0xDC00 || u > 0xDFFF)
            ++character;
        b.unitToChar[p] = character;
    }
    // The extra entry maps the position just past the last unit to the one just past the last
    // character.
    b.unitToChar[b.units.size() + 1] = character + 1;
}

std::int64_t UnitToChar(const stHLLineBuffers& b, std::int64_t position)
{
    if (b.unitToChar.empty() || position <= 0)
        return position;
    const auto last = static_cast<std::int64_t>(b.unitToChar.size()) - 1;
    // Positions beyond the map run on one for one: with the six entries 0, 1, 2, 2, 3, 4, position
    // 7 becomes 4 + 2 = 6.
    if (position > last)
        return b.unitToChar[last] + (position - last);
    return b.unitToChar[position];
}

// Where the line end of the first count characters of a decoded line starts, by the
// rule the comparison drops it by.
template <class Text> int LineEndAt(const Text& line, int count)
{
    return static_cast<int>(LineEndFromTail(line.data(), static_cast<std::uint64_t>(count)));
}

} // namespace

// The position counts from 0 in the decoded line before anything is dropped. Line ends are left to
// IsHidden, which knows where they start.
bool CHighlightTables::HidesCharacter(std::int64_t position, wchar_t c) const
{
    // LoadFilters sets m_pColumns and both callers clear it after their fill, so the column rule
    // works only in between.
    if (m_filters.columns && m_pColumns &&
        m_pColumns->GetTextCompareIgnoreLite(static_cast<int>(position)))
        return true;
    if ((m_filters.tabs || m_filters.whiteSpace) && c == L'\t')
        return true;
    return m_filters.whiteSpace && c == L' ';
}

bool CHighlightTables::HidesCharacters() const
{
    return m_filters.tabs || m_filters.whiteSpace || (m_filters.columns && m_pColumns);
}

bool CHighlightTables::IsHidden(int position, wchar_t c, int lineEnd) const
{
    if (HidesCharacter(position, c))
        return true;
    // A CR or LF before lineEnd stays in the compared string; only those of the line end itself
    // are dropped.
    return m_filters.lineEnds && position >= lineEnd && (c == L'\r' || c == L'\n');
}

CHighlightTables::LineText CHighlightTables::ComparedText(const LineTableItem* item)
{
    LineText line;
    if (!item)
        return line;
    line.text = item->text;
    line.length = item->length;
    if (item->edited && item->edited->text) {
        line.text = item->edited->text;
        // A negative length must become 0 before the cast, or it would turn into a huge unsigned
        // one.
        line.length = static_cast<std::uint64_t>(std::max<std::int64_t>(item->edited->length, 0));
    }
    return line;
}

int CHighlightTables::GetStingForLCS(int wide, const LineTableItem* item, stHLLineBuffers& b) const
{
    // The buffers are reused from line to line; a flag left from the previous line would make
    // MapSide count hidden characters in the wrong text.
    b.hidden = 0;
    b.length = 0;
    b.lineEnd = 0;
    const LineText line = ComparedText(item);
    if (!line.text || line.length < 1)
        return 0;
    std::string& bytes = b.bytes;
    bytes.assign(line.text, static_cast<std::size_t>(line.length));
    // Only ASCII letters are folded. This can run on the UTF-8 bytes because the bytes of longer
    // sequences are all 0x80 or above, and it keeps the length, so positions still fit.
    if (m_filters.ignoreCase)
        for (char& c : bytes)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');

    int count = 0;
    if (wide) {
        if (!UTF8toUNICODE(bytes.data(), bytes.size(), b.wide)) {
            bytes.clear();
            b.wide.clear();
            return 0;
        }
        count = static_cast<int>(b.wide.size());
    } else {
        std::string local;
        if (!UTF8toANSI(bytes.data(), bytes.size(), local)) {
            bytes.clear();
            b.wide.clear();
            return 0;
        }
        bytes.swap(local);
        count = static_cast<int>(bytes.size());
    }

    const bool filtered = m_filters.tabs || m_filters.whiteSpace || m_filters.lineEnds ||
                          (m_filters.columns && m_pColumns);
    // The whole decoded line is saved before characters are dropped, since MapSide later walks it
    // to restore positions. With white space and line ends ignored, "a b\r\n" is saved with length
    // 5 and lineEnd 3, and "ab" is compared.
    if (filtered) {
        b.hidden = 1;
        b.savedLength = count;
        int kept = 0;
        if (wide) {
            b.savedWide.assign(b.wide, 0, static_cast<std::size_t>(count));
            b.lineEnd = LineEndAt(b.savedWide, count);
            for (int k = 0; k < count; ++k)
                if (!IsHidden(k, b.savedWide[k], b.lineEnd))
                    b.wide[kept++] = b.savedWide[k];
            b.wide.resize(kept);
        } else {
            b.savedBytes.assign(bytes, 0, static_cast<std::size_t>(count));
            b.lineEnd = LineEndAt(b.savedBytes, count);
            for (int k = 0; k < count; ++k) {
                const auto c = static_cast<unsigned char>(b.savedBytes[k]);
                if (!IsHidden(k, static_cast<wchar_t>(c), b.lineEnd))
                    bytes[kept++] = static_cast<char>(c);
            }
            bytes.resize(kept);
        }
        count = kept;
    }
    b.length = count;
    if (wide)
        ToUnits(b.wide, count, b);
    // A line whose characters were all dropped still succeeds, with length 0; only an empty or
    // undecodable line returns 0.
    return 1;
}

// Each step from "from" to "to" stands for one kept character: the hidden ones before it are
// counted, then it is passed. scan carries the place in the saved line to the next call, so calls
// must go forward, each starting where the last one ended. Hidden characters after the last kept
// one wait for the next call.
template <class Text>
int CHighlightTables::HiddenCount(const Text& saved, int savedLength, int lineEnd, int& scan,
                                  int from, int to) const
{
    const int end = std::min(savedLength, static_cast<int>(saved.size()));
    int hidden = 0;
    for (int step = from; step < to && scan < end; ++step) {
        while (
            scan < end &&
            IsHidden(scan,
                     static_cast<wchar_t>(
                         static_cast<std::make_unsigned_t<typename Text::value_type>>(saved[scan])),
                     lineEnd)) {
            ++hidden;
            ++scan;
        }
        if (scan < end)
            ++scan;
    }
    return hidden;
}

int CHighlightTables::GetHiddenCountW(const std::wstring& saved, int savedLength, int lineEnd,
                                      int& scan, int from, int to) const
{
    return HiddenCount(saved, savedLength, lineEnd, scan, from, to);
}

int CHighlightTables::GetHiddenCountA(const std::string& saved, int savedLength, int lineEnd,
                                      int& scan, int from, int to) const
{
    return HiddenCount(saved, savedLength, lineEnd, scan, from, to);
}

// Rewrites one side's positions in place: first units to characters, then the hidden characters
// before them are added. The blocks must come in ascending order, as scan and total only grow.
// With spaces hidden in "a b c", block 2 to 3 of "abc" becomes 3 to 5.
void CHighlightTables::MapSide(change_info* first, bool second, const stHLLineBuffers& side,
                               int wide) const
{
    int scan = 0;
    std::int64_t total = 0;
    std::int64_t previous = 0;
    const auto hidden = [&](std::int64_t from, std::int64_t to) {
        return wide ? GetHiddenCountW(side.savedWide, side.savedLength, side.lineEnd, scan,
                                      static_cast<int>(from), static_cast<int>(to))
                    : GetHiddenCountA(side.savedBytes, side.savedLength, side.lineEnd, scan,
                                      static_cast<int>(from), static_cast<int>(to));
    };
    for (change_info* block = first; block; block = block->m_next) {
        std::int64_t& begin = second ? block->m_first1 : block->m_first0;
        std::int64_t& end = second ? block->m_last1 : block->m_last0;
        begin = UnitToChar(side, begin);
        end = UnitToChar(side, end);
        if (!side.hidden)
            continue;
        std::int64_t mappedBegin = begin;
        const std::int64_t rawBegin = begin;
        if (begin > 0) {
            total += hidden(previous, begin);
            mappedBegin = begin + total;
            // previous stays in compared positions, so it must be taken before begin is
            // overwritten with the mapped value.
            previous = begin;
            begin = mappedBegin;
        }
        if (end > 0 && end > previous) {
            total += hidden(previous, end);
            previous = end;
            end += total;
        } else if (end > 0 && end == previous && rawBegin > 0) {
            // For a block of one character the count has already reached its end, so the mapped
            // start is used again.
            end = mappedBegin;
        }
    }
}

// Each side is walked with its own buffers and running count. The blocks are changed in place, so
// a second call would shift them again.
void CHighlightTables::MapPositionsBack(change_info* first, const stHLLineBuffers& a,
                                        const stHLLineBuffers& b, int wide) const
{
    MapSide(first, false, a, wide);
    MapSide(first, true, b, wide);
}
