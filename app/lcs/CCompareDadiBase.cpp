/*
 * Keeps the state that one comparer carries through a pair: input order, trimmed ends, counts,
 * change list and memory reserve. Order comes first and Trim or NoTrim next, because Records
 * builds its object from the swap flag and prefix they leave behind. A pair then ends in WriteLcs
 * or in one of the failure handlers, which answer 0.
 */
#include "lcs/CCompareDadiBase.h"

#include "lcs/LcsTrimming.h"
#include "lcs/zdxLcsHost.h"
#include "services/zdxProgressReporter.h"
#include "services/zdxResult.h"

#include <wx/intl.h>

#include <cstdlib>
#include <utility>

CCompareDadiBase::CCompareDadiBase(zdxLcsHost* frame)
    : m_pFrame(frame), m_pReserve(static_cast<unsigned char*>(std::calloc(kReserveBytes, 1)))
{
}

CCompareDadiBase::~CCompareDadiBase()
{
    FreeReserve();
    if (m_bOwnsResult)
        delete m_pResult;
}

void CCompareDadiBase::SetResult(zdxResult* result)
{
    // Passing the list already owned does not delete it, but ownership still moves to the caller.
    if (m_bOwnsResult && m_pResult != result)
        delete m_pResult;
    m_pResult = result;
    m_bOwnsResult = false;
}

void CCompareDadiBase::ResetLinesData()
{
    m_lcsLength = 0;
    m_equalCount = 0;
}

void CCompareDadiBase::Order(const unsigned char*& a, std::int64_t& lenA, const unsigned char*& b,
                             std::int64_t& lenB)
{
    m_bSwapped = lenB < lenA;
    if (m_bSwapped) {
        std::swap(a, b);
        std::swap(lenA, lenB);
    }
}

void CCompareDadiBase::Trim(const unsigned char*& a, std::int64_t& lenA, const unsigned char*& b,
                            std::int64_t& lenB)
{
    // For ABCX and ABCY the prefix is 3, so both pointers move on to the fourth byte.
    const LcsTrim trim = TrimCommonEnds(a, lenA, b, lenB);
    m_prefix = trim.prefix;
    m_suffix = trim.suffix;
    if (a)
        a += m_prefix;
    if (b)
        b += m_prefix;
}

bool CCompareDadiBase::WriteLcs(DadiLcs& lcs, std::int64_t lenA, std::int64_t lenB)
{
    m_lcsLength = lcs.Length();
    m_equalCount = m_lcsLength;
    // Without a change list the counts are still set and the pair counts as written.
    if (!m_pResult)
        return true;
    LcsRecords records = Records();
    return PutLCStoResult(records, m_pResult, lcs.LcsA(), lcs.LcsB(), lcs.Length(), lenA, lenB);
}

bool CCompareDadiBase::ChangeListOutOfMemory() const
{
    return m_pResult && m_pResult->m_isNotEnoughMemory;
}

int CCompareDadiBase::PairFailed(bool outOfMemory)
{
    FreeReserve();
    // The list's out-of-memory flag is read before the list is cleared below. A refusal for
    // another reason shows no message.
    if ((outOfMemory || ChangeListOutOfMemory()) && m_pFrame)
        m_pFrame->ShowOutOfVirtualMemoryMessage(
            _("Out of virtual memory!\n This comparison will be aborted."));
    if (m_pResult)
        m_pResult->Clear(1);
    return 0;
}

int CCompareDadiBase::OutOfVirtualMemory(LcsFailure kind)
{
    if (!m_pFrame)
        return 0;
    m_pFrame->ShowOutOfVirtualMemoryMessage(
        kind == LcsFailure::Disk ? _("Out of memory! The application could not compare these "
                                     "files.")
                                 : _("Out of virtual memory!\n This comparison will be aborted."));
    if (std::unique_ptr<zdxProgressReporter> progress = m_pFrame->CreateProgress())
        progress->SetComplete(2);
    m_pFrame->WaitAfterOutOfMemory();
    return 0;
}

void CCompareDadiBase::FreeReserve()
{
    std::free(m_pReserve);
    // Records get the address of this pointer and may free the block themselves; null keeps a
    // second free harmless.
    m_pReserve = nullptr;
}

int CCompareDadiBase::CompareMode() const
{
    // Without a frame the mode is 0, so tests for smart binary mode (6) fail.
    return m_pFrame ? m_pFrame->GetCompareMode() : 0;
}

bool CCompareDadiBase::IsFolderView() const
{
    return m_pFrame && m_pFrame->IsFolderPairTextCompare();
}
