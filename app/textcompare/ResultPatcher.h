// The change records of the pane pairs after a merge, found without comparing the whole
// pair again: the destination's changed lines are compared anew in a stretch around
// them (MergeRegion) as a comparison of the whole pair would compare there, with the
// pair's class counts kept up to date for the discarding of confusing lines, and the
// new records take the place of those the stretch held; the records below move with
// the lines. Where the whole pair could come out otherwise (a threshold of the
// engine crossed, a class that changed standing elsewhere in a changed place, a
// stretch that cannot be bounded) the caller compares the whole pair.
//
// Undoing a merge puts the records and the counts the merge replaced back.
// User-interface thread only.
#pragma once

#include "textcompare/stResultPatch.h"
#include "textcompare/stUndoRedoData.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CDiffHost;
class CDiffLineFilter;
class CMainTextWrapper;
class LineClassCounts;
class MergeRegion;
class zdxResult;
struct stDiffRegion;

class ResultPatcher
{
public:
    // The results of pair 1 and 2 (null when a pair has none) and their class counts.
    struct Pairs
    {
        zdxResult* results[2] = {nullptr, nullptr};
        LineClassCounts* counts[2] = {nullptr, nullptr};
    };

    ResultPatcher(CMainTextWrapper& text, const Pairs& pairs, bool threeWay, CDiffHost& host);
    ~ResultPatcher();
    ResultPatcher(const ResultPatcher&) = delete;
    ResultPatcher& operator=(const ResultPatcher&) = delete;

    // The records after the merge record made, into patch. The class counts follow the
    // merge in any case; false when the whole pair must be compared again (which counts
    // anew).
    bool Prepare(const stUndoRedoData& record, stResultPatch& patch);
    // The records that undoing the merge of patch gives; false when they are no longer
    // those the merge left (the whole pair is then compared again).
    bool PrepareUndo(const stResultPatch& merged, stResultPatch& patch);
    // Puts the prepared records in.
    bool Apply(const stResultPatch& patch);

private:
    // The pairs a change of a slot's lines touches, with the side of each.
    struct Touched
    {
        int pair;
        int side;
    };
    std::vector<Touched> PairsOf(unsigned char slot) const;
    bool PreparePair(const stUndoRedoData& record, const Touched& touched, stPairPatch& out);
    // The class counts follow the change; deltas receives what changed.
    bool UpdateCounts(const stUndoRedoData& record, const Touched& touched, std::int64_t first,
                      std::int64_t last, std::int64_t delta, stPairPatch& out);
    bool CompareStretch(const Touched& touched, MergeRegion& region, int prefix,
                        std::vector<change_info>& records, stDiffRegion& report);
    // A class whose count the merge moved across a threshold of the discarding, with
    // lines of the side it marks (the engine's side) outside the stretch.
    struct stClassOutside
    {
        std::uint64_t key;
        int side;
        std::int32_t lines;
        bool flips; // between kept and provisional, never discarded
    };
    std::vector<stClassOutside> ClassesOutside(const stPairPatch& patch, const MergeRegion& region,
                                               const stDiffRegion& report) const;
    // Adds the lines the common start gave back outside the stretch to those that need
    // no look, by class and side.
    void TallyLinesLeavingPrefix(
        const stPairPatch& patch, const MergeRegion& region,
        std::unordered_map<std::uint64_t, std::array<std::int32_t, 2>>& lines) const;
    // Drops the classes that only flip between kept and provisional where each line
    // outside the stretch stands beside a line kept before and after the merge, or
    // among lines that settle as they did.
    void DropFlipsBesideKeptLines(const Touched& touched, const stPairPatch& patch,
                                  const MergeRegion& region,
                                  std::vector<stClassOutside>& outside) const;
    // The lines of each class and side the merge added (removed when negative).
    using ClassChanges = std::map<std::pair<std::uint64_t, int>, std::int32_t>;
    // The discarding's mark of a line of the class on the marked side, before the merge
    // (when 0) or after it (when 1).
    char MarkOf(const stPairPatch& patch, const ClassChanges& changed, std::uint64_t key,
                int marked, int when) const;
    // Whether the lines around a line outside the stretch, out to a line kept before and
    // after the merge on each end, settle to the marks they settled to before it; but
    // for the line changing (0: none).
    bool SettlesAsBefore(const stPairPatch& patch, const MergeRegion& region,
                         const ClassChanges& changed, int marked, std::int64_t line,
                         std::int64_t changing) const;
    // Drops the classes the merge took every line of from one side that the other side's
    // lines of the class were kept by, where each of those lines outside the stretch
    // stands in a record (paired with no line, it is changed either way) among lines
    // that settle as they did.
    void DropClassesLeftWithoutPartners(const Touched& touched, const stPairPatch& patch,
                                        const MergeRegion& region,
                                        std::vector<stClassOutside>& outside) const;
    // A line of a missing class met in a record: its class, the engine's side and its
    // number as the lines stand now.
    struct stRecordLine
    {
        std::uint64_t key;
        int side;
        std::int64_t line;
    };
    // Walks the records on one side of the stretch outwards (from record, up or down)
    // until it has met every line missing (by class and engine side), each met going
    // to met when given; the number of records up to the farthest one holding one.
    std::size_t WalkRecordsFor(const Touched& touched, ClassChanges& missing, change_info* record,
                               bool up, std::int64_t delta, std::vector<stRecordLine>* met) const;
    // The records around the stretch that hold those lines join it; false when they are
    // not all found there.
    bool JoinRecordsHolding(const Touched& touched, const std::vector<stClassOutside>& outside,
                            MergeRegion& region, std::int64_t delta) const;
    std::uint64_t KeyOfLine(unsigned char slot, std::int64_t line) const;
    unsigned char SlotOf(int pair, int side) const;
    // The line count of a slot without the empty line after a final line end.
    std::int64_t ComparedLines(unsigned char slot) const;

    CMainTextWrapper& m_text;
    Pairs m_pairs;
    bool m_threeWay;
    CDiffHost& m_host;
    std::unique_ptr<CDiffLineFilter> m_filter;
};
