/*
 * Works out which change records a change of one side's lines can affect, and which lines of both
 * sides have to be compared again. The constructor picks the run of records from m_first up to
 * m_end, and Place computes the stretch around it. Widening or joining changes the run or the
 * context and calls Place again. The Crosses, Keeps and Touches tests then judge the records made
 * from that comparison. Stored bounds use the numbering before the change; To and the tests add
 * m_delta where the new numbering is needed.
 */
#include "textcompare/MergeRegion.h"

#include "services/zdxResult.h"

#include <algorithm>
#include <limits>

stRecordSpan SpanOf(const change_info& record)
{
    const bool lines0 = record.m_kind == 'c' || record.m_kind == 'd' || record.m_kind == 'f';
    const bool lines1 = record.m_kind == 'c' || record.m_kind == 'a' || record.m_kind == 'g';
    stRecordSpan span;
    span.lo[0] = lines0 ? record.m_first0 : record.m_first0 + 1;
    span.hi[0] = lines0 ? record.m_last0 : record.m_first0;
    span.lo[1] = lines1 ? record.m_first1 : record.m_first1 + 1;
    span.hi[1] = lines1 ? record.m_last1 : record.m_first1;
    return span;
}

namespace {

// Whether made is old with the lines of side moved by shift.
bool SameRecord(const change_info& made, const change_info& old, int side, std::int64_t shift)
{
    const stRecordSpan a = SpanOf(made);
    const stRecordSpan b = SpanOf(old);
    for (int s = 0; s < 2; ++s) {
        const std::int64_t by = s == side ? shift : 0;
        if (a.lo[s] != b.lo[s] + by || a.hi[s] != b.hi[s] + by)
            return false;
    }
    return made.m_kind == old.m_kind;
}

} // namespace

std::int64_t ChangedLines(const change_info& record)
{
    const stRecordSpan span = SpanOf(record);
    // An empty span counts 0, as hi is lo - 1: 5..7 against 5..4 gives 3 + 0.
    return span.hi[0] - span.lo[0] + 1 + span.hi[1] - span.lo[1] + 1;
}

MergeRegion::MergeRegion(zdxResult& list, int side, std::int64_t first, std::int64_t last,
                         std::int64_t delta, const std::int64_t lines[2])
    : m_list(list), m_side(side), m_changeFirst(first), m_changeLast(last),
      m_delta(delta), m_lines{lines[0], lines[1]}
{
    // The records next to or over the changed lines; the first one after them when none.
    change_info* record =
        list.FirstNotBelow([&](const change_info& r) { return SpanOf(r).hi[side] < first - 1; });
    m_first = m_end = record;
    while (m_end) {
        const stRecordSpan span = SpanOf(*m_end);
        if (span.lo[side] > last + 1)
            break;
        m_tail = m_end;
        m_end = m_end->m_next;
    }
    Place();
}

change_info* MergeRegion::Before() const
{
    // A null m_first means no record follows the change, so the one before it is the end of the
    // list.
    return m_first ? m_first->m_prev : m_list.GetListEnd(0);
}

std::int64_t MergeRegion::Lowest(int side) const
{
    const change_info* before = Before();
    return before ? SpanOf(*before).hi[side] + 1 : 1;
}

std::int64_t MergeRegion::Highest(int side) const
{
    return m_end ? SpanOf(*m_end).lo[side] - 1 : m_lines[side];
}

// The stretch from the ends of the change and of the records it replaces, with the
// context wanted, inside the lines between the records before and after it.
void MergeRegion::Place()
{
    const int d = m_side;
    const int o = 1 - d;
    std::int64_t start[2];
    std::int64_t end[2];
    if (m_tail) {
        const stRecordSpan head = SpanOf(*m_first);
        const stRecordSpan tail = SpanOf(*m_tail);
        start[d] = std::min(m_changeFirst, head.lo[d]);
        start[o] = start[d] - (head.lo[d] - head.lo[o]);
        end[d] = std::max(m_changeLast, tail.hi[d]);
        end[o] = end[d] - (tail.hi[d] - tail.hi[o]);
    } else {
        // Inside one stretch of equal lines: the sides differ there by a fixed offset.
        const change_info* before = Before();
        // With no record on either side of the change the offset stays 0: the sides then agree
        // line for line.
        std::int64_t offset = 0;
        if (before)
            offset = SpanOf(*before).hi[d] - SpanOf(*before).hi[o];
        else if (m_end)
            offset = SpanOf(*m_end).lo[d] - SpanOf(*m_end).lo[o];
        start[d] = m_changeFirst;
        start[o] = m_changeFirst - offset;
        end[d] = m_changeLast;
        end[o] = m_changeLast - offset;
    }
    // One number serves both sides, so the ends stay opposite each other. With 8 lines wanted but
    // only 5 free above the start, both sides move up by 5.
    const std::int64_t before = std::max<std::int64_t>(
        0, std::min(m_context[0], std::min(start[d] - Lowest(d), start[o] - Lowest(o))));
    const std::int64_t after = std::max<std::int64_t>(
        0, std::min(m_context[1], std::min(Highest(d) - end[d], Highest(o) - end[o])));
    for (int s = 0; s < 2; ++s) {
        m_from[s] = start[s] - before;
        m_to[s] = end[s] + after;
    }
}

std::int64_t MergeRegion::To(int side) const
{
    return m_to[side] + (side == m_side ? m_delta : 0);
}

bool MergeRegion::AtBottom() const
{
    return m_to[0] >= m_lines[0] && m_to[1] >= m_lines[1];
}

bool MergeRegion::WidenStart()
{
    // Place cuts the doubled context to the room there is, so the record before is reached exactly
    // and the next call joins it.
    if (m_from[0] > Lowest(0) && m_from[1] > Lowest(1)) {
        m_context[0] *= 2;
        Place();
        return true;
    }
    return JoinBefore();
}

bool MergeRegion::WidenEnd()
{
    if (m_to[0] < Highest(0) && m_to[1] < Highest(1)) {
        m_context[1] *= 2;
        Place();
        return true;
    }
    return JoinAfter();
}

bool MergeRegion::JoinBefore()
{
    change_info* before = Before();
    if (!before)
        return false;
    // With nothing replaced so far the joined record is both first and last of the run, and m_end
    // already stands behind it.
    if (!m_tail)
        m_tail = before;
    m_first = before;
    // The context is now measured from the joined record, so it starts small again.
    m_context[0] = 8;
    Place();
    return true;
}

bool MergeRegion::JoinAfter()
{
    if (!m_end)
        return false;
    if (!m_tail)
        m_first = m_end;
    m_tail = m_end;
    // m_end moves past the joined record, which keeps the run without gaps.
    m_end = m_end->m_next;
    m_context[1] = 8;
    Place();
    return true;
}

bool MergeRegion::CrossesBefore(const change_info& made, std::int64_t changed) const
{
    const change_info* before = Before();
    if (!before)
        return false;
    const stRecordSpan span = SpanOf(made);
    // Lines above the change keep their numbers, so no shift is needed. If the record before ends
    // at 5 and the new one starts at 10 on both sides, 4 equal lines lie between; with 3 lines
    // changed and 2 in the record before, 4 <= 5 holds.
    const std::int64_t run = std::min(span.lo[0] - Lowest(0), span.lo[1] - Lowest(1));
    return run <= changed + ChangedLines(*before);
}

bool MergeRegion::CrossesAfter(const change_info& made, std::int64_t changed) const
{
    if (!m_end)
        return false;
    const stRecordSpan span = SpanOf(made);
    std::int64_t run = std::numeric_limits<std::int64_t>::max();
    // Highest counts in old numbers and the new record in new ones, hence the shift on the changed
    // side: 40 + 2 - 35 leaves 7 lines.
    for (int side = 0; side < 2; ++side)
        run = std::min(run, Highest(side) + (side == m_side ? m_delta : 0) - span.hi[side]);
    return run <= changed + ChangedLines(*m_end);
}

// Only a record wholly above (or below) the changed lines can stand as it stood.
bool MergeRegion::KeepsFirst(const change_info& made) const
{
    return m_tail && SpanOf(*m_first).hi[m_side] < m_changeFirst &&
           SameRecord(made, *m_first, m_side, 0);
}

bool MergeRegion::KeepsLast(const change_info& made) const
{
    return m_tail && SpanOf(*m_tail).lo[m_side] > m_changeLast &&
           SameRecord(made, *m_tail, m_side, m_delta);
}

bool MergeRegion::Touches(const change_info& made) const
{
    const stRecordSpan span = SpanOf(made);
    return span.lo[m_side] <= m_changeLast + m_delta + 1 && span.hi[m_side] >= m_changeFirst - 1;
}
