/*
 * Keeps the equivalence classes of the hashing in a work file, so that memory holds only a chain
 * link and a full hash per class besides a few blocks. The base class drives it: StartClasses
 * creates the file, AppendClass stores a new class through PutEqv, ReadClass gets one back through
 * GetEqv, and EndClasses removes the file. Record n, m_chainNext[n] and m_chainHash[n] describe
 * the same class, so the three must grow together.
 */
#include "diff/CDiffNewLarge.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint64_t kMaxOffset = std::uint64_t(1) << 31; // record positions
constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;
// 2,621 records (64 KiB) per held block: classes are made, and mostly found
// again, in line order.
constexpr std::size_t kBlockRecords = 65536 / CDiffNewLarge::kRecordBytes;
constexpr std::size_t kHeldBlocks = 4;

// Shifts the lowest byte out first, so the record does not depend on the machine's byte order:
// 0x01020304 becomes 04 03 02 01.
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
    PlaceArraysOnDisk();
}

CDiffNewLarge::CDiffNewLarge(CDiffHost* frame, CTextResultWrapperNew* store,
                             const wxString& workFolder, const CDiffSettings& settings)
    : CDiffNew(frame, store, settings), m_folder(workFolder)
{
    PlaceArraysOnDisk();
}

void CDiffNewLarge::PlaceArraysOnDisk()
{
    m_arrayPlace.onDisk = true;
    m_arrayPlace.folder = m_folder;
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

bool CDiffNewLarge::StartClasses(long long capacity)
{
    m_error.clear();
    m_chainNext.clear();
    m_chainHash.clear();
    m_chainNext.reserve(static_cast<size_t>(capacity));
    m_chainHash.reserve(static_cast<size_t>(capacity));
    return CreateEqv();
}

// m_error is left as it is, because HashAllLines gets here after a failure too and LastError()
// must still tell the reason.
void CDiffNewLarge::EndClasses()
{
    DeleteEqv();
    m_chainNext = std::vector<std::int32_t>();
    m_chainHash = std::vector<std::uint32_t>();
}

bool CDiffNewLarge::CreateEqv()
{
    m_nClasses = 0;
    m_eqvRecords = 0;
    m_eqvBlocks.Drop();
    if (!m_eqv.Create(m_folder) || !m_eqvBlocks.Configure(kBlockRecords, kHeldBlocks))
        return Fail(_("A work file for the comparison could not be created."));
    const unsigned char zeros[kRecordBytes] = {};
    // Record 0 has to exist so that the first real class can be appended as record 1, the number
    // ClassTotal() gives it.
    if (!m_eqvBlocks.Write(0, zeros))
        return Fail(m_eqvBlocks.LastError());
    m_eqvRecords = 1;
    m_nClasses = 1;
    // Class 0 is never used: its chain entries stand for the end of a chain.
    m_chainNext.assign(1, 0);
    m_chainHash.assign(1, 0);
    return true;
}

// Runs at the end of hashing and again from the destructor, so it has to cope with a file that is
// already gone.
void CDiffNewLarge::DeleteEqv()
{
    // The file goes: what its blocks still hold is not worth writing.
    m_eqvBlocks.Drop();
    m_eqv.Remove();
    m_eqvRecords = 0;
    m_nClasses = 0;
}

bool CDiffNewLarge::PutEqv(const stEqvClassRef& ref, std::uint64_t n)
{
    if (!m_eqv.IsOpen())
        return Fail(_("The work file of the comparison is not open."));
    // With 25-byte records the last n accepted is 85,899,344: its record ends at byte
    // 2,147,483,625, and one more would pass 2^31.
    if (kRecordBytes * (n + 1) > kMaxOffset)
        return Fail(_("The files have too many different lines to be compared on disk."));
    // Records are added in order.
    if (n > m_eqvRecords)
        return Fail(_("A class record was written out of order."));
    if (ref.offset > kMax32 || ref.length > kMax32 || ref.hashed > kMax32)
        return Fail(_("The files are too large to be compared on disk."));
    unsigned char record[kRecordBytes] = {};
    record[0] = ref.location;
    Put32(record + 4, static_cast<std::uint32_t>(ref.hashed));
    Put32(record + 8, static_cast<std::uint32_t>(ref.length));
    Put32(record + 16, static_cast<std::uint32_t>(ref.offset));
    Put32(record + 20, static_cast<std::uint32_t>(ref.next));
    // Only the low byte goes into the record: 0x12345678 is kept as 0x78, and GetEqv gives back
    // just that. Candidates are therefore chosen by the full hash in m_chainHash.
    record[24] = static_cast<unsigned char>(ref.hash & 0xFF);
    if (!m_eqvBlocks.Write(n, record))
        return Fail(m_eqvBlocks.LastError());
    m_eqvRecords = std::max(m_eqvRecords, n + 1);
    return true;
}

bool CDiffNewLarge::GetEqv(std::uint64_t n, stEqvClassRef& out)
{
    out = stEqvClassRef();
    if (n == 0)
        return true;
    unsigned char record[kRecordBytes];
    const int held = m_eqv.IsOpen() ? m_eqvBlocks.Read(n, record) : -1;
    if (held <= 0)
        return Fail(held < 0 && !m_eqvBlocks.LastError().empty()
                        ? m_eqvBlocks.LastError()
                        : _("The work file of the comparison could not be read."));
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

int CDiffNewLarge::NextClass(int index) const
{
    return m_chainNext[static_cast<size_t>(index)];
}

bool CDiffNewLarge::IsCandidate(int index, std::uint32_t hash) const
{
    return m_chainHash[static_cast<size_t>(index)] == hash;
}

bool CDiffNewLarge::AppendClass(const stEqvClassRef& ref)
{
    // The record goes first: if it cannot be stored, the chain arrays and the count stay unchanged
    // and still agree. The link is kept in both places, but walking a chain reads only the copy in
    // memory.
    if (!PutEqv(ref, static_cast<std::uint64_t>(m_nClasses)))
        return false;
    m_chainNext.push_back(ref.next);
    m_chainHash.push_back(ref.hash);
    ++m_nClasses;
    return true;
}
