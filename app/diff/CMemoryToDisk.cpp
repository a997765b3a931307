/*
 * Keeps arrays of 32-bit cells in a work file, reached through PutCell and GetCell, which the two
 * typed classes wrap. An access is checked against the open file, the index limit and, except for
 * CHAR reads, the recorded length; its four bytes then pass through the block cache if one is
 * enabled, else straight to or from the file. The recorded length grows only with successful cell
 * writes and decides which cell may be added next. A failed check or transfer leaves its reason in
 * m_error.
 */
#include "diff/CMemoryToDisk.h"

#include <wx/intl.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kZeroChunk = 65536;
constexpr std::size_t kCellBytes = 4;

void Encode(std::int32_t value, unsigned char* out)
{
    // Shifting the unsigned form gives the same byte order on every machine: -2 becomes FE FF FF
    // FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        out[k] = static_cast<unsigned char>(bits >> (8 * k));
}

std::int32_t Decode(const unsigned char* in)
{
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= static_cast<std::uint32_t>(in[k]) << (8 * k);
    return static_cast<std::int32_t>(bits);
}

} // namespace

CMemoryToDisk::CMemoryToDisk(const wxString& folder) : m_folder(folder)
{
    // A failure here is not returned to the creator of the array; it shows in IsOpen and
    // LastError.
    Create();
}

CMemoryToDisk::~CMemoryToDisk()
{
    Delete();
}

bool CMemoryToDisk::Fail(const wxString& error)
{
    m_error = error;
    return false;
}

bool CMemoryToDisk::Create()
{
    // Blocks held for the old file must not end up in the new one.
    m_cache.Drop();
    m_length = 0;
    m_error.clear();
    if (!m_file.Create(m_folder))
        return Fail(_("A work file for the comparison could not be created."));
    return true;
}

void CMemoryToDisk::Delete()
{
    // The file goes: what the cache still holds is not worth writing.
    m_cache.Drop();
    m_file.Remove();
    m_length = 0;
}

bool CMemoryToDisk::SetCache(std::size_t blockCells, std::size_t blocks)
{
    return m_cache.Configure(blockCells, blocks) || Fail(m_cache.LastError());
}

bool CMemoryToDisk::Flush()
{
    return m_cache.Flush() || Fail(m_cache.LastError());
}

bool CMemoryToDisk::ResetToZero(std::uint64_t n)
{
    if (!m_file.IsOpen())
        return Fail(_("The work file of the comparison is not open."));
    // Held cells would stand over the zeros.
    if (!Flush())
        return false;
    // The flush came first, so written cells beyond the n bytes keep their values.
    m_cache.Drop();
    const std::vector<unsigned char> zeros(std::min<std::uint64_t>(n, kZeroChunk), 0);
    for (std::uint64_t done = 0; done < n;) {
        const std::size_t chunk =
            static_cast<std::size_t>(std::min<std::uint64_t>(n - done, kZeroChunk));
        if (!m_file.WriteAt(done, zeros.data(), chunk))
            return Fail(_("The work file of the comparison could not be written."));
        done += chunk;
    }
    m_error.clear();
    return true;
}

bool CMemoryToDisk::PutCell(std::uint64_t i, std::int32_t cell)
{
    if (!m_file.IsOpen())
        return Fail(_("The work file of the comparison is not open."));
    // Checked before the index is multiplied, so that the byte offset cannot overflow.
    if (i >= kMaxCells)
        return Fail(_("The files have too many lines to be compared on disk."));
    // With a length of 8, cells 0 and 1 can be overwritten and cell 2 appended, but cell 3 would
    // leave a gap and is refused.
    if (kCellBytes * i > m_length)
        return Fail(_("A work array cell was written out of order."));
    unsigned char bytes[kCellBytes];
    Encode(cell, bytes);
    if (m_cache.Enabled() ? !m_cache.Write(i, bytes)
                          : !m_file.WriteAt(kCellBytes * i, bytes, sizeof bytes))
        return Fail(m_cache.Enabled() ? m_cache.LastError()
                                      : _("The work file of the comparison could not be written."));
    // An overwrite leaves the length as it is. With a cache, the length also counts cells that
    // have not reached the file yet.
    m_length = std::max(m_length, kCellBytes * i + kCellBytes);
    m_error.clear();
    return true;
}

bool CMemoryToDisk::GetCell(std::uint64_t i, std::int32_t& cell, bool bounded)
{
    // Set first, so that a failure leaves the caller a 0.
    cell = 0;
    if (!m_file.IsOpen())
        return Fail(_("The work file of the comparison is not open."));
    if (i >= kMaxCells)
        return Fail(_("The files have too many lines to be compared on disk."));
    if (bounded && kCellBytes * i >= m_length)
        return Fail(_("A work array cell was read before it was written."));
    unsigned char bytes[kCellBytes];
    if (m_cache.Enabled()) {
        const int held = m_cache.Read(i, bytes);
        if (held < 0)
            return Fail(m_cache.LastError());
        if (held == 0)
            return Fail(_("The work file of the comparison could not be read."));
    } else if (!m_file.ReadAt(kCellBytes * i, bytes, sizeof bytes)) {
        return Fail(_("The work file of the comparison could not be read."));
    }
    cell = Decode(bytes);
    m_error.clear();
    return true;
}

bool CMemoryToDiskINT::Put(const std::int32_t* value, std::uint64_t i)
{
    return value && PutCell(i, *value);
}

int CMemoryToDiskINT::Get(std::uint64_t i, std::int32_t* value)
{
    if (!value)
        return 0;
    return GetCell(i, *value, true) ? 1 : 0;
}

CMemoryToDiskCHAR::CMemoryToDiskCHAR(const wxString& folder) : CMemoryToDisk(folder)
{
    // With cell 0 filled, the order rule accepts cell 1 as the next write.
    const signed char zero = 0;
    Put(&zero, 0);
}

bool CMemoryToDiskCHAR::Put(const signed char* value, std::uint64_t i)
{
    return value && PutCell(i, *value);
}

int CMemoryToDiskCHAR::Get(std::uint64_t i, signed char* value)
{
    if (!value)
        return 0;
    *value = 0;
    if (i == 0)
        return 1;
    std::int32_t cell = 0;
    // Not bounded by the recorded length, which ResetToZero does not move, so cells it has zeroed
    // can be read before they are put.
    if (!GetCell(i, cell, false))
        return 0;
    *value = static_cast<signed char>(cell & 0xFF);
    return 1;
}
