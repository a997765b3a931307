// The walk that lays the rows of a text comparison out from the change lists of
// its two pane pairs (pair 1: slots 0 and 1; pair 2 in 3-way: slots 2 and 3), kept
// apart from how a line store holds its lines so that both stores lay rows out by
// the same rules. A store hands in its line counts and receives every row through
// a sink.
#pragma once

#include "textmodel/VirtualRowRules.h"
#include "textmodel/zdxRowHost.h"

#include <cstdint>
#include <functional>

class zdxResult;

// Which slots a layout builds and which pairs it walks.
struct zdxLayoutPlan
{
    bool built[4] = {};
    bool usePair[2] = {}; // the pair's change list is walked
    bool kinds[2] = {};   // the pair's kinds are computed: both of its panes hold files
    bool reconcile = false;
    // Rows the layout may need: the lines of every loaded pane, the middle once.
    std::uint32_t capacity = 0;
};

// files: panes 1 to 3 hold a file; lines: the line counts of the four slots.
zdxLayoutPlan PlanLayout(const bool files[3], bool threeWay, bool hasList1, bool hasList2,
                         const std::uint32_t lines[4]);

class zdxRowSink
{
public:
    virtual ~zdxRowSink() = default;
    // One row of slot, whose next line is line; the side says whether the row shows
    // it. result: the number of the record under the pair's cursor (0 after the last).
    virtual void AppendRow(int slot, std::int64_t line, const zdxRowSide& side,
                           std::int32_t result) = 0;
    // count plain matching rows (kind 0, no letter) of slot from line on, each
    // consuming its line, as count calls of AppendRow would give them.
    virtual void AppendMatchingRows(int slot, std::int64_t line, std::int64_t count,
                                    std::int32_t result);
};

struct zdxLayoutInput
{
    zdxLayoutPlan plan;
    std::uint32_t lines[4] = {};
    zdxResult* lists[2] = {};
    bool relationLines = false;
    zdxPairAlignment alignment[2];
};

// What a layout of the pair's lists takes from the session: the plan of the slots to
// build, the slots' line counts, relation lines and the manual alignments.
zdxLayoutInput MakeLayoutInput(const zdxRowHost& host, bool threeWay, zdxResult* pair1,
                               zdxResult* pair2, const std::uint32_t lines[4]);

// Lays every row out into the sink, moving the lists' cursors; true when a list
// holds a record (the files differ).
bool LayOutRows(const zdxLayoutInput& input, zdxRowSink& sink);

// Where a walk over the rows stands: the next line of each slot and the record under
// each pair's cursor (null: none left). The walk keeps nothing else, so it can start
// anywhere from the state the rows laid out there recorded.
struct zdxWalkState
{
    std::int64_t next[4] = {1, 1, 1, 1};
    const change_info* record[2] = {nullptr, nullptr};
};

// The first record of a pair not yet passed at lines a and b of its sides, looked for
// from near (null: bisected in the list) backwards and forwards.
const change_info* RecordUnderCursor(zdxResult& list, const change_info* near, std::int64_t a,
                                     std::int64_t b);

// Lays rows out from state (the lists of input are not moved) until met says, before a
// row, that the walk meets rows laid out before, or no line is left; state receives
// where the walk stopped. False when neither came within limit rows.
bool LayOutRowsFrom(const zdxLayoutInput& input, zdxWalkState& state, zdxRowSink& sink,
                    const std::function<bool(const std::int64_t next[4])>& met,
                    std::uint64_t limit);
