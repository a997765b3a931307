// Where a change of the lines of one side of a pane pair can change the pair's change
// records: the records next to or over the changed lines, and a stretch of both sides
// around them, with lines of equal context on each end, that stops at the records
// before and after it. Between two records the sides' lines stand opposite each other
// one for one, so the two ends of the stretch are opposite lines on both sides.
//
// Sides are those of the pair's records (0 the left slot, 1 the right slot). Lines
// of the changed side are numbered as they stood before the change for the records
// and as they stand after it for the stretch. User-interface thread only.
#pragma once

#include <cstdint>

struct change_info;
class zdxResult;

// The lines a record covers on each side; a side without lines holds the place after
// line lo - 1 (hi = lo - 1).
struct stRecordSpan
{
    std::int64_t lo[2] = {0, 0};
    std::int64_t hi[2] = {0, 0};
};
stRecordSpan SpanOf(const change_info& record);
// The lines a record changes, on both sides.
std::int64_t ChangedLines(const change_info& record);

class MergeRegion
{
public:
    // side: the changed side; lines first..last of it were replaced by last - first + 1
    // + delta lines (last = first - 1: lines were only put in after first - 1); lines:
    // the line count of each side before the change.
    MergeRegion(zdxResult& list, int side, std::int64_t first, std::int64_t last,
                std::int64_t delta, const std::int64_t lines[2]);

    // The records the change replaces: from First() up to End(), End() not included
    // (null: the end of the chain; First() == End(): none, the new ones go before End()).
    change_info* First() const { return m_first; }
    change_info* End() const { return m_end; }
    // The record kept just before the stretch; null when there is none.
    change_info* Before() const;
    // The stretch: lines From(side)..To(side), the changed side numbered after the change.
    std::int64_t From(int side) const { return m_from[side]; }
    std::int64_t To(int side) const;
    // Whether the stretch reaches the first line / the last line of both sides.
    bool AtTop() const { return m_from[0] == 1 && m_from[1] == 1; }
    bool AtBottom() const;

    // Takes more context at the start (or end); once the context reaches the record
    // there, that record joins those replaced. False when there is nothing more.
    bool WidenStart();
    bool WidenEnd();
    // The record before (or after) the stretch joins those replaced at once. False when
    // there is none.
    bool JoinBefore();
    bool JoinAfter();

    // Whether the whole pair could pair lines across the equal lines between a record
    // made in the stretch and the record kept before (or after) the stretch: there are
    // no more of them, on the side with fewer, than the lines changed, that record's
    // included. changed: the lines the records made change.
    bool CrossesBefore(const change_info& made, std::int64_t changed) const;
    bool CrossesAfter(const change_info& made, std::int64_t changed) const;
    // Whether a record made in the stretch is the first (or last) record replaced, as
    // it stood: the comparison again left that end of the stretch as it was.
    bool KeepsFirst(const change_info& made) const;
    bool KeepsLast(const change_info& made) const;
    // Whether a record made in the stretch meets the changed lines.
    bool Touches(const change_info& made) const;

private:
    void Place();

    // The first and last line the stretch may take on a side: those between the records
    // before and after it (before the change).
    std::int64_t Lowest(int side) const;
    std::int64_t Highest(int side) const;

    zdxResult& m_list;
    int m_side;
    std::int64_t m_changeFirst;
    std::int64_t m_changeLast;
    std::int64_t m_delta;
    std::int64_t m_lines[2];
    change_info* m_first = nullptr;
    change_info* m_end = nullptr;
    change_info* m_tail = nullptr;      // the last record replaced, null when none
    std::int64_t m_context[2] = {8, 8}; // lines wanted before and after
    std::int64_t m_from[2] = {1, 1};
    std::int64_t m_to[2] = {0, 0}; // before the change
};
