/*
 * Finds a common subsequence of two byte sequences in two phases. Sweep advances along the
 * diagonal and stores links for the ranks it reaches; TraceBack then picks one link per rank, from
 * the highest rank down. The stores must be flushed between the phases and stay open until the
 * trace-back ends. The KK arrays and k0 carry the state from one step to the next, while m_length
 * holds the highest rank reached.
 */
#include "lcs/DadiLcs.h"

#include "lcs/zdxLcsHost.h"
#include "services/zdxProgressReporter.h"

#include <wx/intl.h>

#include <algorithm>
#include <new>

DadiLcs::Outcome DadiLcs::Run(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                              std::int32_t lenB, const Options& options)
{
    Release();
    m_options = options;
    // Without a host all three flags go off, since the code behind them calls the host without a
    // null test.
    if (!m_options.host)
        m_options.checked = m_options.progress = m_options.stopQueries = false;
    m_failure = LcsFailure::None;
    m_a = a;
    m_b = b;
    m_lenA = lenA;
    m_lenB = lenB;
    Outcome outcome = Sweep();
    if (outcome == Outcome::Done && Stopped())
        outcome = Outcome::Stopped;
    if (outcome == Outcome::Done && !(m_rows.Flush() && m_cols.Flush()))
        outcome = FailFromStores();
    if (outcome == Outcome::Done && Stopped())
        outcome = Outcome::Stopped;
    if (outcome == Outcome::Done)
        outcome = TraceBack();
    ReleaseWork();
    if (outcome == Outcome::Done && Stopped())
        outcome = Outcome::Stopped;
    // A stopped or failed run drops its subsequence too, so Length() is 0 after it.
    if (outcome != Outcome::Done)
        Release();
    return outcome;
}

void DadiLcs::Release()
{
    ReleaseWork();
    m_lcsA.reset();
    m_lcsB.reset();
    m_length = 0;
}

void DadiLcs::Shorten(std::int32_t count)
{
    // The arrays have one entry more than the length, and that one is cleared as well: going from
    // 5 to 3 zeroes indexes 3, 4 and 5.
    if (count < m_length) {
        std::fill(m_lcsA.get() + count, m_lcsA.get() + m_length + 1, 0);
        std::fill(m_lcsB.get() + count, m_lcsB.get() + m_length + 1, 0);
        m_length = count;
    }
}

void DadiLcs::ReleaseWork()
{
    // Sweep opens the stores only after both KK arrays exist, so with neither array there is no
    // store to close.
    if (!m_rowKK && !m_colKK)
        return;
    std::unique_ptr<zdxProgressReporter> progress = StartProgress(m_lenA, "Memory releasing");
    if (progress && m_lenA >= 1)
        progress->setIncrement(1);
    m_rowKK.reset();
    m_colKK.reset();
    m_rows.Close();
    m_cols.Close();
    if (progress)
        progress->SetComplete(2);
}

bool DadiLcs::Allocate(std::unique_ptr<std::int32_t[]>& array, std::int32_t entries)
{
    const std::int64_t bytes = static_cast<std::int64_t>(entries) * sizeof(std::int32_t);
    if (m_options.checked && !m_options.host->IsEnoughMemory(bytes))
        return false;
    array.reset(new (std::nothrow) std::int32_t[static_cast<std::size_t>(entries)]);
    return array != nullptr;
}

DadiLcs::Outcome DadiLcs::Fail(LcsFailure kind)
{
    if (m_failure == LcsFailure::None)
        m_failure = kind;
    return Outcome::Failed;
}

DadiLcs::Outcome DadiLcs::FailFromStores()
{
    // A store can refuse a read, or a chain can prove broken, without a failure being noted; that
    // counts as Memory, so a failed run never reports None.
    const LcsFailure kind =
        m_rows.Failure() != LcsFailure::None ? m_rows.Failure() : m_cols.Failure();
    return Fail(kind == LcsFailure::None ? LcsFailure::Memory : kind);
}

bool DadiLcs::Stopped()
{
    return m_options.stopQueries && m_options.host->GetStoppedCounterData();
}

// A run without a progress to report to (a binary comparison) asks the host itself
// every so many steps, so a stop ends it before the long sweep is over.
bool DadiLcs::StepStopped(zdxProgressReporter* progress, std::int64_t step)
{
    if (progress)
        return !progress->setIncrement(static_cast<std::uint64_t>(step));
    return step % kStopPollSteps == 0 && Stopped();
}

std::unique_ptr<zdxProgressReporter> DadiLcs::StartProgress(std::uint64_t total, const char* text)
{
    if (!m_options.progress)
        return nullptr;
    std::unique_ptr<zdxProgressReporter> progress = m_options.host->CreateProgress();
    if (progress)
        progress->SetInitData(total, wxGetTranslation(text), 1, m_options.host->ProgressSilent());
    return progress;
}

// The KK arrays carry one spare entry past lenA, a sentinel that no rank reaches.
DadiLcs::Outcome DadiLcs::Sweep()
{
    m_cursors.Prepare(m_a, m_lenA, m_b, m_lenB);
    if (!Allocate(m_rowKK, m_lenA + 2) || !Allocate(m_colKK, m_lenA + 2))
        return Fail(LcsFailure::Memory);
    m_rowKK[0] = m_colKK[0] = 0;
    std::fill(m_rowKK.get() + 1, m_rowKK.get() + m_lenA + 2, m_lenB + 1);
    std::fill(m_colKK.get() + 1, m_colKK.get() + m_lenA + 2, m_lenA + 1);
    if (!m_rows.Open(m_lenA, m_options.host))
        return FailFromStores();
    if (!m_cols.Open(m_lenA, m_options.host)) {
        m_rows.Close();
        return FailFromStores();
    }
    std::unique_ptr<zdxProgressReporter> progress = StartProgress(m_lenA, "Sequence computing");
    std::int32_t k0 = 1;
    for (std::int32_t i = 1; i <= m_lenA; ++i) {
        if (StepStopped(progress.get(), i)) {
            if (progress)
                progress->SetAborted(5);
            return Outcome::Stopped;
        }
        if (!RowSweep(i, k0) || !ColumnSweep(i, k0)) {
            if (progress)
                progress->SetAborted(5);
            return FailFromStores();
        }
    }
    if (progress)
        progress->SetComplete(2);
    return Outcome::Done;
}

// Looks for a[i] at B positions from i on, while ColumnSweep looks for b[i] at A positions from i
// + 1, so the pair (i, i) belongs to the row alone. m_rowKK[k] is the smallest B position that row
// sweeps have found for rank k, and a link is stored only when that position falls.
bool DadiLcs::RowSweep(std::int32_t i, std::int32_t& k0)
{
    const unsigned char a = m_a[i];
    const std::int32_t end = m_lenB + 1;
    std::int32_t h;
    // If a column sweep already put rank k0 at A position i, this row can only add to higher
    // ranks, beyond m_rowKK[k0]. With a = "ab" and b = "ba", step 1 stores (1, 2) and (2, 1), both
    // at rank 1; at step 2 m_colKK[1] is 2, so the lookup starts at 3 and k0 becomes 2.
    if (m_colKK[k0] == i)
        h = m_cursors.ClosestB1(a, m_rowKK[k0++] + 1, i);
    else
        h = m_cursors.ClosestB1(a, i, i);
    for (std::int32_t k = k0; h != end && k <= m_lenA; ++k) {
        const std::int32_t m = m_rowKK[k];
        if (h < m) {
            m_rowKK[k] = h;
            if (!m_rows.AddLink(i, h, k))
                return false;
            m_length = std::max(m_length, k);
            // Only a match past m can follow the earlier link of rank k at m and so reach rank k +
            // 1. If the rank was empty, m + 1 lies beyond the sequence and the loop ends.
            h = m_cursors.ClosestB(a, m + 1);
        }
        if (h == m_rowKK[k])
            h = m_cursors.ClosestB(a, h + 1);
    }
    return true;
}

// RowSweep with the sides swapped. It must run after RowSweep at the same i, because its first
// test reads an m_rowKK[k0] that the row may just have set to i.
bool DadiLcs::ColumnSweep(std::int32_t i, std::int32_t& k0)
{
    const unsigned char b = m_b[i];
    const std::int32_t end = m_lenA + 1;
    std::int32_t o;
    if (m_rowKK[k0] == i)
        o = m_cursors.ClosestA1(b, m_colKK[k0++] + 1, i + 1);
    else
        o = m_cursors.ClosestA1(b, i + 1, i + 1);
    for (std::int32_t l = k0; o != end && l <= m_lenA; ++l) {
        const std::int32_t m = m_colKK[l];
        if (o < m) {
            m_colKK[l] = o;
            if (!m_cols.AddLink(o, i, l))
                return false;
            m_length = std::max(m_length, l);
            o = m_cursors.ClosestA(b, m + 1);
        }
        if (o == m_colKK[l])
            o = m_cursors.ClosestA(b, o + 1);
    }
    return true;
}

bool DadiLcs::FindClosestPair(LcsLinkStore& store, std::int32_t rank, std::int32_t ca,
                              std::int32_t cb, std::int32_t& a, std::int32_t& b, bool& found)
{
    found = false;
    for (std::int32_t n = store.FirstRecord(rank); n > 0;) {
        std::int32_t link = 0;
        // Records are appended, so the numbers along a chain only rise; a link that does not could
        // make this walk endless and is treated as a failure.
        if (!store.ReadRecord(n, a, b, link) || (link != 0 && link <= n))
            return false;
        if (a < ca && b < cb) {
            found = true;
            return true;
        }
        n = link;
    }
    return true;
}

DadiLcs::Outcome DadiLcs::TraceBack()
{
    const std::int32_t length = m_length;
    if (!Allocate(m_lcsA, length + 1) || !Allocate(m_lcsB, length + 1))
        return Fail(LcsFailure::Memory);
    std::fill(m_lcsA.get(), m_lcsA.get() + length + 1, 0);
    std::fill(m_lcsB.get(), m_lcsB.get() + length + 1, 0);
    if (length == 0)
        return Outcome::Done;
    // The highest rank may have links in just one of the stores. Any link of that rank can end the
    // subsequence, so its first record will do.
    LcsLinkStore& start = m_cols.FirstRecord(length) > 0 ? m_cols : m_rows;
    std::int32_t link = 0;
    if (!start.ReadRecord(start.FirstRecord(length), m_lcsA[length - 1], m_lcsB[length - 1], link))
        return FailFromStores();
    std::unique_ptr<zdxProgressReporter> progress =
        length >= 2 ? StartProgress(length - 1, "Sequence selecting") : nullptr;
    for (std::int32_t k = length; k >= 2; --k) {
        if (StepStopped(progress.get(), length - k)) {
            if (progress)
                progress->SetAborted(5);
            return Outcome::Stopped;
        }
        // Rank k sits at index k - 1, so its predecessor goes to index k - 2. It must lie before
        // this pair on both sides, which keeps the positions rising.
        const std::int32_t ca = m_lcsA[k - 1];
        const std::int32_t cb = m_lcsB[k - 1];
        std::int32_t a = 0;
        std::int32_t b = 0;
        bool found = false;
        if (!FindClosestPair(m_cols, k - 1, ca, cb, a, b, found) ||
            (!found && !FindClosestPair(m_rows, k - 1, ca, cb, a, b, found)))
            return FailFromStores();
        // Without a candidate the lower entries stay 0.
        if (!found)
            return Outcome::Done;
        m_lcsA[k - 2] = a;
        m_lcsB[k - 2] = b;
    }
    if (progress)
        progress->SetComplete(2);
    return Outcome::Done;
}
