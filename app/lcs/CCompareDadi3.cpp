/*
 * Buffers go through the inherited front end, but position mode ignores them and reads both files
 * again by path. The files are walked in blocks up to the end of the shorter one, and stretches of
 * equal and unequal bytes are fed into PositionRuns, which writes through the records object. The
 * three-way answer of CompareBlocks then decides how a failure is cleaned up.
 */
#include "lcs/CCompareDadi3.h"

#include "files/zdxMapFileNew.h"
#include "lcs/zdxLcsHost.h"
#include "services/zdxProgressReporter.h"
#include "services/zdxResult.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

int CCompareDadi3::Compare(const unsigned char* bufA, std::int64_t lenA, const unsigned char* bufB,
                           std::int64_t lenB, bool byteMode)
{
    return CompareBuffers(bufA, lenA, bufB, lenB, byteMode);
}

// The paths are kept in the caller's order while the front end may have swapped the inputs, so
// they are swapped here to match A and B.
int CCompareDadi3::ComparePositions(const unsigned char*, std::int64_t, const unsigned char*,
                                    std::int64_t)
{
    return m_bSwapped ? ByteToByteComparisonNew(m_pathB, m_pathA)
                      : ByteToByteComparisonNew(m_pathA, m_pathB);
}

namespace {

constexpr std::uint64_t kBlockBytes = 1 << 20;

// The first index from i at which the two blocks differ (equal == false) or
// agree (equal == true), or n. Equal stretches are skipped by word.
std::uint64_t NextChange(const unsigned char* a, const unsigned char* b, std::uint64_t i,
                         std::uint64_t n, bool equal)
{
    if (!equal) {
        // The bound keeps the 8-byte compare inside the block. A word that differs ends this loop,
        // and the byte loop below finds the exact index in it.
        while (i + sizeof(std::uint64_t) <= n &&
               std::memcmp(a + i, b + i, sizeof(std::uint64_t)) == 0)
            i += sizeof(std::uint64_t);
        while (i < n && a[i] == b[i])
            ++i;
        return i;
    }
    while (i < n && a[i] != b[i])
        ++i;
    return i;
}

// Feeds one pair of blocks starting at 1-based position first into the runs.
bool FeedBlocks(PositionRuns& runs, const unsigned char* a, const unsigned char* b, std::uint64_t n,
                std::int64_t first)
{
    if (std::memcmp(a, b, n) == 0)
        return runs.Equal(first, static_cast<std::int64_t>(n));
    // Example: abXd against abYd with first = 1 gives Equal(1, 2), Unequal(3), Equal(4, 1).
    for (std::uint64_t i = 0; i < n;) {
        const std::uint64_t differs = NextChange(a, b, i, n, false);
        if (differs > i && !runs.Equal(first + static_cast<std::int64_t>(i),
                                       static_cast<std::int64_t>(differs - i)))
            return false;
        if (differs == n)
            break;
        // Only the first position of a differing stretch is passed on. A stretch that runs into
        // the next block is reported again at that block's first position.
        runs.Unequal(first + static_cast<std::int64_t>(differs));
        i = NextChange(a, b, differs, n, true);
    }
    return true;
}

} // namespace

int CCompareDadi3::ByteToByteComparisonNew(const wxString& pathA, const wxString& pathB)
{
    if (pathA.empty() || pathB.empty() || !m_pResult || !m_pFrame)
        return 0;
    // Cleared before the files are opened, so a file that fails to open leaves no records of an
    // earlier pair.
    m_pResult->Clear(1);
    m_equalCount = 0;
    // Read-only: the comparison never writes.
    auto fileA = std::make_unique<zdxMapFileNew>();
    auto fileB = std::make_unique<zdxMapFileNew>();
    if (!fileA->Init(pathA.wc_str(), false) || !fileB->Init(pathB.wc_str(), false))
        return 0;
    // The opened sizes decide which file is A. The flag is toggled, not set, because the paths may
    // already have arrived swapped; CompareBlocks takes its records after this, so they see the
    // final order.
    if (fileA->SizeAsInt64() > fileB->SizeAsInt64()) {
        std::swap(fileA, fileB);
        m_bSwapped = !m_bSwapped;
    }
    std::unique_ptr<zdxProgressReporter> progress;
    if (m_pFrame->IsWindowedBinary()) {
        progress = m_pFrame->CreateProgress();
        if (progress)
            progress->SetInitData(fileA->GetSize(), _("Sequence computing"), 1,
                                  m_pFrame->ProgressSilent());
    }
    const int answer = CompareBlocks(*fileA, *fileB, progress.get());
    if (progress) {
        if (answer < 0)
            progress->SetAborted(5);
        else
            progress->SetComplete(2);
    }
    if (answer == 1)
        return 1;
    // A refused append gives up the reserve and may show a message; an unreadable file or a stop
    // (-1) just clears the partial list.
    if (answer == 0)
        return PairFailed(false);
    m_pResult->Clear(1);
    return 0;
}

int CCompareDadi3::CompareBlocks(zdxMapFileNew& fileA, zdxMapFileNew& fileB,
                                 zdxProgressReporter* progress)
{
    const std::uint64_t lenA = fileA.GetSize();
    // A short file needs no full block: 100 bytes allocate 100. An empty A skips the loop, and
    // Finish still receives both sizes.
    std::vector<unsigned char> blockA(std::min(kBlockBytes, lenA));
    std::vector<unsigned char> blockB(blockA.size());
    LcsRecords records = Records();
    ClearForPair(m_pResult);
    PositionRuns runs(records, m_equalCount);
    for (std::uint64_t position = 0; position < lenA;) {
        // Holes of sparse files at the same place on both sides are equal zeros.
        const std::uint64_t data =
            std::min({fileA.NextData(position), fileB.NextData(position), lenA});
        // The minimum is the first place where either file has data, so both are holes before it.
        // With data at 4096 in one and 8192 in the other, positions 1 to 4096 are equal without
        // reading.
        if (data > position) {
            if (!runs.Equal(static_cast<std::int64_t>(position) + 1,
                            static_cast<std::int64_t>(data - position)))
                return 0;
            position = data;
            continue;
        }
        const std::uint64_t n = std::min(kBlockBytes, lenA - position);
        if (!fileA.ReadLarge(blockA.data(), position, n) ||
            !fileB.ReadLarge(blockB.data(), position, n))
            return -1;
        if (!FeedBlocks(runs, blockA.data(), blockB.data(), n,
                        static_cast<std::int64_t>(position) + 1))
            return 0;
        position += n;
        // Stop requests and progress are checked after each block read, so a stop takes effect
        // within one block; skipped holes do not reach this check.
        if ((progress && !progress->setIncrement(position)) || m_pFrame->GetStoppedCounterData())
            return -1;
    }
    return runs.Finish(fileA.SizeAsInt64(), fileB.SizeAsInt64()) ? 1 : 0;
}
