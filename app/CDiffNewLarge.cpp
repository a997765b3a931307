#include "CDiffNewLarge.h"

#include <wx/intl.h>

#include <cstdint>

namespace {

constexpr std::uint64_t kMaxOffset = std::uint64_t(1) << 31; // record positions
constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;

void Put32(unsigned char* at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        at[k] = static_cast<unsigned char>(value >> (8 * k));
}

std::uint32_t Get32(const unsigned char* at)
{
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k)
        value |= static_cast<std::uint32_t>(at[k]) << (8 * k);
    return value;
}

} // namespace

CDiffNewLarge::CDiffNewLarge(CDiffHost* frame, CTextResultWrapperNew* store,
                             const wxString& workFolder)
    : CDiffNew(frame, store), m_folder(workFolder)
{
}

CDiffNewLarge::CDiffNewLarge(CDiffHost* frame, CTextResultWrapperNew* store,
                             const wxString& workFolder, const CDiffSettings& settings)
    : CDiffNew(frame, store, settings), m_folder(workFolder)
{
}

CDiffNewLarge::~CDiffNewLarge()
{
    DeleteEqv();
}

bool CDiffNewLarge::Fail(const wxString& error)
{
    m_error = error;
    return false;
}

bool CDiffNewLarge::StartClasses(long long)
{
    m_error.clear();
    return CreateEqv();
}

void CDiffNewLarge::EndClasses()
{
    DeleteEqv();
}

bool CDiffNewLarge::CreateEqv()
{
    m_nClasses = 0;
    if (!m_eqv.Create(m_folder))
        return Fail(_("A work file for the comparison could not be created."));
    const unsigned char zeros[kRecordBytes] = {};
    if (!m_eqv.WriteAt(0, zeros, sizeof zeros))
        return Fail(_("The work file of the comparison could not be written."));
    m_nClasses = 1;
    return true;
}

void CDiffNewLarge::DeleteEqv()
{
    m_eqv.Remove();
    m_nClasses = 0;
}

bool CDiffNewLarge::PutEqv(const stEqvClassRef& ref, std::uint64_t n)
{
    if (!m_eqv.IsOpen())
        return Fail(_("The work file of the comparison is not open."));
    if (kRecordBytes * (n + 1) > kMaxOffset)
        return Fail(_("The files have too many different lines to be compared on disk."));
    // Records are added in order.
    if (kRecordBytes * n > m_eqv.Size())
        return Fail(_("A class record was written out of order."));
    if (ref.offset > kMax32 || ref.length > kMax32 || ref.hashed > kMax32)
        return Fail(_("The files are too large to be compared on disk."));
    unsigned char record[kRecordBytes] = {};
    record[0] = ref.location;
    Put32(record + 4, static_cast<std::uint32_t>(ref.hashed));
    Put32(record + 8, static_cast<std::uint32_t>(ref.length));
    Put32(record + 16, static_cast<std::uint32_t>(ref.offset));
    Put32(record + 20, static_cast<std::uint32_t>(ref.next));
    record[24] = static_cast<unsigned char>(ref.hash & 0xFF);
    if (!m_eqv.WriteAt(kRecordBytes * n, record, sizeof record))
        return Fail(_("The work file of the comparison could not be written."));
    return true;
}

bool CDiffNewLarge::GetEqv(std::uint64_t n, stEqvClassRef& out)
{
    out = stEqvClassRef();
    if (n == 0)
        return true;
    unsigned char record[kRecordBytes];
    if (!m_eqv.IsOpen() || !m_eqv.ReadAt(kRecordBytes * n, record, sizeof record))
        return Fail(_("The work file of the comparison could not be read."));
    out.location = record[0];
    out.hashed = Get32(record + 4);
    out.length = Get32(record + 8);
    out.offset = Get32(record + 16);
    out.next = static_cast<std::int32_t>(Get32(record + 20));
    out.hash = record[24];
    return true;
}

bool CDiffNewLarge::ReadClass(int index, stEqvClassRef& out)
{
    return index > 0 && GetEqv(static_cast<std::uint64_t>(index), out);
}

bool CDiffNewLarge::IsCandidate(const stEqvClassRef& candidate, std::uint32_t hash) const
{
    return m_filter.Loose() || candidate.hash == (hash & 0xFF);
}

bool CDiffNewLarge::AppendClass(const stEqvClassRef& ref)
{
    if (!PutEqv(ref, static_cast<std::uint64_t>(m_nClasses)))
        return false;
    ++m_nClasses;
    return true;
}
