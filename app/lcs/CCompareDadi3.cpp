#include "lcs/CCompareDadi3.h"

#include "files/zdxMapFileNew.h"
#include "lcs/zdxLcsHost.h"
#include "services/zdxProgressReporter.h"
#include "services/zdxResult.h"

#include <wx/intl.h>

#include <memory>
#include <utility>

int CCompareDadi3::Compare(const unsigned char* bufA, std::int64_t lenA, const unsigned char* bufB,
                           std::int64_t lenB, bool byteMode)
{
    return CompareBuffers(bufA, lenA, bufB, lenB, byteMode);
}

int CCompareDadi3::ComparePositions(const unsigned char*, std::int64_t, const unsigned char*,
                                    std::int64_t)
{
    return m_bSwapped ? ByteToByteComparisonNew(m_pathB, m_pathA)
                      : ByteToByteComparisonNew(m_pathA, m_pathB);
}

int CCompareDadi3::ByteToByteComparisonNew(const wxString& pathA, const wxString& pathB)
{
    if (pathA.empty() || pathB.empty() || !m_pResult || !m_pFrame)
        return 0;
    m_pResult->Clear(1);
    m_equalCount = 0;
    // Read-only: the comparison never writes.
    auto fileA = std::make_unique<zdxMapFileNew>();
    auto fileB = std::make_unique<zdxMapFileNew>();
    if (!fileA->Init(pathA.wc_str(), false) || !fileB->Init(pathB.wc_str(), false))
        return 0;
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
    bool stopped = false;
    auto equal = [&](std::int64_t q) {
        if (progress && !progress->setIncrement(static_cast<std::uint64_t>(q))) {
            stopped = true;
            return -1;
        }
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        const auto offset = static_cast<std::uint64_t>(q - 1);
        if (!fileA->ReadByte(a, offset) || !fileB->ReadByte(b, offset))
            return -1;
        return a == b ? 1 : 0;
    };
    LcsRecords records = Records();
    const int answer = CompareByPosition(records, m_pResult, fileA->SizeAsInt64(),
                                         fileB->SizeAsInt64(), equal, m_equalCount);
    if (progress) {
        if (stopped)
            progress->SetAborted(5);
        else
            progress->SetComplete(2);
    }
    if (answer == 1)
        return 1;
    if (answer == 0)
        return PairFailed(false);
    m_pResult->Clear(1);
    return 0;
}
