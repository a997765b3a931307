// The quick relayout after editing or merging, without comparing again. Every line
// the last layout placed keeps its row (the row numbers of the slots are aligned),
// so rows come back in the order of those rows; a line added since follows the
// line before it. An added line that stands in a gap opposite a line of the other
// side with the same text (the copy a merge made of it) shares that line's row, so
// a merged block lines up as a fresh comparison would show it; other added lines
// stand opposite padding.
#include "textmodel/CText3ModeResultWrapper.h"

#include "textmodel/LineRoutines.h"
#include "textmodel/VirtualRowLayout.h"
#include "textmodel/zdxRowHost.h"

#include <array>
#include <cstring>

namespace {

// A pair padded on both sides waits for the 3-way reconciliation.
constexpr unsigned char kLiteUndecided = 0xFF;
constexpr int kFirstSlot[2] = {0, 2};
constexpr int kSecondSlot[2] = {1, 3};

struct Unit
{
    LineTableItem* item = nullptr;
    std::int64_t line = 0;
    std::uint64_t key = 0;    // the line's row, or that of the placed line before an added one
    std::uint32_t ord = 0;    // 0 for a placed line; 1, 2, ... for the lines added after it
    std::uint32_t result = 0; // the change record of a placed line's row
};

bool Before(const Unit& a, const Unit& b)
{
    return a.key < b.key || (a.key == b.key && a.ord < b.ord);
}

bool SamePlace(const Unit& a, const Unit& b)
{
    return a.key == b.key && a.ord == b.ord;
}

using RowUnits = std::array<const Unit*, 4>;

bool SameText(const LineTableItem& a, const LineTableItem& b)
{
    int lengthA = 0, lengthB = 0;
    const char* textA = GetERLineFromItem(&a, 0, &lengthA, nullptr, 0);
    const char* textB = GetERLineFromItem(&b, 0, &lengthB, nullptr, 0);
    return lengthA == lengthB && (lengthA == 0 || std::memcmp(textA, textB, lengthA) == 0);
}

bool HasAdded(const RowUnits& row)
{
    for (const Unit* unit : row) {
        if (unit && unit->ord > 0)
            return true;
    }
    return false;
}

// Whether row j may join row i: no slot holds a line in both, an added line takes
// part, and every pair of lines the join brings face to face has the same text.
bool CanJoin(const zdxLayoutPlan& plan, const RowUnits& i, const RowUnits& j)
{
    for (int s = 0; s < 4; ++s) {
        if (i[s] && j[s])
            return false;
    }
    if (!HasAdded(i) && !HasAdded(j))
        return false;
    bool faced = false;
    for (int p = 0; p < 2; ++p) {
        if (!plan.kinds[p])
            continue;
        const int f = kFirstSlot[p], g = kSecondSlot[p];
        const Unit* first = i[f] ? i[f] : j[f];
        const Unit* second = i[g] ? i[g] : j[g];
        if (!first || !second || (i[f] && i[g]) || (j[f] && j[g]))
            continue;
        if (!SameText(*first->item, *second->item))
            return false;
        faced = true;
    }
    return faced;
}

// Lets added lines join the rows of equal lines of the other side in their gap.
void JoinAddedLines(const zdxLayoutPlan& plan, std::vector<RowUnits>& rows)
{
    std::vector<bool> gone(rows.size(), false);
    for (std::size_t j = 1; j < rows.size(); ++j) {
        std::size_t target = rows.size();
        for (std::size_t k = j; k-- > 0;) {
            if (gone[k])
                continue;
            bool blocked = false;
            for (int s = 0; s < 4; ++s)
                blocked = blocked || (rows[j][s] && rows[k][s]);
            if (blocked)
                break;
            if (CanJoin(plan, rows[k], rows[j]))
                target = k;
        }
        if (target == rows.size())
            continue;
        for (int s = 0; s < 4; ++s) {
            if (rows[j][s])
                rows[target][s] = rows[j][s];
        }
        gone[j] = true;
    }
    std::size_t kept = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!gone[r])
            rows[kept++] = rows[r];
    }
    rows.resize(kept);
}

zdxRowSide Side(unsigned char kind, char letter)
{
    return zdxRowSide{kind, letter, false};
}

// Padding of one side opposite the line of the other side.
zdxRowSide PaddingOpposite(bool firstSide, const zdxRowSide& line)
{
    if (line.kind == zdxRowKind::kMatch)
        return firstSide ? Side(zdxRowKind::kIgnoredPadFirst, 'f')
                         : Side(zdxRowKind::kIgnoredPadSecond, 'g');
    if (line.letter == 'c')
        return firstSide ? Side(zdxRowKind::kPadFirst, 'c') : Side(zdxRowKind::kPadSecond, 'c');
    return firstSide ? Side(zdxRowKind::kPadFirst, 'b') : Side(zdxRowKind::kPadSecond, 'e');
}

// Kinds and letters of a pair's two sides on one row; both sides padding is left
// to the 3-way reconciliation.
zdxRowPair GetVirtualLineTypeLite(const Unit* first, const Unit* second)
{
    const auto own = [](const Unit& unit, char addedLetter) {
        const LineTableItem& item = *unit.item;
        if (unit.ord > 0)
            return Side(zdxRowKind::kDiffer, addedLetter);
        if (item.flags & zdxLineFlags::kQuickDiffer)
            return Side(zdxRowKind::kDiffer, item.symbol ? item.symbol : addedLetter);
        return Side(item.type, item.symbol);
    };
    zdxRowPair pair;
    if (first && second) {
        if (first->ord > 0 || second->ord > 0) {
            const bool same = SameText(*first->item, *second->item);
            pair.first = same ? Side(zdxRowKind::kMatch, 0) : Side(zdxRowKind::kDiffer, 'c');
            pair.second = pair.first;
        } else if ((first->item->flags | second->item->flags) & zdxLineFlags::kQuickDiffer) {
            pair.first = pair.second = Side(zdxRowKind::kDiffer, 'c');
        } else {
            pair.first = own(*first, 'd');
            pair.second = own(*second, 'a');
        }
    } else if (first) {
        pair.first = own(*first, 'd');
        pair.second = PaddingOpposite(false, pair.first);
    } else if (second) {
        pair.second = own(*second, 'a');
        pair.first = PaddingOpposite(true, pair.second);
    } else {
        pair.first.kind = pair.second.kind = kLiteUndecided;
    }
    return pair;
}

// A pair padded on both sides follows the other pair's padding of the middle file.
void ReconcileBothPadded(zdxRowPair& padded, const zdxRowSide& otherMiddle)
{
    if (padded.first.kind != kLiteUndecided)
        return;
    if (otherMiddle.kind > 4 && otherMiddle.kind != kLiteUndecided) {
        padded.first = Side(zdxRowKind::kIgnoredPadFirst, 'f');
        padded.second = Side(zdxRowKind::kIgnoredPadSecond, 'g');
    } else {
        padded.first = Side(zdxRowKind::kPadFirst, 'c');
        padded.second = Side(zdxRowKind::kPadSecond, 'c');
    }
}

// The line before a run of padding carries the run's letter ('b' first side, 'e'
// second side).
void MarkLinesBeforePadding(std::vector<std::array<zdxRowSide, 4>>& sides,
                            const std::vector<RowUnits>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int s = 0; s < 4; ++s) {
            zdxRowSide& side = sides[r][s];
            if (!rows[r][s] || side.kind != zdxRowKind::kMatch)
                continue;
            const char run = s % 2 == 0 ? 'b' : 'e';
            const bool before = r + 1 < rows.size() && !rows[r + 1][s] &&
                                sides[r + 1][s].letter == run &&
                                (sides[r + 1][s].kind == zdxRowKind::kPadFirst ||
                                 sides[r + 1][s].kind == zdxRowKind::kPadSecond);
            if (before)
                side.letter = run;
            else if (side.letter == run)
                side.letter = 0;
        }
    }
}

// The lines of slot s with their places: a line the last layout placed is one its
// rows still point at. The placed lines keep their order, so each is looked for just
// past the one before it.
std::vector<Unit> CollectUnits(const CText3ModeResultWrapper& store, int s)
{
    std::vector<Unit> units;
    const LineTableItem* head = store.GetLineTable(s);
    std::uint64_t key = 0;
    std::uint32_t ord = 0;
    std::int64_t line = 0;
    std::int64_t near = 1;
    for (LineTableItem* item = head ? head->next : nullptr; item; item = item->next) {
        const unsigned laidOut =
            item->flags & zdxLineFlags::kInserted ? 0 : store.LaidOutLineOf(s, item, near);
        if (laidOut > 0)
            near = std::int64_t(laidOut) + 1;
        const std::int32_t row = store.RowOfLaidOutLine(s, laidOut);
        std::uint32_t result = 0;
        if (row > 0 && std::uint64_t(row) > key) {
            key = std::uint64_t(row);
            ord = 0;
            result = store.RowResult(s, row);
        } else {
            ++ord;
        }
        units.push_back(Unit{item, ++line, key, ord, result});
    }
    return units;
}

// Rows in the order of the lines' places; lines of the same place share a row. In
// the relation-lines view every slot simply lists its lines.
std::vector<RowUnits> RowsByPlace(const std::vector<Unit> (&units)[4], bool relationLines)
{
    std::vector<RowUnits> rows;
    std::size_t at[4] = {};
    for (;;) {
        const Unit* least = nullptr;
        for (int s = 0; s < 4; ++s) {
            if (at[s] < units[s].size() && (!least || Before(units[s][at[s]], *least)))
                least = &units[s][at[s]];
        }
        if (!least)
            return rows;
        RowUnits row{};
        const Unit place = *least;
        for (int s = 0; s < 4; ++s) {
            if (at[s] < units[s].size() && (relationLines || SamePlace(units[s][at[s]], place)))
                row[s] = &units[s][at[s]++];
        }
        rows.push_back(row);
    }
}

// An added line opposite padding marks the line it would have faced.
void MarkPartners(const std::vector<RowUnits>& rows, std::size_t r, const zdxLayoutPlan& plan)
{
    for (int s = 0; s < 4; ++s) {
        const Unit* unit = rows[r][s];
        if (!unit || unit->ord == 0 || !plan.kinds[s / 2] || rows[r][s ^ 1])
            continue;
        for (std::size_t n = r + 1; n < rows.size(); ++n) {
            if (rows[n][s ^ 1]) {
                rows[n][s ^ 1]->item->flags |= zdxLineFlags::kPartner;
                break;
            }
        }
    }
}

std::vector<std::array<zdxRowSide, 4>> RowSides(const std::vector<RowUnits>& rows,
                                                const zdxLayoutPlan& plan, bool relationLines)
{
    std::vector<std::array<zdxRowSide, 4>> sides(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        zdxRowPair pairs[2];
        for (int p = 0; p < 2; ++p) {
            if (plan.kinds[p])
                pairs[p] = GetVirtualLineTypeLite(rows[r][kFirstSlot[p]], rows[r][kSecondSlot[p]]);
        }
        ReconcileBothPadded(pairs[0], pairs[1].first);
        ReconcileBothPadded(pairs[1], pairs[0].second);
        sides[r] = {pairs[0].first, pairs[0].second, pairs[1].first, pairs[1].second};
        MarkPartners(rows, r, plan);
        for (zdxRowSide& side : sides[r]) {
            if (relationLines && (side.letter == 'f' || side.letter == 'g'))
                side.letter = 0;
        }
    }
    if (!relationLines)
        MarkLinesBeforePadding(sides, rows);
    return sides;
}

} // namespace

int CText3ModeResultWrapper::UpdateMaps(unsigned extra)
{
    return FillLineTableNewLite(extra);
}

// The count of re-inserted lines that callers pass is not needed: no row reaches
// past the last line of every slot.
int CText3ModeResultWrapper::FillLineTableNewLite(unsigned)
{
    zdxRowHost* host = RowHost();
    if (!host)
        return 0;
    for (int s = 0; s < kSlots; ++s)
        UpdateRealLineCount(s);
    const bool files[3] = {host->PaneHasFile(1), host->PaneHasFile(2), host->PaneHasFile(3)};
    const zdxLayoutPlan plan = PlanLayout(files, m_b3Way != 0, true, true, m_nRealCount);

    std::vector<Unit> units[kSlots];
    for (int s = 0; s < kSlots; ++s) {
        if (plan.built[s])
            units[s] = CollectUnits(*this, s);
    }
    const bool relationLines = host->IsRelationLinesMode();
    RowBuild builds[kSlots];
    StartRows(plan.capacity, plan.built, relationLines, nullptr, builds);

    std::vector<RowUnits> rows = RowsByPlace(units, relationLines);
    if (!relationLines)
        JoinAddedLines(plan, rows);
    const std::vector<std::array<zdxRowSide, 4>> sides = RowSides(rows, plan, relationLines);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int s = 0; s < kSlots; ++s) {
            const Unit* unit = rows[r][s];
            // The relation-lines view has no padding of its own here.
            if (!plan.built[s] || (relationLines && !unit))
                continue;
            AddLineToVirtualTable(s, builds[s], unit ? unit->line : 0, unit ? unit->item : nullptr,
                                  sides[r][s], unit ? unit->result : 0);
        }
    }
    FinishRows(plan.built, builds);
    return 1;
}
