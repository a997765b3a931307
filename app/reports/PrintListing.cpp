/*
 * Turns the paired rows of a text comparison into a numbered sequence of printed lines. Both
 * counting and fetching a page run the same walk, so their numbering agrees: Paginate walks
 * everything and saves a state for each page, and LinesOfPage resumes from the saved state and
 * keeps only the lines in its range. Paginate must therefore run before pages are asked for. In
 * each step the walk advances the slot counters and then lets each active pair decide what to
 * emit.
 */
#include "reports/PrintListing.h"

#include <algorithm>

namespace {

bool IsFiller(int type)
{
    return type >= 2 && type <= 4;
}

bool IsDifference(int type)
{
    return type >= 1 && type <= 4;
}

// The most lines one step emits: a separator and two rows for each pair.
constexpr int kMostLinesOfAStep = 6;

} // namespace

PrintListing::PrintListing(const zdxReportRows& rows, const bool present[3], int showMode,
                           bool relationLines)
    : m_rows(rows), m_showMode(showMode), m_relationLines(relationLines)
{
    std::copy(present, present + 3, m_present);
    for (int slot = 0; slot < 4; ++slot)
        m_slotRows[slot] = rows.Inited() ? std::max(0, rows.ShownCount(slot, 0)) : 0;
    // Start reads m_present, so the copy above must come first. A pair takes part only when both
    // its sides are present, and the longest slot of those pairs sets the number of steps.
    const State start = Start();
    if (start.take12)
        m_steps = std::max(m_slotRows[0], m_slotRows[1]);
    if (start.take23)
        m_steps = std::max({m_steps, m_slotRows[2], m_slotRows[3]});
}

PrintListing::State PrintListing::Start() const
{
    State s;
    s.take12 = m_present[0] && m_present[1];
    s.take23 = m_present[1] && m_present[2];
    return s;
}

void PrintListing::Paginate(int perPage)
{
    m_perPage = std::max(1, perPage);
    m_starts.clear();
    m_starts.push_back(Start());
    m_count = Walk(Start(), 0, nullptr, &m_starts);
    const std::int64_t pages = (m_count + m_perPage - 1) / m_perPage;
    // The walk also stores states for pages that might start within a step's reach; this drops the
    // surplus. 101 lines at 50 a page leave 3 states, no lines leave none.
    m_starts.resize(static_cast<std::size_t>(pages));
}

std::vector<stListingLine> PrintListing::LinesOfPage(int page) const
{
    std::vector<stListingLine> lines;
    if (page < 1 || page > PageCount())
        return lines;
    const std::int64_t first = std::int64_t(page - 1) * m_perPage + 1;
    Walk(m_starts[page - 1], first, &lines, nullptr);
    return lines;
}

// The state is taken by value, so saved page starts stay unchanged. The returned count covers the
// whole listing only when out is null, since a page walk stops soon after its last line.
std::int64_t PrintListing::Walk(State s, std::int64_t first, std::vector<stListingLine>* out,
                                std::vector<State>* starts) const
{
    while (s.step < m_steps && (!out || s.line <= first + m_perPage)) {
        if (starts) {
            // This step may emit the first line of every page that starts in its reach.
            const std::int64_t page = (s.line - 1) / m_perPage;
            const std::int64_t from = (s.line - 1) % m_perPage == 0 ? page : page + 1;
            const std::int64_t to = (s.line - 1 + kMostLinesOfAStep) / m_perPage;
            if (starts->size() <= static_cast<std::size_t>(to))
                starts->resize(static_cast<std::size_t>(to) + 1);
            for (std::int64_t p = from; p <= to; ++p)
                (*starts)[static_cast<std::size_t>(p)] = s;
        }
        bool nextStep = true;
        for (int slot = 0; slot < 4; ++slot) {
            // Counters are 1-based and go from 0 to 1 in the first step, even for a held slot. A
            // held slot shows its row again against the next row of its partner.
            if (!s.held[slot] || s.counter[slot] < 1)
                ++s.counter[slot];
            else if (slot == 0)
                nextStep = false; // a held left side of pair 1-2 runs the step again
            s.held[slot] = false;
        }
        // The step is compared with the left slot's rows, and a pair switched off here stays off
        // for the rest of the walk.
        if (s.step >= m_slotRows[0])
            s.take12 = false;
        if (s.step >= m_slotRows[2])
            s.take23 = false;
        if (s.take12)
            DecidePair(s, 1, first, out);
        if (s.take23)
            DecidePair(s, 2, first, out);
        if (nextStep)
            ++s.step;
    }
    // Closes a run of matching rows that reaches the end of the listing.
    if (s.step >= m_steps && s.inMatch && m_showMode == 0)
        Emit(s, stListingLine{}, first, out);
    return s.line - 1;
}

void PrintListing::Emit(State& s, const stListingLine& line, std::int64_t first,
                        std::vector<stListingLine>* out) const
{
    if (out && s.line >= first && s.line < first + m_perPage)
        out->push_back(line);
    // Counts lines outside the page too, as the numbering depends on it.
    ++s.line;
}

void PrintListing::DecidePair(State& s, int pair, std::int64_t first,
                              std::vector<stListingLine>* out) const
{
    const int l = pair == 1 ? 0 : 2;
    const int r = l + 1;
    const int tL = m_rows.GetDiff(l, s.counter[l]);
    const int tR = m_rows.GetDiff(r, s.counter[r]);
    const int sL = m_rows.GetSymb(l, s.counter[l]);
    const int sR = m_rows.GetSymb(r, s.counter[r]);
    const int m = m_showMode;
    // Any type outside 1 to 4 counts as matching here. inMatch starts false, so in mode 0 a
    // listing that opens with matching rows begins with a separator; both pairs share the flag.
    if (!IsDifference(tL) && !IsDifference(tR) && m != 1) {
        if (!s.inMatch && m == 0)
            Emit(s, stListingLine{}, first, out);
        s.inMatch = true;
        EmitEntry(s, 0, pair, first, out);
        return;
    }
    int kind = -1;
    if (m != 2) {
        if (tL == 1 && tR == 1)
            kind = 1;
        else if (IsFiller(tL) && tR == 1)
            kind = 2;
        else if (tL == 1 && IsFiller(tR))
            kind = 3;
        else if (IsFiller(tL) && IsFiller(tR))
            kind = 4;
    }
    // With relation lines, a changed row may face a matching one. The changed side is printed
    // alone and the matching side is held: left 'd' against right 'e' gives kind 3 and holds the
    // right row for the next left row.
    if (kind < 0 && m_relationLines) {
        int hold = -1;
        if (tL == 1 && tR == 0 && (sL == 'c' || sL == 'd') && sR == 'e')
            kind = 3, hold = r;
        else if (tL == 0 && tR == 1 && sL == 'b' && (sR == 'a' || sR == 'c'))
            kind = 2, hold = l;
        else if (tL == 1 && tR == 0 && sL == 'd' && !sR)
            kind = 3, hold = r;
        else if (tL == 0 && tR == 1 && !sL && sR == 'a')
            kind = 2, hold = l;
        else if (tL == 1 && tR == 0 && sL == 'c' && !sR)
            kind = 3, hold = r;
        else if (tL == 0 && tR == 1 && !sL && sR == 'c')
            kind = 2, hold = l;
        if (hold >= 0)
            s.held[hold] = true;
        // In mode 2 nothing is printed, but the hold is already set, so the rows pair up as they
        // do in the other modes.
        if (kind >= 0 && m == 2) {
            s.inMatch = false;
            return;
        }
    }
    if (kind < 0)
        return;
    if (s.inMatch && m == 0)
        Emit(s, stListingLine{}, first, out);
    EmitEntry(s, kind, pair, first, out);
    s.inMatch = false;
}

void PrintListing::EmitEntry(State& s, int kind, int pair, std::int64_t first,
                             std::vector<stListingLine>* out) const
{
    // Each row is its own pane's row: its own slot's counter.
    const int leftSlot = pair == 1 ? 0 : 2;
    const stListingLine left{pair == 1 ? 1 : 2, pair, s.counter[leftSlot]};
    const stListingLine right{pair == 1 ? 2 : 3, pair, s.counter[leftSlot + 1]};
    // The outer pane is printed first, so changed rows of pair 2 come out as pane 3, then pane 2.
    // Kind 0 prints the outer row once, kind 4 prints it twice.
    const stListingLine& outer = pair == 1 ? left : right; // pane 1 or pane 3
    switch (kind) {
    case 0:
        Emit(s, outer, first, out);
        break;
    case 1:
        Emit(s, outer, first, out);
        Emit(s, pair == 1 ? right : left, first, out);
        break;
    case 2:
        Emit(s, right, first, out);
        break;
    case 3:
        Emit(s, left, first, out);
        break;
    case 4:
        Emit(s, outer, first, out);
        Emit(s, outer, first, out);
        break;
    }
}
