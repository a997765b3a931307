// The core of the engine: discarding of confusing lines, Myers' O(ND) search for
// the middle snake (linear space, searched from both ends) with a cost limit, and
// the shifting of change boundaries to tidy runs of changes.
#include "diff/CDiff.h"

#include "diff/LineClassCounts.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr char kKeep = CDiff::kMarkKept;
constexpr char kDiscard = CDiff::kMarkDiscarded; // the line's class never occurs on the other side
constexpr char kProvisional = CDiff::kMarkProvisional; // it occurs there very often

struct Range
{
    int xoff, xlim, yoff, ylim;
    bool minimal;
};

} // namespace

int CDiff::ConfusingLinesDiscarding(stFileData& side1, stFileData& side2)
{
    Phase phase(*this, static_cast<std::uint64_t>(side1.hashedLines) + side2.hashedLines,
                wxTRANSLATE("Marking unique lines"));
    stFileData* sides[2] = {&side1, &side2};
    if (!m_bMinimal) {
        // A side's marks need only the other side's counts, so one table serves
        // both in turn; the marks are written where the changed flags go.
        MappedArray<int> counts;
        counts.Start(static_cast<size_t>(side1.classCount) + 1);
        std::uint64_t visited = 0;
        for (int s = 0; s < 2; ++s) {
            if (s == 1)
                std::fill(counts.Data(), counts.Data() + counts.Capacity(), 0);
            if (!OtherSideCounts(s, counts, phase, visited))
                return kDiffOutOfMemory;
            MarkDiscardable(*sides[s], counts, sides[s]->changed);
            KeepProvisionalInsideRuns(sides[s]->changed, sides[s]->hashedLines);
        }
    }
    for (stFileData* side : sides)
        KeepUndiscarded(*side);
    phase.Complete();
    return 0;
}

// A stretch of a pair takes the other side's lines of a class from the whole pair.
bool CDiff::OtherSideCounts(int side, MappedArray<int>& counts, Phase& phase,
                            std::uint64_t& visited)
{
    if (m_region && m_region->counts) {
        // Both sides count the same classes: one read-ahead serves both.
        if (side == 0)
            m_region->counts->WillNeed(m_classKeys);
        for (std::size_t c = 1; c < m_classKeys.size() && c < counts.Capacity(); ++c)
            counts[c] = m_region->counts->Count(m_classKeys[c], 1 - side);
        return true;
    }
    const stFileData& other = m_file[1 - side];
    for (int i = 0; i < other.hashedLines; ++i) {
        if (!phase.StepLine(visited++))
            return false;
        ++counts[other.classes.Get(static_cast<size_t>(i))];
    }
    return true;
}

void CDiff::MarkDiscardable(const stFileData& data, const MappedArray<int>& otherCounts,
                            char* marks) const
{
    const int side = &data == &m_file[1] ? 1 : 0;
    // The threshold of a stretch is that of the whole pair's side.
    const bool whole = m_region && m_region->counts;
    const int hashed = whole ? m_region->counts->hashed[side] : data.hashedLines;
    const int many = LineClassCounts::Many(hashed);
    for (int i = 0; i < data.hashedLines; ++i) {
        const int matches = otherCounts[data.classes.Get(static_cast<size_t>(i))];
        marks[i] = matches == 0 ? kDiscard : matches > many ? kProvisional : kKeep;
    }
    if (m_region && data.hashedLines > 0) {
        m_region->edgeMarked[side][0] = marks[0] != kKeep;
        m_region->edgeMarked[side][1] = marks[data.hashedLines - 1] != kKeep;
    }
}

// A provisional mark survives only inside a run of discardable lines that begins
// and ends with a definite one, and only where such lines are not too rare.
void CDiff::KeepProvisionalInsideRuns(char* marks, int count)
{
    for (int i = 0; i < count;) {
        if (marks[i] != kDiscard) {
            // Up to the next definite mark every line is kept: one sweep rather than
            // a branch per line on marks that follow no pattern.
            const void* next = std::memchr(marks + i, kDiscard, size_t(count - i));
            const int end = next ? int(static_cast<const char*>(next) - marks) : count;
            std::fill(marks + i, marks + end, kKeep);
            i = end;
            continue;
        }
        int end = i;
        int provisional = 0;
        for (; end < count && marks[end] != kKeep; ++end)
            provisional += marks[end] == kProvisional;
        for (; marks[end - 1] == kProvisional; --provisional)
            marks[--end] = kKeep;
        const int length = end - i;
        if (provisional * 4 > length) {
            std::replace(marks + i, marks + end, kProvisional, kKeep);
        } else {
            int minimum = 1;
            for (int rest = length / 4; (rest >>= 2) > 0;)
                minimum *= 2;
            ++minimum;
            for (int j = i; j < end;) {
                int subrun = j;
                while (subrun < end && marks[subrun] == kProvisional)
                    ++subrun;
                if (subrun - j >= minimum)
                    std::fill(marks + j, marks + subrun, kKeep);
                j = subrun > j ? subrun : j + 1;
            }
            CancelRunEnds(marks, i, end);
        }
        i = end;
    }
}

// From each end of a run, provisional marks go until three definite ones in a row
// are met, or a definite one at least eight lines in.
void CDiff::CancelRunEnds(char* marks, int start, int end)
{
    for (int direction = 0; direction < 2; ++direction) {
        int definite = 0;
        for (int offset = 0; offset < end - start; ++offset) {
            const int j = direction == 0 ? start + offset : end - 1 - offset;
            if (offset >= 8 && marks[j] == kDiscard)
                break;
            if (marks[j] != kDiscard) {
                marks[j] = kKeep;
                definite = 0;
            } else if (++definite == 3) {
                break;
            }
        }
    }
}

// The marks in the changed flags become flags: a line not kept is changed.
void CDiff::KeepUndiscarded(stFileData& data)
{
    data.undiscarded.Start(static_cast<size_t>(data.hashedLines));
    char* const changed = data.changed;
    for (int i = 0; i < data.hashedLines; ++i) {
        if (changed[i] != kKeep)
            changed[i] = 1;
        else
            data.undiscarded.PushBack(data.classes.Get(static_cast<size_t>(i)));
    }
    data.keptLines = static_cast<int>(data.undiscarded.Size());
}

void CDiff::MarkChangedKeptLines(stFileData& data)
{
    const int* const kept = data.undiscarded.Data();
    std::size_t k = 0;
    for (int i = 0; i < data.hashedLines; ++i) {
        if (data.changed[i])
            continue;
        if (kept[k++] == 0)
            data.changed[i] = 1;
    }
}

bool CDiff::CompareData(int xoff, int xlim, int yoff, int ylim, bool minimal)
{
    int* const xv = m_file[0].undiscarded.Data();
    int* const yv = m_file[1].undiscarded.Data();
    // Pending halves; every range is split until one of its sides is empty. The
    // ranges never overlap, so the lines of an ended range, which no later range
    // reads, hold their changed mark as class 0 (no class is 0): an index from kept
    // to real lines would cost four bytes a kept line.
    std::vector<Range> pending{{xoff, xlim, yoff, ylim, minimal}};
    while (!pending.empty()) {
        Range r = pending.back();
        pending.pop_back();
        if (StopRequested())
            return false;
        while (r.xoff < r.xlim && r.yoff < r.ylim && xv[r.xoff] == yv[r.yoff])
            ++r.xoff, ++r.yoff;
        while (r.xlim > r.xoff && r.ylim > r.yoff && xv[r.xlim - 1] == yv[r.ylim - 1])
            --r.xlim, --r.ylim;
        if (r.xoff == r.xlim) {
            std::fill(yv + r.yoff, yv + r.ylim, 0);
        } else if (r.yoff == r.ylim) {
            std::fill(xv + r.xoff, xv + r.xlim, 0);
        } else {
            stPart part;
            CalculateDiagonal(r.xoff, r.xlim, r.yoff, r.ylim, r.minimal, part);
            // A split on the borders still gives a valid script; keep it inside.
            part.xmid = std::clamp(part.xmid, r.xoff, r.xlim);
            part.ymid = std::clamp(part.ymid, r.yoff, r.ylim);
            pending.push_back({part.xmid, r.xlim, part.ymid, r.ylim, part.hiMinimal});
            pending.push_back({r.xoff, part.xmid, r.yoff, part.ymid, part.loMinimal});
        }
    }
    MarkChangedKeptLines(m_file[0]);
    MarkChangedKeptLines(m_file[1]);
    return true;
}

// Diagonal k holds the points with x - y = k. The forward search starts at
// (xoff, yoff) and keeps on each diagonal the furthest x reached with the current
// number of edits; the backward search does the same from (xlim, ylim). The first
// diagonal on which they meet holds a middle snake of a shortest script.
void CDiff::CalculateDiagonal(int xoff, int xlim, int yoff, int ylim, bool minimal, stPart& part)
{
    const int* xv = m_file[0].undiscarded.Data();
    const int* yv = m_file[1].undiscarded.Data();
    int* const fd = m_fdiag;
    int* const bd = m_bdiag;
    const int dmin = xoff - ylim;
    const int dmax = xlim - yoff;
    const int fmid = xoff - yoff;
    const int bmid = xlim - ylim;
    const bool odd = ((fmid - bmid) & 1) != 0;
    int fmin = fmid, fmax = fmid, bmin = bmid, bmax = bmid;
    fd[fmid] = xoff;
    bd[bmid] = xlim;
    for (int cost = 1;; ++cost) {
        // One more edit forward: the diagonals widen by one at each end that is
        // still inside the grid, with a sentinel beyond.
        if (fmin > dmin)
            fd[--fmin - 1] = -1;
        else
            ++fmin;
        if (fmax < dmax)
            fd[++fmax + 1] = -1;
        else
            --fmax;
        for (int d = fmax; d >= fmin; d -= 2) {
            const int fromLeft = fd[d - 1], fromAbove = fd[d + 1];
            int x = fromLeft >= fromAbove ? fromLeft + 1 : fromAbove;
            int y = x - d;
            while (x < xlim && y < ylim && xv[x] == yv[y])
                ++x, ++y;
            fd[d] = x;
            if (odd && bmin <= d && d <= bmax && bd[d] <= x) {
                part = {x, y, true, true};
                return;
            }
        }
        if (bmin > dmin)
            bd[--bmin - 1] = INT_MAX;
        else
            ++bmin;
        if (bmax < dmax)
            bd[++bmax + 1] = INT_MAX;
        else
            --bmax;
        for (int d = bmax; d >= bmin; d -= 2) {
            const int fromLeft = bd[d - 1], fromAbove = bd[d + 1];
            int x = fromLeft < fromAbove ? fromLeft : fromAbove - 1;
            int y = x - d;
            while (x > xoff && y > yoff && xv[x - 1] == yv[y - 1])
                --x, --y;
            bd[d] = x;
            if (!odd && fmin <= d && d <= fmax && x <= fd[d]) {
                part = {x, y, true, true};
                return;
            }
        }
        if (!minimal && cost >= m_costLimit) {
            CostLimitedSplit(xoff, xlim, yoff, ylim, fmin, fmax, bmin, bmax, part);
            return;
        }
    }
}

// Too expensive: split at the point that got furthest, forward or backward; the
// half that was searched through is then searched minimally.
void CDiff::CostLimitedSplit(int xoff, int xlim, int yoff, int ylim, int fmin, int fmax, int bmin,
                             int bmax, stPart& part) const
{
    int forwardBest = -1, fx = xoff, fy = yoff;
    for (int d = fmax; d >= fmin; d -= 2) {
        int x = std::min(m_fdiag[d], xlim);
        int y = x - d;
        if (y > ylim)
            x = ylim + d, y = ylim;
        if (x + y > forwardBest)
            forwardBest = x + y, fx = x, fy = y;
    }
    int backwardBest = INT_MAX, bx = xlim, by = ylim;
    for (int d = bmax; d >= bmin; d -= 2) {
        int x = std::max(m_bdiag[d], xoff);
        int y = x - d;
        if (y < yoff)
            x = yoff + d, y = yoff;
        if (x + y < backwardBest)
            backwardBest = x + y, bx = x, by = y;
    }
    if (forwardBest - (xoff + yoff) > (xlim + ylim) - backwardBest)
        part = {fx, fy, true, false};
    else
        part = {bx, by, false, true};
}

bool CDiff::BoundsCorrection()
{
    Phase phase(*this, static_cast<std::uint64_t>(m_file[0].hashedLines) + m_file[1].hashedLines,
                wxTRANSLATE("Bounds correction"));
    std::uint64_t runs = 0;
    if (!ShiftSide(m_file[0], m_file[1], phase, runs) ||
        !ShiftSide(m_file[1], m_file[0], phase, runs))
        return false;
    phase.Complete();
    return true;
}

// Each run of changes slides up and down over lines equal to those at its other
// end, merging with runs it meets, until it no longer grows; it then rests at the
// lowest place where the other side has changes opposite its end, else lowest.
bool CDiff::ShiftSide(stFileData& data, const stFileData& other, Phase& phase, std::uint64_t& runs)
{
    char* changed = data.changed;
    const CMemoryToDiskArray<int>& classes = data.classes;
    const int count = data.hashedLines;
    // opposite[k]: the other side has changed lines just before its k-th unchanged line.
    std::vector<char> opposite;
    opposite.reserve(static_cast<size_t>(other.hashedLines) + 1);
    bool pending = false;
    for (int j = 0; j < other.hashedLines; ++j) {
        if (other.changed[j])
            pending = true;
        else
            opposite.push_back(pending), pending = false;
    }
    opposite.push_back(pending);
    const auto oppositeAt = [&opposite](int k) {
        return k >= 0 && k < static_cast<int>(opposite.size()) && opposite[k];
    };

    int i = 0;
    int unchangedBefore = 0;
    while (true) {
        while (i < count && !changed[i])
            ++i, ++unchangedBefore;
        if (i == count)
            break;
        if (!phase.Step(++runs))
            return false;
        int start = i;
        int end = i;
        while (end < count && changed[end])
            ++end;
        int k = unchangedBefore;
        int corresponding = -1;
        int length;
        do {
            length = end - start;
            while (start > 0 && classes.Get(start - 1) == classes.Get(end - 1)) {
                changed[--start] = 1;
                changed[--end] = 0;
                --k;
                while (start > 0 && changed[start - 1])
                    --start;
            }
            corresponding = oppositeAt(k) ? end : -1;
            while (end < count && classes.Get(start) == classes.Get(end)) {
                changed[start++] = 0;
                changed[end++] = 1;
                ++k;
                while (end < count && changed[end])
                    ++end;
                if (oppositeAt(k))
                    corresponding = end;
            }
        } while (length != end - start);
        if (corresponding >= 0) {
            while (end > corresponding) {
                changed[--start] = 1;
                changed[--end] = 0;
                --k;
            }
        }
        i = end;
        unchangedBefore = k;
    }
    return true;
}
