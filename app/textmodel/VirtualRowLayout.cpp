#include "textmodel/VirtualRowLayout.h"

#include "services/zdxResult.h"

#include <algorithm>

namespace {

// Slot s belongs to pair s / 2 and is its first side when s is even; Walk relies on both, so the
// numbering must stay in step with these tables.
constexpr int kFirstSlot[2] = {0, 2};
constexpr int kSecondSlot[2] = {1, 3};

bool HasLinesLeft(const zdxLayoutPlan& plan, const std::uint32_t lines[4],
                  const std::int64_t next[4])
{
    for (int s = 0; s < 4; ++s) {
        // Lines count from 1, so a slot with 10 lines is used up once its next line is 11.
        if (plan.built[s] && next[s] <= lines[s])
            return true;
    }
    return false;
}

// Rows from next on that every walked pair gives plain matching rows on all sides,
// bounded by the rows the walk may still lay out (0 when the next row is not one).
std::int64_t QuietRun(const zdxLayoutPlan& plan, const std::uint32_t lines[4],
                      const std::int64_t next[4], const zdxQuietLines quiet[2],
                      std::uint64_t triesLeft)
{
    // Capped before the cast: a larger unsigned limit would turn negative and end every run.
    std::int64_t run = std::int64_t(std::min<std::uint64_t>(triesLeft, INT64_MAX));
    std::int64_t linesLeft = 0;
    for (int s = 0; s < 4; ++s) {
        if (plan.built[s])
            linesLeft = std::max(linesLeft, std::int64_t(lines[s]) + 1 - next[s]);
    }
    run = std::min(run, linesLeft);
    for (int p = 0; p < 2 && run > 0; ++p) {
        if (!plan.usePair[p])
            continue;
        const int sides[2] = {kFirstSlot[p], kSecondSlot[p]};
        const std::int64_t limits[2] = {quiet[p].first, quiet[p].second};
        for (int k = 0; k < 2; ++k) {
            const std::int64_t room = limits[k] - next[sides[k]];
            if (room <= 0)
                return 0;
            // A slot not built keeps its next line.
            if (plan.built[sides[k]])
                run = std::min(run, room);
        }
    }
    return run;
}

} // namespace

// The default unrolls the run into single rows, so a sink that overrides only AppendRow still gets
// each of them.
void zdxRowSink::AppendMatchingRows(int slot, std::int64_t line, std::int64_t count,
                                    std::int32_t result)
{
    for (std::int64_t k = 0; k < count; ++k)
        AppendRow(slot, line + k, zdxRowSide{}, result);
}

zdxLayoutPlan PlanLayout(const bool files[3], bool threeWay, bool hasList1, bool hasList2,
                         const std::uint32_t lines[4])
{
    const bool f1 = files[0], f2 = files[1], f3 = files[2];
    zdxLayoutPlan plan;
    plan.built[0] = f1;
    plan.built[1] = f2;
    // The middle file gets its second slot only beside a third file or when it stands alone: with
    // files 1 and 2 only, slot 1 is enough.
    plan.built[2] = f2 && threeWay && (f3 || !f1);
    plan.built[3] = f3;
    plan.usePair[0] = hasList1 && (f1 || f2);
    plan.usePair[1] = hasList2 && (f3 || f2) && threeWay && (f3 || plan.built[2]);
    plan.kinds[0] = plan.usePair[0] && f1 && f2;
    plan.kinds[1] = plan.usePair[1] && f3 && f2;
    plan.reconcile = f1 && f2 && f3;
    // Slots 1 and 2 hold the same pane, so the larger count stands for both: 10, 20, 20 and 5
    // lines give 35.
    plan.capacity =
        (f1 ? lines[0] : 0) + (f2 ? std::max(lines[1], lines[2]) : 0) + (f3 ? lines[3] : 0);
    return plan;
}

namespace {

// The walk from a state: each step lays out a run of plain matching rows or one row of
// every built slot, and nextRecord(p, record) moves a pair's cursor on. Stops before a
// step when met(next) says so (true comes back), when no line is left or after tries
// steps (false).
template <class NextRecord, class Met>
bool Walk(const zdxLayoutInput& input, change_info (&record)[2], std::int64_t (&next)[4],
          zdxRowSink& sink, NextRecord&& nextRecord, Met&& met, std::uint64_t tries)
{
    const zdxLayoutPlan& plan = input.plan;
    // Depends on nothing but the record and the alignment, so it is worked out again only when a
    // cursor moves.
    zdxQuietLines quiet[2];
    for (int p = 0; p < 2; ++p)
        quiet[p] = GetQuietLines(record[p], input.alignment[p]);
    for (std::uint64_t tried = 0; tried < tries; ++tried) {
        if (met(next))
            return true;
        if (!HasLinesLeft(plan, input.lines, next))
            return true;
        const std::int64_t run = QuietRun(plan, input.lines, next, quiet, tries - tried);
        // A single quiet row gains nothing from the bulk call and takes the general way below.
        if (run > 1) {
            for (int s = 0; s < 4; ++s) {
                if (!plan.built[s])
                    continue;
                sink.AppendMatchingRows(s, next[s], run, record[s / 2].m_number);
                next[s] += run;
            }
            // The loop adds the last one itself: a run of 5 at tried 10 goes on at 15, so tries
            // counts rows, not passes.
            tried += std::uint64_t(run) - 1;
            continue;
        }
        zdxRowPair pairs[2];
        for (int p = 0; p < 2; ++p) {
            if (plan.kinds[p])
                pairs[p] = GetVirtualLineType(record[p], next[kFirstSlot[p]], next[kSecondSlot[p]],
                                              input.relationLines, input.alignment[p]);
        }
        if (plan.kinds[0] && plan.kinds[1] && plan.reconcile)
            ReconcileThreeWay(pairs[0], pairs[1]);
        const zdxRowSide sides[4] = {pairs[0].first, pairs[0].second, pairs[1].first,
                                     pairs[1].second};
        for (int s = 0; s < 4; ++s) {
            if (!plan.built[s])
                continue;
            sink.AppendRow(s, next[s], sides[s], record[s / 2].m_number);
            // A row that consumes no line leaves the slot where it is, and the same line is
            // offered again in the next row.
            if (ConsumesLine(s % 2 == 0, sides[s]))
                ++next[s];
        }
        for (int p = 0; p < 2; ++p) {
            // Tested after the next lines have moved, so the finished row still carried the old
            // record's number. A record of kind 0 is never moved past.
            if (plan.usePair[p] && record[p].m_kind &&
                MoveResultToNext(record[p], next[kFirstSlot[p]], next[kSecondSlot[p]])) {
                nextRecord(p, record[p]);
                quiet[p] = GetQuietLines(record[p], input.alignment[p]);
            }
        }
    }
    return false;
}

} // namespace

bool LayOutRows(const zdxLayoutInput& input, zdxRowSink& sink)
{
    const zdxLayoutPlan& plan = input.plan;
    change_info record[2];
    for (int p = 0; p < 2; ++p) {
        if (plan.usePair[p] && input.lists[p] && input.lists[p]->Reset())
            input.lists[p]->GetNextResult(record[p]);
    }
    std::int64_t next[4] = {1, 1, 1, 1};
    if (!HasLinesLeft(plan, input.lines, next))
        return false;
    // Read before the walk, which overwrites both records as it moves on.
    const bool differs = record[0].m_kind != 0 || record[1].m_kind != 0;
    // The walk ends when the lines run out; the limit also ends it if rows stop consuming lines.
    // The cast comes before the addition so that adding 1 cannot wrap.
    Walk(
        input, record, next, sink,
        [&](int p, change_info& out) { input.lists[p]->GetNextResult(out); },
        [](const std::int64_t*) { return false; }, std::uint64_t(plan.capacity) + 1);
    return differs;
}

const change_info* RecordUnderCursor(zdxResult& list, const change_info* near, std::int64_t a,
                                     std::int64_t b)
{
    // A pair the change left has no record to start from: walking from its first one
    // would cost the whole list, each time.
    if (!near)
        list.EnsureAuxTable();
    // The bisection finds nothing when every record is passed; the search then starts at the
    // list's end.
    const change_info* at = near ? near : list.FirstNotBelow([a, b](const change_info& r) {
        return MoveResultToNext(r, a, b);
    });
    if (!near && !list.GetList(0))
        return nullptr;
    if (!at)
        at = list.GetListEnd(0);
    // Near may lie on either side of the wanted record. This goes back while the previous record
    // is not passed yet, the next loop forward over passed ones, giving null after the last.
    while (at && at->m_prev && !MoveResultToNext(*at->m_prev, a, b))
        at = at->m_prev;
    while (at && MoveResultToNext(*at, a, b))
        at = at->m_next;
    return at;
}

bool LayOutRowsFrom(const zdxLayoutInput& input, zdxWalkState& state, zdxRowSink& sink,
                    const std::function<bool(const std::int64_t next[4])>& met, std::uint64_t limit)
{
    change_info record[2];
    // Walk sees only copies of the records, so the real list nodes are followed here and go back
    // into state at the end.
    const change_info* at[2] = {state.record[0], state.record[1]};
    // A record's own number may be stale: its list tells the true one.
    const auto copy = [&input](int p, const change_info& from, change_info& out) {
        out = from;
        if (input.lists[p])
            out.m_number = input.lists[p]->NumberOf(&from);
    };
    for (int p = 0; p < 2; ++p) {
        if (input.plan.usePair[p] && at[p])
            copy(p, *at[p], record[p]);
    }
    const bool stopped = Walk(
        input, record, state.next, sink,
        [&](int p, change_info& out) {
            at[p] = at[p] ? at[p]->m_next : nullptr;
            if (at[p])
                copy(p, *at[p], out);
            else
                out = change_info();
        },
        met, limit);
    // Walk has already moved state.next in place. A pair that is not walked gets back the record
    // it came with.
    state.record[0] = at[0];
    state.record[1] = at[1];
    return stopped;
}

zdxLayoutInput MakeLayoutInput(const zdxRowHost& host, bool threeWay, zdxResult* pair1,
                               zdxResult* pair2, const std::uint32_t lines[4])
{
    // Panes count from 1 but files from 0, so pane 1 lands in files[0].
    const bool files[3] = {host.PaneHasFile(1), host.PaneHasFile(2), host.PaneHasFile(3)};
    zdxLayoutInput input;
    std::copy(lines, lines + 4, input.lines);
    input.plan = PlanLayout(files, threeWay, pair1 != nullptr, pair2 != nullptr, input.lines);
    input.lists[0] = pair1;
    input.lists[1] = pair2;
    input.relationLines = host.IsRelationLinesMode();
    // The middle pane is the second side of pair 1 and the first side of pair 2, so its manual
    // alignment goes into both.
    input.alignment[0] = MakePairAlignment(host.GetManualAlignment(1), host.GetManualAlignment(2));
    input.alignment[1] = MakePairAlignment(host.GetManualAlignment(2), host.GetManualAlignment(3));
    return input;
}
