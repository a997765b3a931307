#include "textmodel/LargeMode.h"

#include "services/MemoryChecks.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>

namespace {

using u64 = std::uint64_t;

// The largest prime below 2^k for k = 9 to 31: the sizes of the line-hash table.
constexpr u64 kHashPrimes[] = {509,       1021,      2039,      4093,       8191,      16381,
                               32749,     65521,     131071,    262139,     524287,    1048573,
                               2097143,   4194301,   8388593,   16777213,   33554393,  67108859,
                               134217689, 268435399, 536870909, 1073741789, 2147483647};

struct FileCount
{
    u64 lines = 0;
    u64 size = 0;
};

struct PairEstimate
{
    bool inUse = false;
    u64 lines = 0; // P
    u64 a = 0;     // Ea: line diff in memory
    u64 b = 0;     // Eb: large mode with the diff arrays in memory
};

PairEstimate EstimatePair(bool inUse, u64 linesA, u64 linesB)
{
    PairEstimate pair;
    if (!inUse)
        return pair;
    pair.inUse = true;
    const u64 p = linesA + linesB;
    const u64 m = std::max(linesA, linesB);
    const u64* prime = std::lower_bound(std::begin(kHashPrimes), std::end(kHashPrimes), p / 3);
    const u64 hash = 4 * (prime != std::end(kHashPrimes) ? *prime : p);
    const u64 matching = 44 * m + 22 * p;
    pair.lines = p;
    pair.a = std::max(hash + 37 * p, matching);
    pair.b = std::max(hash + 53 * p, matching);
    return pair;
}

// Counts one file when its flag is set and it exists; false when the user stopped.
bool CountFile(int flag, zdxLineCountSource* file, zdxProgressReporter* progress, int& aborted,
               FileCount& count)
{
    if (!flag || !file)
        return true;
    count.lines = file->GetReadLinesCount(progress, &aborted);
    count.size = file->GetFileSize();
    return aborted == 0;
}

// The most lines a file can hold: one per byte and an unterminated last line.
FileCount SizeBound(int flag, zdxLineCountSource* file)
{
    FileCount bound;
    if (flag && file) {
        bound.size = file->GetFileSize();
        bound.lines = bound.size + 1;
    }
    return bound;
}

// What the stores need against what the system has, for the given line counts.
struct MemoryEstimate
{
    u64 have = 0;
    u64 full = 0;
    u64 low = 0;
    u64 full2 = 0;
    u64 low2 = 0;
};

struct DecisionInput
{
    int folderPair = 0;
    int flags[3] = {};
    bool present[3] = {};
    std::uint64_t linesHeld = 0;
};

MemoryEstimate EstimateMemory(const DecisionInput& in, const FileCount& f1, const FileCount& f2,
                              const FileCount& f3)
{
    const u64 w = f1.lines + 2 * f2.lines + f3.lines; // the middle file is held twice
    const u64 s = in.folderPair ? f1.size + 2 * f2.size + f3.size : 0;
    const PairEstimate p12 = EstimatePair(in.flags[0] && in.flags[1], f1.lines, f2.lines);
    const PairEstimate p23 = EstimatePair(in.flags[1] && in.flags[2], f2.lines, f3.lines);
    const u64 ea = std::max(p12.a, p23.a);
    const u64 eb = std::max(p12.b, p23.b);
    const u64 memory = GetAvailablePhysicalMemory();
    const u64 reserve = memory / 10;
    const u64 x = (p12.inUse && in.present[0] && in.present[1] ? p12.lines : 0) +
                  (p23.inUse && in.present[1] && in.present[2] ? p23.lines : 0);
    MemoryEstimate e;
    e.have = memory + 64 * in.linesHeld;
    e.full = ea + 64 * w + s + reserve;
    e.low = eb + reserve;
    e.full2 = e.full + 80 * x;
    e.low2 = e.low + 18 * x;
    return e;
}

int Decide(const MemoryEstimate& e, int folderPair, int& diskStore)
{
    int answer = 0;
    if (e.have < e.low) {
        diskStore = 1;
        return 1;
    }
    if (e.have > e.low && e.have < e.full) {
        answer = 1;
        if (folderPair) {
            diskStore = 0;
            return 1;
        }
    } else if (folderPair) {
        return 0;
    }
    if (e.have > e.low2 && e.have < e.full2) {
        diskStore = 0;
        return 1;
    }
    if (e.have < e.low2) {
        diskStore = 1;
        return 1;
    }
    diskStore = 0;
    return answer;
}

} // namespace

int UseLargeMode(int folderPair, int firstFile, int secondFile, int thirdFile, int,
                 zdxLineCountSource* first, zdxLineCountSource* second, zdxLineCountSource* third,
                 int& diskStore, int& aborted, zdxCompareOwner* owner, std::uint64_t linesHeld)
{
    aborted = 0;
    const DecisionInput in{folderPair,
                           {firstFile, secondFile, thirdFile},
                           {first != nullptr, second != nullptr, third != nullptr},
                           linesHeld};
    // Every estimate grows with the line counts, so when the most lines the sizes allow
    // still fit every store, the counts would choose the same and need not be taken.
    const MemoryEstimate bound =
        EstimateMemory(in, SizeBound(firstFile, first), SizeBound(secondFile, second),
                       SizeBound(thirdFile, third));
    if (bound.have >= bound.full2)
        return Decide(bound, folderPair, diskStore);

    std::unique_ptr<zdxProgressReporter> progress = owner ? owner->CreateProgress() : nullptr;
    if (progress)
        progress->SetInitDataReqursive(_("Detecting number of lines, please wait..."),
                                       owner->IsFolderMatching() ? 0 : 1, owner->GetCompareMode(),
                                       owner->ProgressStopToggle(), owner->ProgressSilent());
    // The first file counted here; the others meanwhile where they can.
    zdxLineCountSource* sources[3] = {firstFile ? first : nullptr, secondFile ? second : nullptr,
                                      thirdFile ? third : nullptr};
    bool leading = true;
    for (zdxLineCountSource* source : sources)
        if (source) {
            if (!leading)
                source->CountAhead();
            leading = false;
        }
    FileCount f1, f2, f3;
    if (!CountFile(firstFile, first, progress.get(), aborted, f1) ||
        !CountFile(secondFile, second, progress.get(), aborted, f2) ||
        !CountFile(thirdFile, third, progress.get(), aborted, f3)) {
        if (progress)
            progress->SetAborted(5);
        return 0;
    }
    if (progress)
        progress->SetComplete(2);
    return Decide(EstimateMemory(in, f1, f2, f3), folderPair, diskStore);
}

bool SizesFitInMemory(const std::uint64_t (&sizes)[3], std::uint64_t spare)
{
    // Every present file as large as the largest: whichever pane holds which file.
    const u64 largest = std::max({sizes[0], sizes[1], sizes[2]});
    DecisionInput in;
    FileCount bounds[3];
    for (int i = 0; i < 3; ++i) {
        if (sizes[i] == 0)
            continue;
        in.flags[i] = 1;
        in.present[i] = true;
        bounds[i] = {largest + 1, largest};
    }
    const MemoryEstimate bound = EstimateMemory(in, bounds[0], bounds[1], bounds[2]);
    return bound.have >= spare && bound.have - spare >= bound.full2;
}
