/*
 * Runs one comparison over the session's two files and later writes its outcome as text.
 * CompareBin comes first: it records names and sizes, has Compare or CompareWhole fill the
 * session's result, then prepares the rows and settles the identity flags. WriteOutputString
 * relies on what that left in the session and in m_names and m_equalBytes, and turns it into the
 * summary, the verdict and the drawn lists. Failures travel between the two as session flags and a
 * reason.
 */
#include "binary/CBinaryCompareDriver.h"

#include "binary/CBinModes.h"
#include "binary/zdxBinaryHost.h"
#include "files/ShorterWhileRead.h"
#include "lcs/CCompareDadi.h"
#include "lcs/CCompareDadi3.h"
#include "lcs/CCompareDadiNew.h"

#include <wx/intl.h>

#include <memory>

namespace {

constexpr std::uint64_t kDriverRowBytes = 16;

std::uint64_t SideSize(zdxBinaryFile* file)
{
    return file ? file->MappedSize() : 0;
}

// Gives the bytes as one run, and only if the whole file is mapped; otherwise a caller would read
// past the mapped part. A missing file also gives null.
const unsigned char* WholeBytes(zdxBinaryFile* file)
{
    return file && file->IsEntirelyMapped() ? file->GetBuffer(0, nullptr, nullptr, nullptr)
                                            : nullptr;
}

// Why the comparison of the two sides means nothing: a side lost bytes while it was
// read. Empty when neither did.
wxString ShorterSide(const zdxBinarySession& session)
{
    // Side 1 is looked at first, so if both files became shorter the reason names side 1.
    for (int side = 1; side <= 2; ++side) {
        const zdxBinaryFile* file = session.File(side);
        if (file && file->BecameShorter())
            return ShorterWhileReadText(file->GetPath());
    }
    return wxString();
}

wxString Decimal(std::int64_t value)
{
    return wxString::Format("%lld", static_cast<long long>(value));
}

} // namespace

bool CBinaryCompareDriver::CompareBin(bool loadOnly)
{
    zdxBinarySession* session = m_host ? m_host->GetBinarySession() : nullptr;
    if (!session)
        return false;
    m_names[0] = m_host->GetBinaryFileName(1);
    m_names[1] = m_host->GetBinaryFileName(2);
    const int single = m_host->GetSingleFileSide();
    // -1 takes both sides; 1 or 2 takes that side alone, and the other keeps size 0 and its item
    // count untouched.
    const bool taken[2] = {single == -1 || single == 1, single == -1 || single == 2};
    std::uint64_t sizes[2] = {0, 0};
    for (int side = 1; side <= 2; ++side) {
        zdxBinaryFile* file = session->File(side);
        if (!taken[side - 1])
            continue;
        sizes[side - 1] = SideSize(file);
        const bool mapped = file && file->IsOpen();
        // The division rounds up so that a partly filled row counts: 33 bytes need 3 rows.
        m_host->SetItemCountBin(
            side, mapped ? static_cast<std::int64_t>((sizes[side - 1] + kDriverRowBytes - 1) /
                                                     kDriverRowBytes)
                         : 0);
    }
    const bool both = taken[0] && taken[1];
    bool failed = false;
    // A single side or a load-only run skips this block. failed then stays false, and the rows are
    // set up over whatever result the session holds, which may be none.
    if (both && !loadOnly) {
        if (!session->result)
            session->result = std::make_unique<zdxResult>(m_host);
        failed = Compare(*session, sizes[0], sizes[1]) == 0;
        // Checked even after a successful comparison, since its blocks may rest on bytes that are
        // no longer there. This reason replaces one already in the session.
        const wxString shorter = ShorterSide(*session);
        if (!shorter.empty()) {
            session->failureReason = shorter;
            failed = true;
        }
    }
    if (failed) {
        session->failed = true;
        session->interrupted = m_host->GetStoppedCounterData();
        // result cannot be null here: failed is set only inside the block above, which creates it
        // first.
        session->result->Clear(1);
    } else {
        if (!session->rows)
            session->rows = std::make_unique<zdxBinaryResultWrapper>(m_host, loadOnly);
        // Init runs on each successful pass, even when the wrapper is reused, because the
        // session's files may have been reopened since.
        session->rows->Init(session->result.get(), session->File(1), session->File(2), loadOnly,
                            single);
    }
    // This must follow the clearing of a failed result, as it looks at the block list.
    if (both)
        SettleIdentity(*session, failed);
    // InitAll reads the finished block list to enable Next, so it comes last and is left out when
    // there is no valid pair.
    if (both && !failed && m_host->GetBinModes())
        m_host->GetBinModes()->InitAll();
    return !failed;
}

// Answers 0 for failure. m_engine must be set before CompareWhole, which selects its comparer from
// it.
int CBinaryCompareDriver::Compare(zdxBinarySession& session, std::uint64_t size1,
                                  std::uint64_t size2)
{
    const int mode = m_host->GetCompareMode();
    m_engine = ChooseBinaryEngine(mode, size1, size2);
    if (mode == kSmartBinaryMode)
        return CompareWhole(session, size1, size2);
    CCompareDadi3 comparer(m_host);
    comparer.SetResult(session.result.get());
    comparer.SetPaths(session.File(1) ? wxString(session.File(1)->GetPath()) : wxString(),
                      session.File(2) ? wxString(session.File(2)->GetPath()) : wxString());
    // Fast mode passes null instead of bytes, so a file need not be mapped whole; the comparer has
    // the paths and sizes to work from. A side without a file has an empty path and size 0.
    const int answer = comparer.Compare(nullptr, static_cast<std::int64_t>(size1), nullptr,
                                        static_cast<std::int64_t>(size2), true);
    if (answer)
        m_equalBytes = comparer.GetEqualBytesCount();
    return answer;
}

int CBinaryCompareDriver::CompareWhole(zdxBinarySession& session, std::uint64_t size1,
                                       std::uint64_t size2)
{
    // This guards the casts to 32 bits below, which a larger size would not survive. The 0 reaches
    // CompareBin as a failure.
    if (size1 > kSmartMaxBytes || size2 > kSmartMaxBytes)
        return 0;
    // Two empty sides have no bytes to compare, so they succeed at once with no blocks and 0 equal
    // bytes.
    if (size1 == 0 && size2 == 0) {
        session.result->Clear(1);
        m_equalBytes = 0;
        return 1;
    }
    const unsigned char* a = WholeBytes(session.File(1));
    const unsigned char* b = WholeBytes(session.File(2));
    const auto lenA = static_cast<std::int32_t>(size1);
    const auto lenB = static_cast<std::int32_t>(size2);
    // The three comparer types are called in the same way, so one generic lambda serves them all.
    // The equal count is read here because the comparer is gone once its case returns.
    auto run = [&](auto& comparer) {
        comparer.SetResult(session.result.get());
        const int answer = comparer.Compare(a, lenA, b, lenB, false);
        if (answer)
            m_equalBytes = comparer.GetEqualBytesCount();
        return answer;
    };
    switch (m_engine) {
    case BinaryEngine::kInMemory: {
        CCompareDadi comparer(m_host);
        return run(comparer);
    }
    case BinaryEngine::kSpilledLinks: {
        CCompareDadiNew comparer(m_host);
        return run(comparer);
    }
    // Reached in smart mode for sizes between the two limits, such as 80,000 bytes.
    default: {
        CCompareDadi3 comparer(m_host);
        return run(comparer);
    }
    }
}

void CBinaryCompareDriver::SettleIdentity(zdxBinarySession& session, bool failed)
{
    const std::uint64_t size1 = SideSize(session.File(1));
    const std::uint64_t size2 = SideSize(session.File(2));
    const bool present1 = session.File(1) && session.named[0];
    const bool present2 = session.File(2) && session.named[1];
    // Two empty, named files are both incomplete and identical: this flag looks at the sizes, the
    // one below at presence and blocks.
    session.incomplete = !present1 || !present2 || size1 == 0 || size2 == 0;
    const bool blocks =
        session.result && session.result->GetList(0) && session.result->GetList(0)->m_kind;
    session.identical = !failed && !blocks && present1 && present2;
}

void CBinaryCompareDriver::AppendNames(zdxBinarySession& session, const wxString& first,
                                       const wxString& second)
{
    session.summary << _("First file name: ") << first << "\n"
                    << _("Second file name: ") << second << "\n";
}

void CBinaryCompareDriver::AppendCounts(zdxBinarySession& session)
{
    for (const change_info* block = session.result ? session.result->GetList(0) : nullptr;
         block && block->m_kind; block = block->m_next) {
        // Both ends are inclusive, so bytes 17 to 20 count as 4. A 'c' block counts on both sides,
        // 'd' on the first alone and 'a' on the second alone. The totals are added to, not set, so
        // they must be 0 beforehand.
        if (block->m_kind == 'c' || block->m_kind == 'd')
            session.differing[0] += block->m_last0 - block->m_first0 + 1;
        if (block->m_kind == 'c' || block->m_kind == 'a')
            session.differing[1] += block->m_last1 - block->m_first1 + 1;
    }
}

bool CBinaryCompareDriver::WriteOutputString()
{
    zdxBinarySession* session = m_host ? m_host->GetBinarySession() : nullptr;
    if (!session)
        return false;
    // A No is handled before all else, and the answer is reset so that the next run is not
    // reported as cancelled. The names come from the host because m_names is filled only by
    // CompareBin, which need not have run.
    if (session->smartConfirm.answer == 2) {
        session->smartConfirm.answer = 0;
        AppendNames(*session, m_host->GetBinaryFileName(1), m_host->GetBinaryFileName(2));
        session->verdict = _("Compare cancelled");
        session->summary << session->verdict;
        m_host->WriteToOutput(session->summary);
        m_host->ClearBinaryViews();
        return false;
    }
    if (session->failed) {
        AppendNames(*session, m_host->GetBinaryFileName(1), m_host->GetBinaryFileName(2));
        // An interruption outranks a stored reason, and the general text is used when there is
        // neither.
        session->verdict = session->interrupted              ? _("Comparison interrupted")
                           : !session->failureReason.empty() ? session->failureReason
                                                             : _("Nothing to compare");
        session->summary << session->verdict;
        m_host->WriteToOutput(session->summary);
        m_host->ClearBinaryViews();
        return false;
    }
    const int single = m_host->GetSingleFileSide();
    // A side shown alone is only drawn: it gets no counts, verdict or summary.
    if (single == 1 || single == 2) {
        m_host->DrawBinaryList(single);
        return true;
    }
    // The counts must be added up before the test below, which decides between the two verdicts.
    // Totals of 4 and 6 give "4 : 6 Byte(s) diff".
    AppendCounts(*session);
    AppendNames(*session, m_names[0], m_names[1]);
    if (session->differing[0] || session->differing[1]) {
        // An empty file opens with nothing mapped: loaded all the same, of 0 bytes.
        auto size = [&](int side) {
            zdxBinaryFile* file = session->File(side);
            return file ? Decimal(static_cast<std::int64_t>(SideSize(file))) : wxString();
        };
        session->verdict = Decimal(session->differing[0]) + " : " + Decimal(session->differing[1]) +
                           _(" Byte(s) diff");
        session->summary << session->verdict << "\n"
                         << Decimal(m_equalBytes) << _(" Byte(s) match") << "\n"
                         << size(1) << " : " << size(2) << _(" Byte(s) total");
        m_host->EnableGotoNext(true);
    } else {
        session->verdict = _("The files are identical \n");
        session->summary << session->verdict;
        // Trimmed only after the summary has taken the text, so the summary keeps the line break
        // and the verdict loses it.
        session->verdict.Trim();
    }
    m_host->DrawBinaryList(1);
    m_host->DrawBinaryList(2);
    m_host->WriteToOutput(session->summary);
    return true;
}
