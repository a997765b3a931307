#include "textcompare/ResultPatcher.h"

#include "diff/CDiff.h"
#include "diff/CDiffHost.h"
#include "diff/CDiffLineFilter.h"
#include "diff/ChangeListMirror.h"
#include "diff/LineClassCounts.h"
#include "diff/stDiffRegion.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/MergeRegion.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

// Blocks above this many lines are not paired, in the whole pair.
constexpr int kPairingLimit = 999;
// The engine's least cost limit holds while the pair has fewer compared lines than this.
constexpr std::int64_t kLeastCostLimitBelow = 1LL << 24;
// Rounds of widening before the stretch counts as unbounded, and its largest size.
constexpr int kWidenings = 48;
constexpr std::int64_t kLongestStretch = 1 << 20;
// The most lines around a line whose marks are settled again to see that it keeps its own.
constexpr std::int64_t kSettledSpan = 1 << 12;

// The engine compares pair 2 with its sides exchanged (the third file first).
int EngineSide(int pair, int side)
{
    return pair == 2 ? 1 - side : side;
}

// 0 a class absent from the other side, 1 one seen there a few times, 2 many times.
int Category(std::int32_t lines, int many)
{
    return lines <= 0 ? 0 : lines > many ? 2 : 1;
}

// Lines of both sides of a stretch: the search's cost there stays below half of them.
std::int64_t StretchLines(const MergeRegion& region)
{
    return region.To(0) - region.From(0) + 1 + region.To(1) - region.From(1) + 1;
}

bool SameRecords(const change_info* record, const std::vector<change_info>& expected)
{
    for (const change_info& one : expected) {
        if (!record || record->m_kind != one.m_kind || record->m_first0 != one.m_first0 ||
            record->m_last0 != one.m_last0 || record->m_first1 != one.m_first1 ||
            record->m_last1 != one.m_last1)
            return false;
        record = record->m_next;
    }
    return true;
}

std::int64_t ChangedLines(const std::vector<change_info>& records)
{
    std::int64_t lines = 0;
    for (const change_info& record : records)
        lines += ChangedLines(record);
    return lines;
}

// Whether the record made at one end of records can stand as it stood: walking in from
// it, two neighbouring records stand further apart than the lines they change before a
// record the change made is reached, so the whole pair cannot pair their lines anew
// across the equal ones between. Records the change left as they were shift together
// across a run no longer than the larger of them, unless both change lines on both
// sides, which holds their pairing.
bool StandsApart(const MergeRegion& region, const std::vector<change_info>& records, bool atEnd)
{
    const std::size_t count = records.size();
    for (std::size_t link = 0; link + 1 < count; ++link) {
        const std::size_t upper = atEnd ? count - 2 - link : link;
        const stRecordSpan above = SpanOf(records[upper]);
        const stRecordSpan below = SpanOf(records[upper + 1]);
        const std::int64_t run = std::min(below.lo[0] - above.hi[0], below.lo[1] - above.hi[1]) - 1;
        const std::int64_t lines[2] = {ChangedLines(records[upper]),
                                       ChangedLines(records[upper + 1])};
        const bool made = region.Touches(records[atEnd ? upper : upper + 1]);
        if (run > (made ? lines[0] + lines[1] : std::max(lines[0], lines[1])))
            return true;
        if (made)
            return false;
        if (records[upper].m_kind == 'c' && records[upper + 1].m_kind == 'c')
            return true;
    }
    return true;
}

// Whether the discarding reads the threshold of a side's lines: only with hashed lines on
// both sides (a line without any on the other side is discarded whatever it is).
bool ReadsThreshold(const int hashed[2], int side)
{
    return hashed[side] > 0 && hashed[1 - side] > 0;
}

change_info* Advance(change_info* record, std::size_t count)
{
    for (; record && count > 0; --count)
        record = record->m_next;
    return record;
}

void AddDelta(std::map<std::pair<std::uint64_t, int>, std::int32_t>& deltas, std::uint64_t key,
              int side, std::int32_t lines)
{
    deltas[{key, side}] += lines;
}

} // namespace

ResultPatcher::ResultPatcher(CMainTextWrapper& text, const Pairs& pairs, bool threeWay,
                             CDiffHost& host)
    : m_text(text), m_pairs(pairs), m_threeWay(threeWay), m_host(host),
      m_filter(std::make_unique<CDiffLineFilter>(host.GetIgnoreOptions(), &host))
{
}

ResultPatcher::~ResultPatcher() = default;

unsigned char ResultPatcher::SlotOf(int pair, int side) const
{
    return static_cast<unsigned char>((pair == 2 ? 2 : 0) + side);
}

std::vector<ResultPatcher::Touched> ResultPatcher::PairsOf(unsigned char slot) const
{
    std::vector<Touched> touched;
    if (slot == 0 || slot == 1 || (m_threeWay && slot == 2))
        touched.push_back({1, slot == 0 ? 0 : 1});
    if (slot == 3 || (m_threeWay && (slot == 1 || slot == 2)))
        touched.push_back({2, slot == 3 ? 1 : 0});
    // The pair of the slot itself first.
    if (slot >= 2)
        std::reverse(touched.begin(), touched.end());
    return touched;
}

std::int64_t ResultPatcher::ComparedLines(unsigned char slot) const
{
    return m_text.GetFileLineCount(slot);
}

std::uint64_t ResultPatcher::KeyOfLine(unsigned char slot, std::int64_t line) const
{
    const LineTableItem* item =
        m_text.GetLineDataUsingIndex(slot, static_cast<unsigned long>(line));
    if (!item)
        return 0;
    return LineClassCounts::KeyOf(*m_filter, item->text, item->length, IsCROnly(item->flags));
}

bool ResultPatcher::Prepare(const stUndoRedoData& record, stResultPatch& patch)
{
    patch = stResultPatch();
    if (record.slot > 3)
        return false;
    for (const Touched& touched : PairsOf(record.slot)) {
        const LineClassCounts* counts = m_pairs.counts[touched.pair - 1];
        if (!m_pairs.results[touched.pair - 1] || !counts || counts->Failed())
            return false;
        stPairPatch one;
        if (!PreparePair(record, touched, one))
            return false;
        patch.pairs.push_back(std::move(one));
    }
    return true;
}

bool ResultPatcher::PreparePair(const stUndoRedoData& record, const Touched& touched,
                                stPairPatch& out)
{
    const int pair = touched.pair;
    const int d = touched.side;
    const int o = 1 - d;
    zdxResult& list = *m_pairs.results[pair - 1];
    LineClassCounts& counts = *m_pairs.counts[pair - 1];
    out.pair = pair;
    out.side = d;
    if (record.segments.empty()) {
        out.number = -1; // nothing changed
        return true;
    }
    std::int64_t first = static_cast<std::int64_t>(record.segments.front().lower) + 1;
    std::int64_t last = first - 1;
    std::int64_t delta = 0;
    for (const stUndoRedoSegment& segment : record.segments) {
        last = std::max<std::int64_t>(last, static_cast<std::int64_t>(segment.lower) +
                                                static_cast<std::int64_t>(segment.removed.size()));
        delta += static_cast<std::int64_t>(segment.inserted) -
                 static_cast<std::int64_t>(segment.removed.size());
    }
    out.first = first;
    out.last = last;
    out.delta = delta;
    if (!UpdateCounts(record, touched, first, last, delta, out))
        return false;
    for (int side = 0; side < 2; ++side) {
        if (LineClassCounts::Many(out.hashed[0][side]) !=
                LineClassCounts::Many(out.hashed[1][side]) &&
            ReadsThreshold(out.hashed[1], side))
            return false;
    }
    // Past its least cost limit the whole pair searches with a larger one than the
    // stretch: only a stretch too short to reach either limit searches alike.
    bool largerLimit = false;
    for (int when = 0; when < 2; ++when)
        largerLimit = largerLimit || std::int64_t(out.hashed[when][0]) + out.hashed[when][1] >=
                                         kLeastCostLimitBelow;

    std::int64_t lines[2];
    lines[d] = m_text.GetRealCount(SlotOf(pair, d)) - delta;
    lines[o] = m_text.GetRealCount(SlotOf(pair, o));
    MergeRegion region(list, d, first, last, delta, lines);
    std::vector<change_info> records;
    stDiffRegion report;
    bool bounded = false;
    for (int round = 0; round < kWidenings && !bounded; ++round) {
        // Inside the common prefix the sides' lines stand at the same numbers.
        const int prefix =
            static_cast<int>(std::max<std::int64_t>(0, counts.prefix - (region.From(0) - 1)));
        report = stDiffRegion();
        report.counts = &counts;
        std::int64_t elsewhere = 0;
        std::int64_t largestInside = 0;
        list.LargestBlocks(region.First(), region.End(), elsewhere, largestInside);
        report.largestElsewhere = static_cast<int>(elsewhere);
        const int inside = static_cast<int>(largestInside);
        if (!CompareStretch(touched, region, prefix, records, report))
            return false;
        bool start = false;
        bool end = false;
        for (int side = 0; side < 2; ++side) {
            const int engine = EngineSide(pair, side);
            start = start || report.edgeMarked[engine][0];
            end = end || report.edgeMarked[engine][1];
        }
        for (const change_info& made : records) {
            const stRecordSpan span = SpanOf(made);
            for (int side = 0; side < 2; ++side) {
                start = start || span.lo[side] <= region.From(side);
                end = end || span.hi[side] >= region.To(side);
            }
        }
        start = start && prefix == 0 && !region.AtTop();
        end = end && !region.AtBottom();
        // The whole pair may pair changed lines more cheaply across a run of equal lines
        // shorter than they are, with the lines of the record kept beyond it.
        const std::int64_t changed = ChangedLines(records);
        const bool joinStart =
            !start && !records.empty() &&
            !(region.KeepsFirst(records.front()) && StandsApart(region, records, false)) &&
            region.CrossesBefore(records.front(), changed);
        const bool joinEnd =
            !end && !records.empty() &&
            !(region.KeepsLast(records.back()) && StandsApart(region, records, true)) &&
            region.CrossesAfter(records.back(), changed);
        if ((start && !region.WidenStart()) || (end && !region.WidenEnd()) ||
            (joinStart && !region.JoinBefore()) || (joinEnd && !region.JoinAfter()))
            return false;
        if (region.To(0) - region.From(0) > kLongestStretch ||
            region.To(1) - region.From(1) > kLongestStretch)
            return false;
        bounded = !start && !end && !joinStart && !joinEnd;
        if (bounded) {
            // Whether the whole pair pairs changed lines must not change.
            const int before = std::max(report.largestElsewhere, inside);
            const int after = std::max(report.largestElsewhere, report.largest);
            if ((before <= kPairingLimit) != (after <= kPairingLimit))
                return false;
            // Lines elsewhere that a changed count marks otherwise join the stretch.
            std::vector<stClassOutside> outside = ClassesOutside(out, region, report);
            DropFlipsBesideKeptLines(touched, out, region, outside);
            DropClassesLeftWithoutPartners(touched, out, region, outside);
            if (!outside.empty()) {
                if (!JoinRecordsHolding(touched, outside, region, delta))
                    return false;
                bounded = false;
            }
        }
    }
    if (!bounded || (largerLimit && StretchLines(region) > CDiff::kLeastCostLimit))
        return false;
    for (change_info* at = region.First(); at && at != region.End(); at = at->m_next) {
        out.before.push_back(*at);
        out.before.back().m_next = out.before.back().m_prev = nullptr;
        out.before.back().m_number = list.NumberOf(at);
    }
    out.after = std::move(records);
    const change_info* place = region.First();
    out.number = place ? list.NumberOf(place) : list.NumberOf(list.GetListEnd(0)) + 1;
    return true;
}

bool ResultPatcher::UpdateCounts(const stUndoRedoData& record, const Touched& touched,
                                 std::int64_t first, std::int64_t last, std::int64_t delta,
                                 stPairPatch& out)
{
    const int pair = touched.pair;
    const int d = touched.side;
    const int o = 1 - d;
    const unsigned char slotD = SlotOf(pair, d);
    const unsigned char slotO = SlotOf(pair, o);
    const int engineD = EngineSide(pair, d);
    const int engineO = EngineSide(pair, o);
    LineClassCounts& counts = *m_pairs.counts[pair - 1];
    const std::int64_t linesD = ComparedLines(slotD);
    const std::int64_t linesO = ComparedLines(slotO);
    const std::int64_t oldPrefix = counts.prefix;
    out.prefix[0] = counts.prefix;
    out.hashed[0][0] = counts.hashed[0];
    out.hashed[0][1] = counts.hashed[1];
    // The counts must be those of the tables before the change.
    if (counts.hashed[engineO] != linesO - oldPrefix)
        return false;

    // The common prefix moves only when the change reaches the first differing line.
    std::int64_t prefix = oldPrefix;
    if (first <= oldPrefix + 1) {
        std::int64_t line = first;
        const std::int64_t limit = std::min(linesD, linesO);
        for (; line <= limit; ++line) {
            const LineTableItem* a =
                m_text.GetLineDataUsingIndex(slotO, static_cast<unsigned long>(line));
            const LineTableItem* b =
                m_text.GetLineDataUsingIndex(slotD, static_cast<unsigned long>(line));
            if (!a || !b || !CDiff::SameText(a, b))
                break;
        }
        prefix = line - 1;
    }

    std::map<std::pair<std::uint64_t, int>, std::int32_t> deltas;
    std::int64_t shift = 0;
    for (const stUndoRedoSegment& segment : record.segments) {
        const std::int64_t lower = static_cast<std::int64_t>(segment.lower);
        for (std::size_t k = 0; k < segment.removed.size(); ++k) {
            const stRemovedLine& line = segment.removed[k];
            if (lower + 1 + static_cast<std::int64_t>(k) <= oldPrefix || line.text.empty())
                continue;
            AddDelta(deltas,
                     LineClassCounts::KeyOf(*m_filter, line.text.data(), line.text.size(),
                                            IsCROnly(line.flags)),
                     engineD, -1);
        }
        for (std::uint64_t k = 0; k < segment.inserted; ++k) {
            const std::int64_t line = lower + shift + 1 + static_cast<std::int64_t>(k);
            if (line > prefix && line <= linesD)
                AddDelta(deltas, KeyOfLine(slotD, line), engineD, 1);
        }
        shift += static_cast<std::int64_t>(segment.inserted) -
                 static_cast<std::int64_t>(segment.removed.size());
    }
    // Lines that the prefix takes in, or gives back, leave or join the counts: an
    // unchanged line counts where it stands below the prefix, before the change by the
    // old prefix and after it by the new one. The changed side's unchanged lines come in
    // runs between the segments, each moved by what the segments above it put in; the
    // other side's lines stay where they were.
    const auto move = [&](unsigned char slot, int engine, std::int64_t from, std::int64_t to,
                          std::int64_t shift) {
        const std::int64_t low = std::max(from, std::min(oldPrefix, prefix - shift) + 1);
        const std::int64_t high = std::min(to, std::max(oldPrefix, prefix - shift));
        for (std::int64_t line = low; line <= high; ++line)
            AddDelta(deltas, KeyOfLine(slot, line + shift), engine, line <= oldPrefix ? 1 : -1);
    };
    move(slotO, engineO, 1, linesO, 0);
    std::int64_t unchanged = 1;
    std::int64_t moved = 0;
    for (const stUndoRedoSegment& segment : record.segments) {
        const auto lower = static_cast<std::int64_t>(segment.lower);
        const auto removed = static_cast<std::int64_t>(segment.removed.size());
        move(slotD, engineD, unchanged, lower, moved);
        unchanged = lower + removed + 1;
        moved += static_cast<std::int64_t>(segment.inserted) - removed;
    }
    move(slotD, engineD, unchanged, linesD - delta, delta);

    for (const auto& [where, lines] : deltas) {
        if (lines == 0)
            continue;
        counts.Add(where.first, where.second, lines);
        out.counts.push_back({where.first, where.second, lines});
    }
    // A table that lost its file counts nothing more: the whole pair counts anew.
    if (counts.Failed())
        return false;
    counts.prefix = static_cast<int>(prefix);
    counts.hashed[engineD] = static_cast<int>(linesD - prefix);
    counts.hashed[engineO] = static_cast<int>(linesO - prefix);
    out.prefix[1] = counts.prefix;
    out.hashed[1][0] = counts.hashed[0];
    out.hashed[1][1] = counts.hashed[1];
    return true;
}

bool ResultPatcher::CompareStretch(const Touched& touched, MergeRegion& region, int prefix,
                                   std::vector<change_info>& records, stDiffRegion& report)
{
    records.clear();
    report.prefix = prefix;
    const int pair = touched.pair;
    zdxResult found(nullptr);
    const bool compared =
        pair == 1 ? m_text.CompareRegion(SlotOf(1, 0), region.From(0), region.To(0), SlotOf(1, 1),
                                         region.From(1), region.To(1), report, &found)
                  : m_text.CompareRegion(SlotOf(2, 1), region.From(1), region.To(1), SlotOf(2, 0),
                                         region.From(0), region.To(0), report, &found);
    if (!compared)
        return false;
    if (pair == 2)
        MirrorChangeList(found);
    for (const change_info* record = found.GetList(0); record; record = record->m_next) {
        records.push_back(*record);
        records.back().m_next = records.back().m_prev = nullptr;
    }
    return true;
}

std::vector<ResultPatcher::stClassOutside>
ResultPatcher::ClassesOutside(const stPairPatch& patch, const MergeRegion& region,
                              const stDiffRegion& report) const
{
    const LineClassCounts& counts = *m_pairs.counts[patch.pair - 1];
    std::unordered_map<std::uint64_t, std::array<std::int32_t, 2>> inside;
    bool tallied = false;
    std::vector<stClassOutside> outside;
    for (const stClassDelta& change : patch.counts) {
        // The lines of the other side are the ones this count marks.
        const int marked = 1 - change.side;
        const int many = LineClassCounts::Many(counts.hashed[marked]);
        const std::int32_t after = counts.Count(change.key, change.side);
        if (Category(after - change.lines, many) == Category(after, many))
            continue;
        if (!tallied) {
            for (const stDiffRegion::Tally& tally : report.tallies) {
                std::array<std::int32_t, 2>& lines = inside[tally.key];
                lines[0] += tally.lines[0];
                lines[1] += tally.lines[1];
            }
            if (patch.prefix[1] < patch.prefix[0])
                TallyLinesLeavingPrefix(patch, region, inside);
            tallied = true;
        }
        const auto found = inside.find(change.key);
        const std::int32_t here = found == inside.end() ? 0 : found->second[marked];
        if (counts.Count(change.key, marked) > here)
            outside.push_back(
                {change.key, marked, counts.Count(change.key, marked) - here,
                 Category(after - change.lines, many) > 0 && Category(after, many) > 0});
    }
    return outside;
}

// A line the common start gives back stands opposite its twin, so it is not discarded,
// and no run of discarded lines reaches it past the stretch's kept edges: it is kept
// whatever its class's counts.
void ResultPatcher::TallyLinesLeavingPrefix(
    const stPairPatch& patch, const MergeRegion& region,
    std::unordered_map<std::uint64_t, std::array<std::int32_t, 2>>& lines) const
{
    for (int side = 0; side < 2; ++side) {
        const bool changed = side == patch.side;
        for (std::int64_t old = patch.prefix[1] + 1; old <= patch.prefix[0]; ++old) {
            if (changed && old >= patch.first && old <= patch.last)
                continue;
            const std::int64_t line = changed && old > patch.last ? old + patch.delta : old;
            if (line < region.From(side) || line > region.To(side))
                ++lines[KeyOfLine(SlotOf(patch.pair, side), line)][EngineSide(patch.pair, side)];
        }
    }
}

void ResultPatcher::DropFlipsBesideKeptLines(const Touched& touched, const stPairPatch& patch,
                                             const MergeRegion& region,
                                             std::vector<stClassOutside>& outside) const
{
    if (outside.empty())
        return;
    const LineClassCounts& counts = *m_pairs.counts[patch.pair - 1];
    ClassChanges changed;
    for (const stClassDelta& change : patch.counts)
        changed[{change.key, change.side}] += change.lines;
    const auto kept = [&](std::uint64_t key, int marked, int when) {
        return MarkOf(patch, changed, key, marked, when) == CDiff::kMarkKept;
    };
    for (int marked = 0; marked < 2; ++marked) {
        std::unordered_set<std::uint64_t> flips;
        for (const stClassOutside& one : outside)
            if (one.side == marked && one.flips)
                flips.insert(one.key);
        if (flips.empty())
            continue;
        const int side = EngineSide(touched.pair, marked);
        const unsigned char slot = SlotOf(touched.pair, side);
        const std::int64_t shift = side == patch.side ? patch.delta : 0;
        const auto outsideStretch = [&](std::int64_t line) {
            return line < region.From(side) || line > region.To(side);
        };
        // Where a line outside the stretch stood before the merge (when 0) or stands after.
        const auto at = [&](std::int64_t line, int when) {
            return when == 0 && line > region.To(side) ? line - shift : line;
        };
        // A flip beside a line kept, or at an end of the hashed lines, leaves every line's
        // mark as it was; the common start may have moved between before and after.
        const auto steady = [&](std::int64_t line, int step, std::uint64_t neighbour, int when) {
            const std::int64_t end =
                patch.prefix[when] + (step < 0 ? 1 : patch.hashed[when][marked]);
            return at(line, when) == end ||
                   (outsideStretch(line + step) && kept(neighbour, marked, when));
        };
        // Whether a flip's line outside the stretch may change a mark.
        const auto moves = [&](std::int64_t line, std::uint64_t above, std::uint64_t below) {
            const std::int64_t old = at(line, 0);
            // The common start gave it back: it needs no look.
            if (old <= patch.prefix[0])
                return old <= patch.prefix[1];
            return !(steady(line, -1, above, 0) && steady(line, -1, above, 1)) &&
                   !(steady(line, 1, below, 0) && steady(line, 1, below, 1));
        };
        const auto keyOf = [&](std::int64_t line) { return KeyOfLine(slot, line); };
        const std::int64_t first = counts.prefix + 1;
        const std::int64_t last = counts.prefix + counts.hashed[marked];
        std::uint64_t above = first > 1 ? keyOf(first - 1) : 0;
        std::uint64_t key = first <= last ? keyOf(first) : 0;
        for (std::int64_t line = first; line <= last && !flips.empty(); ++line) {
            const std::uint64_t below = line < last ? keyOf(line + 1) : 0;
            if (outsideStretch(line) && flips.count(key) && moves(line, above, below) &&
                !SettlesAsBefore(patch, region, changed, marked, line, 0))
                flips.erase(key);
            above = key;
            key = below;
        }
        outside.erase(std::remove_if(outside.begin(), outside.end(),
                                     [&](const stClassOutside& one) {
                                         return one.side == marked && flips.count(one.key);
                                     }),
                      outside.end());
    }
}

char ResultPatcher::MarkOf(const stPairPatch& patch, const ClassChanges& changed, std::uint64_t key,
                           int marked, int when) const
{
    const auto found = changed.find({key, 1 - marked});
    const std::int32_t after = m_pairs.counts[patch.pair - 1]->Count(key, 1 - marked);
    const std::int32_t lines = when == 0 && found != changed.end() ? after - found->second : after;
    switch (Category(lines, LineClassCounts::Many(patch.hashed[when][marked]))) {
    case 0:
        return CDiff::kMarkDiscarded;
    case 1:
        return CDiff::kMarkKept;
    default:
        return CDiff::kMarkProvisional;
    }
}

bool ResultPatcher::SettlesAsBefore(const stPairPatch& patch, const MergeRegion& region,
                                    const ClassChanges& changed, int marked, std::int64_t line,
                                    std::int64_t changing) const
{
    const int side = EngineSide(patch.pair, marked);
    const unsigned char slot = SlotOf(patch.pair, side);
    // Lines numbered as they stand after the merge; outside the stretch they stand
    // among the hashed lines of both states between these.
    const std::int64_t top = std::max(patch.prefix[0], patch.prefix[1]);
    const std::int64_t bottom = ComparedLines(slot);
    const bool sameTop = patch.prefix[0] == patch.prefix[1];
    // The lines of the side that did not change stand where they stood, in the stretch
    // too; on the changed side only those outside it.
    const bool moved = side == patch.side;
    if (moved && region.From(side) > region.To(side))
        return false;
    std::vector<std::uint64_t> keys;
    std::vector<char> marks[2];
    const auto take = [&](std::int64_t at) {
        keys.push_back(KeyOfLine(slot, at));
        for (int when = 0; when < 2; ++when)
            marks[when].push_back(MarkOf(patch, changed, keys.back(), marked, when));
        return marks[0].back() == CDiff::kMarkKept && marks[1].back() == CDiff::kMarkKept;
    };
    const auto inStretch = [&](std::int64_t at) {
        return at >= region.From(side) && at <= region.To(side);
    };
    const auto inside = [&](std::int64_t at) { return moved && inStretch(at); };
    // Out from the line on each end to a line kept in both states, or to an end of the
    // hashed lines that is the same in both.
    std::int64_t lo = line;
    std::int64_t hi = line;
    take(line);
    for (bool edge = false; !edge; --lo) {
        if (lo - 1 <= top || inside(lo - 1) || hi - lo >= kSettledSpan) {
            if (lo - 1 > top || !sameTop || inside(lo - 1))
                return false;
            break;
        }
        edge = take(lo - 1);
    }
    std::reverse(keys.begin(), keys.end());
    for (std::vector<char>& one : marks)
        std::reverse(one.begin(), one.end());
    for (bool edge = false; !edge; ++hi) {
        if (hi + 1 > bottom || inside(hi + 1) || hi - lo >= kSettledSpan) {
            if (hi + 1 <= bottom)
                return false;
            break;
        }
        edge = take(hi + 1);
    }
    for (std::vector<char>& one : marks)
        CDiff::KeepProvisionalInsideRuns(one.data(), static_cast<int>(one.size()));
    // The stretch is compared apart.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (!inStretch(lo + static_cast<std::int64_t>(k)) &&
            lo + static_cast<std::int64_t>(k) != changing &&
            (marks[0][k] == CDiff::kMarkKept) != (marks[1][k] == CDiff::kMarkKept))
            return false;
    return true;
}

std::size_t ResultPatcher::WalkRecordsFor(const Touched& touched, ClassChanges& missing,
                                          change_info* record, bool up, std::int64_t delta,
                                          std::vector<stRecordLine>* met) const
{
    std::size_t joins = 0;
    std::int64_t lines = 0;
    // Only the lines of a side some missing class stands on are read.
    bool wanted[2] = {false, false};
    for (const auto& [kind, count] : missing)
        wanted[kind.second] = true;
    for (std::size_t walked = 1; record && !missing.empty() && lines <= kLongestStretch;
         ++walked, record = up ? record->m_prev : record->m_next) {
        const stRecordSpan span = SpanOf(*record);
        for (int side = 0; side < 2; ++side) {
            const int engine = EngineSide(touched.pair, side);
            const std::int64_t shift = !up && side == touched.side ? delta : 0;
            lines += span.hi[side] - span.lo[side] + 1;
            for (std::int64_t line = span.lo[side]; wanted[engine] && line <= span.hi[side];
                 ++line) {
                const auto found =
                    missing.find({KeyOfLine(SlotOf(touched.pair, side), line + shift), engine});
                if (found == missing.end())
                    continue;
                joins = walked;
                if (met)
                    met->push_back({found->first.first, engine, line + shift});
                if (--found->second == 0)
                    missing.erase(found);
            }
        }
    }
    return joins;
}

void ResultPatcher::DropClassesLeftWithoutPartners(const Touched& touched, const stPairPatch& patch,
                                                   const MergeRegion& region,
                                                   std::vector<stClassOutside>& outside) const
{
    ClassChanges changed;
    for (const stClassDelta& change : patch.counts)
        changed[{change.key, change.side}] += change.lines;
    ClassChanges missing;
    for (const stClassOutside& one : outside) {
        if (!one.flips && MarkOf(patch, changed, one.key, one.side, 0) != CDiff::kMarkDiscarded &&
            MarkOf(patch, changed, one.key, one.side, 1) == CDiff::kMarkDiscarded)
            missing[{one.key, one.side}] += one.lines;
    }
    if (missing.empty())
        return;
    // A line in a record was paired with none; one between records was paired with a
    // line of its class on the other side, which the merge did not take.
    ClassChanges unmet = missing;
    std::vector<stRecordLine> met;
    WalkRecordsFor(touched, unmet, region.Before(), true, patch.delta, &met);
    WalkRecordsFor(touched, unmet, region.End(), false, patch.delta, &met);
    for (const stRecordLine& line : met) {
        const std::pair<std::uint64_t, int> kind{line.key, line.side};
        if (!unmet.count(kind) &&
            !SettlesAsBefore(patch, region, changed, line.side, line.line, line.line))
            unmet[kind] = 1;
    }
    outside.erase(std::remove_if(outside.begin(), outside.end(),
                                 [&](const stClassOutside& one) {
                                     const std::pair<std::uint64_t, int> kind{one.key, one.side};
                                     return missing.count(kind) && !unmet.count(kind);
                                 }),
                  outside.end());
}

bool ResultPatcher::JoinRecordsHolding(const Touched& touched,
                                       const std::vector<stClassOutside>& outside,
                                       MergeRegion& region, std::int64_t delta) const
{
    ClassChanges missing;
    for (const stClassOutside& one : outside)
        missing[{one.key, one.side}] += one.lines;
    const std::size_t before =
        WalkRecordsFor(touched, missing, region.Before(), true, delta, nullptr);
    const std::size_t after = WalkRecordsFor(touched, missing, region.End(), false, delta, nullptr);
    if (!missing.empty())
        return false;
    for (std::size_t k = 0; k < before; ++k)
        region.JoinBefore();
    for (std::size_t k = 0; k < after; ++k)
        region.JoinAfter();
    return true;
}

bool ResultPatcher::PrepareUndo(const stResultPatch& merged, stResultPatch& patch)
{
    patch = stResultPatch();
    // Every pair is checked before any count changes: a pair that can no longer be
    // undone sends the whole undo the other way, which counts its change itself.
    for (const stPairPatch& done : merged.pairs) {
        const zdxResult* list = m_pairs.results[done.pair - 1];
        const LineClassCounts* counts = m_pairs.counts[done.pair - 1];
        if (!list || !counts || counts->Failed())
            return false;
        if (done.number >= 0 &&
            (!SameRecords(list->FindRecord(done.number), done.after) ||
             counts->prefix != done.prefix[1] || counts->hashed[0] != done.hashed[1][0] ||
             counts->hashed[1] != done.hashed[1][1]))
            return false;
    }
    for (const stPairPatch& done : merged.pairs) {
        LineClassCounts* counts = m_pairs.counts[done.pair - 1];
        stPairPatch undo;
        undo.pair = done.pair;
        undo.side = done.side;
        undo.number = done.number;
        if (done.number < 0) {
            patch.pairs.push_back(std::move(undo));
            continue;
        }
        undo.first = done.first;
        undo.last = done.last + done.delta;
        undo.delta = -done.delta;
        undo.before = done.after;
        undo.after = done.before;
        for (const stClassDelta& change : done.counts) {
            counts->Add(change.key, change.side, -change.lines);
            undo.counts.push_back({change.key, change.side, -change.lines});
        }
        if (counts->Failed())
            return false;
        counts->prefix = done.prefix[0];
        counts->hashed[0] = done.hashed[0][0];
        counts->hashed[1] = done.hashed[0][1];
        undo.prefix[0] = done.prefix[1];
        undo.prefix[1] = done.prefix[0];
        for (int side = 0; side < 2; ++side) {
            undo.hashed[0][side] = done.hashed[1][side];
            undo.hashed[1][side] = done.hashed[0][side];
        }
        patch.pairs.push_back(std::move(undo));
    }
    return true;
}

bool ResultPatcher::Apply(const stResultPatch& patch)
{
    for (const stPairPatch& one : patch.pairs) {
        if (one.number < 0)
            continue;
        zdxResult& list = *m_pairs.results[one.pair - 1];
        change_info* first = list.FindRecord(one.number);
        change_info* end = Advance(first, one.before.size());
        bool ok = false;
        list.ReplaceRecords(first, end, one.after, one.side, one.delta, nullptr, ok);
        if (!ok)
            return false;
    }
    return true;
}
