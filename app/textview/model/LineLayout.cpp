#include "textview/model/LineLayout.h"

#include "textaccess/CHighlightResult.h"

#include <algorithm>

namespace textview {

DisplayLine LayOutLine(const std::wstring& line, int tabWidth)
{
    DisplayLine out;
    const int width = std::max(1, tabWidth);
    out.start.reserve(line.size() + 1);
    for (wchar_t c : line) {
        if (c == L'\r' || c == L'\n' || c == L'\0')
            break;
        const int column = static_cast<int>(out.text.size());
        out.start.push_back(column);
        if (c == L'\t')
            out.text.append(static_cast<size_t>(width - column % width), L' ');
        else
            out.text.push_back(c);
    }
    out.start.push_back(static_cast<int>(out.text.size()));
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
        if (counts && first >= 1 && last >= first)
            ranges.push_back({static_cast<int>(first - 1), static_cast<int>(last)});
        if (!cursor.GetNextResult(record))
            break;
        cursor.GetCurrentResult(record);
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const CharRange& a, const CharRange& b) { return a.begin < b.begin; });
    std::vector<CharRange> joined;
    for (const CharRange& r : ranges) {
        if (!joined.empty() && r.begin <= joined.back().end)
            joined.back().end = std::max(joined.back().end, r.end);
        else
            joined.push_back(r);
    }
    return joined;
}

namespace {

void AddRun(std::vector<TextRun>& runs, int begin, int end, bool differs)
{
    if (begin >= end)
        return;
    if (!runs.empty() && runs.back().differs == differs && runs.back().end == begin)
        runs.back().end = end;
    else
        runs.push_back({begin, end, differs});
}

} // namespace

std::vector<TextRun> LineRuns(const DisplayLine& line, const std::vector<CharRange>& differing,
                              int first, int count)
{
    std::vector<TextRun> runs;
    const int length = static_cast<int>(line.text.size());
    const int from = std::clamp(first, 0, length);
    const int to = count < 0 ? length : std::clamp(from + count, from, length);
    const int chars = static_cast<int>(line.start.size()) - 1;
    auto column = [&](int character) {
        return line.start[static_cast<size_t>(std::clamp(character, 0, chars))];
    };
    int at = from;
    for (const CharRange& r : differing) {
        const int begin = std::clamp(column(r.begin), from, to);
        const int end = std::clamp(column(r.end), from, to);
        AddRun(runs, at, begin, false);
        AddRun(runs, std::max(at, begin), end, true);
        at = std::max(at, end);
    }
    AddRun(runs, at, to, false);
    return runs;
}

std::wstring LineNumberText(int realLine)
{
    return realLine > 0 ? std::to_wstring(realLine) : std::wstring();
}

int LineNumberDigits(long long highestLine)
{
    int digits = 1;
    for (long long n = highestLine; n >= 10; n /= 10)
        ++digits;
    return digits;
}

} // namespace textview
