#include "textmodel/VirtualRowRules.h"

#include "textmodel/stVirtRow.h"

#include <algorithm>
#include <limits>

namespace {

zdxRowSide Side(unsigned char kind, char letter, bool unpaired = false)
{
    return zdxRowSide{kind, letter, unpaired};
}

zdxRowSide FirstSide(const change_info& r, std::int64_t a, bool unpairedB, bool relationLines)
{
    switch (r.m_kind) {
    case 'a':
        if (a < r.m_first0)
            return Side(zdxRowKind::kMatch, 0);
        return Side(a > r.m_last0 ? zdxRowKind::kPadFirst : zdxRowKind::kMatch, 'b');
    case 'c':
        if (a > r.m_last0)
            return Side(zdxRowKind::kPadFirst, 'c');
        if (unpairedB)
            return Side(zdxRowKind::kPadFirst, 'c', true);
        return a < r.m_first0 ? Side(zdxRowKind::kMatch, 0) : Side(zdxRowKind::kDiffer, 'c');
    case 'd':
        return a >= r.m_first0 && a <= r.m_last0 ? Side(zdxRowKind::kDiffer, 'd')
                                                 : Side(zdxRowKind::kMatch, 0);
    case 'g':
        if (a < r.m_first0)
            return Side(zdxRowKind::kMatch, 0);
        if (a > r.m_last0)
            return Side(zdxRowKind::kIgnoredPadFirst, 'f');
        return Side(zdxRowKind::kMatch, relationLines ? 'f' : 0);
    default:
        return Side(zdxRowKind::kMatch, 0);
    }
}

zdxRowSide SecondSide(const change_info& r, std::int64_t b, bool unpairedA, bool relationLines)
{
    switch (r.m_kind) {
    case 'a':
        return b >= r.m_first1 && b <= r.m_last1 ? Side(zdxRowKind::kDiffer, 'a')
                                                 : Side(zdxRowKind::kMatch, 0);
    case 'c':
        if (b > r.m_last1)
            return Side(zdxRowKind::kPadSecond, 'c');
        if (unpairedA)
            return Side(zdxRowKind::kPadSecond, 'c', true);
        return b < r.m_first1 ? Side(zdxRowKind::kMatch, 0) : Side(zdxRowKind::kDiffer, 'c');
    case 'd':
        if (b < r.m_first1)
            return Side(zdxRowKind::kMatch, 0);
        return Side(b > r.m_last1 ? zdxRowKind::kPadSecond : zdxRowKind::kMatch, 'e');
    case 'f':
        if (b < r.m_first1)
            return Side(zdxRowKind::kMatch, 0);
        if (b > r.m_last1)
            return Side(zdxRowKind::kIgnoredPadSecond, 'g');
        return Side(zdxRowKind::kMatch, relationLines ? 'g' : 0);
    default:
        return Side(zdxRowKind::kMatch, 0);
    }
}

void ApplyManualAlignment(const zdxPairAlignment& v, std::int64_t a, std::int64_t b,
                          zdxRowPair& pair)
{
    if (v.first < 0 || v.second < 0)
        return;
    if (v.second <= a && (a < v.first || (a == v.first && v.second == 0)))
        pair.second = Side(zdxRowKind::kIgnoredPadSecond, 'g');
    else if (v.first <= b && (b < v.second || (b == v.second && v.first == 0)))
        pair.first = Side(zdxRowKind::kIgnoredPadFirst, 'f');
}

std::int64_t LeastLine(const std::int32_t* lines, std::int32_t count)
{
    return lines && count > 0 ? *std::min_element(lines, lines + count)
                              : std::numeric_limits<std::int64_t>::max();
}

} // namespace

zdxPairAlignment MakePairAlignment(int firstLine, int secondLine)
{
    if (firstLine - 1 < 0 || secondLine - 1 < 0)
        return zdxPairAlignment{};
    return zdxPairAlignment{firstLine - 1, secondLine - 1};
}

bool IsMissingLine(const std::int32_t* lines, std::int32_t count, std::int64_t line)
{
    return lines && count > 0 && std::find(lines, lines + count, line) != lines + count;
}

zdxRowPair GetVirtualLineType(const change_info& record, std::int64_t a, std::int64_t b,
                              bool relationLines, const zdxPairAlignment& alignment)
{
    zdxRowPair pair;
    if (record.m_kind) {
        const bool missingA = IsMissingLine(record.m_lines0, record.m_count0, a);
        const bool missingB = !missingA && IsMissingLine(record.m_lines1, record.m_count1, b);
        pair.first = FirstSide(record, a, missingB, relationLines);
        pair.second = SecondSide(record, b, missingA, relationLines);
    }
    ApplyManualAlignment(alignment, a, b, pair);
    return pair;
}

void ReconcileThreeWay(zdxRowPair& pair1, zdxRowPair& pair2)
{
    const unsigned char k1 = pair1.second.kind;
    const unsigned char k2 = pair2.first.kind;
    const char l1 = pair1.second.letter;
    const char l2 = pair2.first.letter;
    if (k1 < 2) {
        if (k2 < 2)
            return;
        if (k2 > 4)
            pair1 = zdxRowPair{Side(zdxRowKind::kIgnoredPadFirst, 'f'),
                               Side(zdxRowKind::kIgnoredPadSecond, 'g')};
        else if (l2 == 'b' || l2 == 'c')
            pair1 = zdxRowPair{Side(zdxRowKind::kPadFirst, 'c'), Side(zdxRowKind::kPadSecond, 'c')};
    } else if (k1 > 4) {
        pair2 = zdxRowPair{Side(zdxRowKind::kIgnoredPadFirst, 'f'),
                           Side(zdxRowKind::kIgnoredPadSecond, 'g')};
    } else if ((l1 == 'c' || l1 == 'e') &&
               (k2 != zdxRowKind::kPadFirst || pair1.first.kind == zdxRowKind::kPadFirst)) {
        pair2 = zdxRowPair{Side(zdxRowKind::kPadFirst, 'c'), Side(zdxRowKind::kPadSecond, 'c')};
    }
}

bool ConsumesLine(bool firstSide, const zdxRowSide& side)
{
    switch (side.letter) {
    case 0:
        return true;
    case 'c':
        return side.kind == zdxRowKind::kDiffer;
    case 'd':
        return firstSide && side.kind == zdxRowKind::kDiffer;
    case 'b':
        return firstSide && side.kind == zdxRowKind::kMatch;
    case 'a':
        return !firstSide && side.kind == zdxRowKind::kDiffer;
    case 'e':
        return !firstSide && side.kind == zdxRowKind::kMatch;
    default:
        return false;
    }
}

bool MoveResultToNext(const change_info& record, std::int64_t a, std::int64_t b)
{
    switch (record.m_kind) {
    case 0:
        return false;
    case 'g':
        return b > record.m_last1;
    case 'f':
        return a > record.m_last0;
    default:
        return a > record.m_last0 && b > record.m_last1;
    }
}

zdxQuietLines GetQuietLines(const change_info& record, const zdxPairAlignment& alignment)
{
    constexpr std::int64_t kAll = std::numeric_limits<std::int64_t>::max();
    if (alignment.first >= 0 && alignment.second >= 0)
        return zdxQuietLines{};
    zdxQuietLines quiet{kAll, kAll};
    const change_info& r = record;
    switch (r.m_kind) {
    case 0:
        return quiet;
    case 'c':
        // A missing line of either side pads the other one.
        quiet.first = std::min({r.m_first0, r.m_last0 + 1, LeastLine(r.m_lines0, r.m_count0)});
        quiet.second = std::min({r.m_first1, r.m_last1 + 1, LeastLine(r.m_lines1, r.m_count1)});
        return quiet;
    case 'a':
    case 'd':
        quiet.first = std::min(r.m_first0, r.m_last0 + 1);
        quiet.second = r.m_first1;
        return quiet;
    case 'g':
        quiet.first = r.m_first0;
        quiet.second = r.m_last1 + 1;
        return quiet;
    case 'f':
        quiet.first = r.m_last0 + 1;
        quiet.second = r.m_first1;
        return quiet;
    default:
        quiet.first = r.m_last0 + 1;
        return quiet;
    }
}
