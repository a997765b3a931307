/*
 * Turns a line of text into display cells and cuts the cells into runs for the painter. LayOutLine
 * and LayOutPart both end in LayOut, which builds the drawn text together with the start table
 * that maps characters to display indices. LineRuns and SelectedSpan look positions up in that
 * table after taking off firstChar, so text and table must stay in step. LineRuns, RunsBetween and
 * MarkSelected build their lists through AddRun, which leaves out empty runs and merges equal
 * neighbours.
 */
#include "textview/model/LineLayout.h"

#include "textaccess/CHighlightResult.h"
#include "textmodel/LineTableItem.h"

#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace textview {

size_t LineEndStart(const std::wstring& line)
{
    // The leading :: is needed: inside the namespace the plain name finds the function being
    // defined, which hides the text model's.
    return static_cast<size_t>(::LineEndStart(line.data(), line.size()));
}

namespace {

// Lays out part, a line's characters from display column startColumn on; without
// reachesEnd the line goes on after the part, so that it has no line end of its own.
DisplayLine LayOut(const std::wstring& part, int tabWidth, const LineMarks& marks, int startColumn,
                   bool reachesEnd)
{
    DisplayLine out;
    out.firstColumn = startColumn;
    const int width = std::max(1, tabWidth);
    // A part cut off before the line's end has no line end to look for; a CR that happens to be
    // its last character is an inner one.
    const size_t lineEnd = reachesEnd ? LineEndStart(part) : part.size();
    out.start.reserve(part.size() + 1);
    for (size_t i = 0; i < part.size(); ++i) {
        const wchar_t c = part[i];
        const int column = static_cast<int>(out.text.size());
        // An inner CR keeps its entry in start, so that later characters keep their index.
        // Unmarked it is zero cells wide: "a", CR, "b" gives the starts 0, 1, 1 and the end entry
        // 2.
        if (c == L'\r' && i < lineEnd) {
            out.start.push_back(column);
            if (marks.lineEnds)
                out.text.push_back(L'\u00B1');
            continue;
        }
        if (i == lineEnd) {
            if (marks.lineEnds) {
                const auto [mark, length] =
                    ::LineEndMark(part.data(), part.size(), i, marks.crOnly);
                // Every character of the line end gets an entry, though one mark is drawn. "a"
                // with CR LF gives 0, 1, 1 and the end entry 2.
                out.start.insert(out.start.end(), length, column);
                out.text.push_back(mark);
            }
            break;
        }
        out.start.push_back(column);
        if (c == L'\t') {
            // Tab stops count from the line's start, not the part's: with tabs of 4, a tab opening
            // a part at column 6 gets 4 - 6 % 4 = 2 spaces.
            out.text.append(static_cast<size_t>(width - (startColumn + column) % width), L' ');
            if (marks.tabsAndSpaces)
                out.text[static_cast<size_t>(column)] = L'\u00BB';
        } else if (c == L'\0') {
            // The toolkit draws text up to its first NUL: the NUL is drawn as its mark,
            // and the rest of the line after it.
            out.text.push_back(L'\u00A4');
        } else if (marks.tabsAndSpaces && c == L' ') {
            out.text.push_back(L'\u00B7');
        } else {
            out.text.push_back(c);
        }
    }
    // The end entry: where the line's drawn text ends.
    out.start.push_back(static_cast<int>(out.text.size()));
    return out;
}

// The bytes of the character whose lead byte is at text[at], within length.
size_t CharacterBytes(const char* text, size_t length, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;
    // Counts the continuation bytes that follow instead of relying on the length the lead byte
    // states, so malformed text cannot lead past length. The result is at least 1, which keeps the
    // walks in LayOutPart moving.
    size_t size = 1;
    while (at + size < length && (static_cast<unsigned char>(text[at + size]) & 0xC0) == 0x80)
        ++size;
    return size;
}

} // namespace

DisplayLine LayOutLine(const std::wstring& line, int tabWidth, const LineMarks& marks)
{
    return LayOut(line, tabWidth, marks, 0, true);
}

DisplayLine LayOutPart(const char* text, std::size_t length, int first, int count, int tabWidth,
                       const LineMarks& marks, std::wstring& source)
{
    const int width = std::max(1, tabWidth);
    // A line's text holds LF only in its line end: the end is found among the CR and LF
    // bytes at its tail, not by walking the line.
    size_t tail = length;
    while (text && tail > 0 && (text[tail - 1] == '\n' || text[tail - 1] == '\r'))
        --tail;
    // A null text gives 0, so that neither walk below reads a byte.
    const size_t lineEnd =
        text ? tail + static_cast<size_t>(::LineEndStart(text + tail, length - tail)) : 0;
    // The cells a character takes, by the rules LayOut draws it with.
    const auto cells = [&](size_t at, long long column) -> long long {
        const char c = text[at];
        if (c == '\t')
            return width - column % width;
        return c == '\r' ? (marks.lineEnds ? 1 : 0) : 1;
    };
    size_t at = 0;
    long long column = 0;
    int characters = 0;
    // Plain ASCII, each byte one column, is passed over eight bytes at a time.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const auto plain = [&](size_t from) {
        std::uint64_t word = 0;
        std::memcpy(&word, text + from, 8);
        const auto holds = [word](unsigned char byte) {
            // The XOR turns a byte equal to the sought one into zero, and the next expression is
            // nonzero exactly when v holds a zero byte. Where it lies is not asked, so byte order
            // does not matter.
            const std::uint64_t v = word ^ (kOnes * byte);
            return ((v - kOnes) & ~v & kHigh) != 0;
        };
        return (word & kHigh) == 0 && !holds('\t') && !holds('\r');
    };
    while (at < lineEnd) {
        // Taken only while all eight columns lie left of first: for plain text and first 20 it
        // runs twice, to column 16, and the single steps below go on to 20.
        if (at + 8 <= lineEnd && column + 8 <= first && plain(at)) {
            at += 8;
            column += 8;
            characters += 8;
            continue;
        }
        const long long taken = cells(at, column);
        // A character reaching past first opens the part, so column may stay below first. With
        // tabs of 8, first 5 and "ab" before a tab, the walk stops at column 2; LayOut gives the
        // tab its 6 cells and LineRuns cuts off the 3 left of first.
        if (column + taken > first)
            break;
        column += taken;
        at += CharacterBytes(text, length, at);
        ++characters;
    }
    size_t end = at;
    const long long last = static_cast<long long>(first) + count;
    for (long long shown = column; end < lineEnd && (count < 0 || shown < last);) {
        shown += cells(end, shown);
        end += CharacterBytes(text, length, end);
    }
    const bool reachesEnd = end >= lineEnd;
    // The line end's bytes go along, so that LayOut can find and mark it.
    if (reachesEnd)
        end = length;
    const char* part = text ? text + at : nullptr;
    const size_t bytes = end - at;
    source.clear();
    if (part && std::all_of(part, part + bytes, [](char b) { return (b & 0x80) == 0; }))
        source.assign(part, part + bytes);
    else if (part)
        source = wxString::FromUTF8(part, bytes).ToStdWstring();
    DisplayLine out = LayOut(source, tabWidth, marks, static_cast<int>(column), reachesEnd);
    out.firstChar = characters;
    return out;
}

std::vector<CharRange> DifferingRanges(CHighlightResult& cursor, bool side1)
{
    std::vector<CharRange> ranges;
    change_info record;
    cursor.Reset();
    for (cursor.GetCurrentResult(record); record.m_kind != 0;) {
        const bool counts = side1 ? (record.m_kind == 'c' || record.m_kind == 'd')
                                  : (record.m_kind == 'a' || record.m_kind == 'c');
        const long long first = side1 ? record.m_first0 : record.m_first1;
        const long long last = side1 ? record.m_last0 : record.m_last1;
        // Positions 3 to 5 become {2, 5}: the start drops by one, and the included end counted
        // from 1 equals the excluded end counted from 0.
        if (counts && first >= 1 && last >= first)
            ranges.push_back({static_cast<int>(first - 1), static_cast<int>(last)});
        if (!cursor.GetNextResult(record))
            break;
        cursor.GetCurrentResult(record);
    }
    // The joining below compares only with the last range kept, so the ranges must ascend.
    std::sort(ranges.begin(), ranges.end(),
              [](const CharRange& a, const CharRange& b) { return a.begin < b.begin; });
    std::vector<CharRange> joined;
    for (const CharRange& r : ranges) {
        // Touching ranges are joined too: {2, 5} and {5, 7} give {2, 7}. The larger end wins
        // because r can lie inside the range before it.
        if (!joined.empty() && r.begin <= joined.back().end)
            joined.back().end = std::max(joined.back().end, r.end);
        else
            joined.push_back(r);
    }
    return joined;
}

namespace {

void AddRun(std::vector<TextRun>& runs, int begin, int end, bool differs, bool selected = false)
{
    // Callers pass begin >= end freely and count on it being dropped here.
    if (begin >= end)
        return;
    if (!runs.empty() && runs.back().differs == differs && runs.back().selected == selected &&
        runs.back().end == begin)
        runs.back().end = end;
    else
        runs.push_back({begin, end, differs, selected});
}

} // namespace

std::vector<TextRun> LineRuns(const DisplayLine& line, const std::vector<CharRange>& differing,
                              int first, int count)
{
    std::vector<TextRun> runs;
    const int length = static_cast<int>(line.text.size());
    // Runs index text, whose cell 0 is display column firstColumn: first 5 in a part that starts
    // at column 2 gives from 3.
    const int from = std::clamp(first - line.firstColumn, 0, length);
    const int to = count < 0 ? length : std::clamp(first - line.firstColumn + count, from, length);
    const int chars = static_cast<int>(line.start.size()) - 1;
    // Characters outside the part are clamped to its first or end entry, so a difference wholly
    // outside it, or in a line end that is not drawn, shrinks to an empty run.
    auto column = [&](int character) {
        return line.start[static_cast<size_t>(std::clamp(character - line.firstChar, 0, chars))];
    };
    int at = from;
    for (const CharRange& r : differing) {
        const int begin = std::clamp(column(r.begin), from, to);
        const int end = std::clamp(column(r.end), from, to);
        AddRun(runs, at, begin, false);
        // at never moves back, so overlapping ranges cannot put a cell into two runs. Ten cells
        // with the difference {2, 5} give 0 to 2 common, 2 to 5 differing and 5 to 10 common.
        AddRun(runs, std::max(at, begin), end, true);
        at = std::max(at, end);
    }
    AddRun(runs, at, to, false);
    return runs;
}

std::vector<TextRun> RunsBetween(const std::vector<TextRun>& runs, int from, int to)
{
    std::vector<TextRun> out;
    for (const TextRun& run : runs)
        AddRun(out, std::max(run.begin, from), std::min(run.end, to), run.differs, run.selected);
    return out;
}

std::pair<int, int> SelectedSpan(const DisplayLine& line, int begin, int end, bool lineEndShown)
{
    int last = static_cast<int>(line.start.size()) - 1;
    if (lineEndShown && last > 0) {
        // The entry before the end entry belongs to the last character. If a mark is drawn there,
        // lowering last makes that entry the furthest one index can reach, so a span stops in
        // front of the mark.
        const wchar_t mark = line.text[static_cast<size_t>(line.start[last - 1])];
        if (mark == L'\u00B6' || mark == L'\u00AC' || mark == L'\u00B1')
            --last;
    }
    auto index = [&](int character) {
        return line.start.empty() ? 0
                                  : line.start[static_cast<size_t>(
                                        std::clamp(character - line.firstChar, 0, last))];
    };
    // last is a position in start, so firstChar is added to cancel what index takes off.
    const int to = end < 0 ? index(last + line.firstChar) : index(end);
    return {std::min(index(begin), to), to};
}

std::vector<TextRun> MarkSelected(const std::vector<TextRun>& runs, int from, int to)
{
    std::vector<TextRun> out;
    for (const TextRun& run : runs) {
        // Clamping to the run yields up to three pieces: 3 to 5 in a run of 0 to 10 gives 0 to 3,
        // 3 to 5 selected and 5 to 10. For a run outside the span a equals b, and it passes
        // through whole.
        const int a = std::clamp(from, run.begin, run.end);
        const int b = std::clamp(to, a, run.end);
        AddRun(out, run.begin, a, run.differs, run.selected);
        AddRun(out, a, b, run.differs, true);
        AddRun(out, b, run.end, run.differs, run.selected);
    }
    return out;
}

int CharactersInUtf8(const char* text, int length, int bytes)
{
    const int end = std::clamp(bytes, 0, std::max(0, length));
    int characters = 0;
    // Counts bytes that are not continuation bytes, so an offset inside a character includes that
    // character: in "a", a two-byte letter and "b", offsets 2 and 3 both give 2.
    for (int i = 0; i < end; ++i)
        characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return characters;
}

std::wstring LineNumberText(int realLine)
{
    return realLine > 0 ? std::to_wstring(realLine) : std::wstring();
}

int LineNumberDigits(long long highestLine)
{
    // Zero and negative numbers also take one digit; 999 gives 3 and 1000 gives 4.
    int digits = 1;
    for (long long n = highestLine; n >= 10; n /= 10)
        ++digits;
    return digits;
}

} // namespace textview
