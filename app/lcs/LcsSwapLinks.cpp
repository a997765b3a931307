/*
 * Keeps one chain of records per rank in a file, with the newest block in memory. AddLink first
 * points the rank's previous record at the new one, then buffers the new record, and writes the
 * buffer out when its block is full. Flush must follow the last AddLink, because ReadRecord
 * accepts only records that have reached the file and does not look in the buffer. Reads go
 * through a small block cache, which a write empties. Open starts by calling Close, so a store can
 * be opened again.
 */
#include "lcs/LcsSwapLinks.h"

#include "Config/NativePath.h"
#include "files/TempFiles.h"
#include "lcs/zdxLcsHost.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <new>
#include <unistd.h>

namespace {

// Repeats io (pread or pwrite) until length bytes have moved; false on an error or
// at the end of the file.
template <typename Io, typename Byte>
bool MoveAll(int fd, Io io, std::int64_t offset, Byte* data, std::int64_t length)
{
    while (length > 0) {
        const ssize_t n = io(fd, data, static_cast<std::size_t>(length), offset);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes moved counts as failure too, since a read at the end of the file would
        // otherwise repeat forever.
        if (n <= 0)
            return false;
        data += n;
        offset += n;
        length -= n;
    }
    return true;
}

void PutInt(unsigned char* out, std::int32_t value)
{
    // The shifts work on the unsigned value, so the byte order does not depend on the machine: 258
    // is stored as 2, 1, 0, 0.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::int32_t GetInt(const unsigned char* in)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

} // namespace

bool LcsSwapLinks::Open(std::int32_t lenA, zdxLcsHost* host)
{
    Close();
    ResetFailure();
    m_host = host;
    if (!host || !CreateSwapFileNameDadi(host, m_fileName) || m_fileName.empty())
        return Fail(LcsFailure::Disk);
    m_fd = ::open(Native(m_fileName).c_str(), O_RDWR | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0)
        return Fail(LcsFailure::Disk);
    // Ranks run from 1 to lenA and index the arrays directly, so one entry more is needed.
    const std::size_t entries = static_cast<std::size_t>(lenA) + 1;
    if (!host->IsEnoughMemory(static_cast<std::int64_t>(3 * sizeof(std::int32_t) * entries) +
                              kBlockRecords * static_cast<std::int64_t>(sizeof(Record))))
        return Fail(LcsFailure::Memory);
    m_first.reset(new (std::nothrow) std::int32_t[entries]);
    m_last.reset(new (std::nothrow) std::int32_t[entries]);
    m_tailState.reset(new (std::nothrow) std::int32_t[entries]);
    m_buffer.reset(new (std::nothrow) Record[kBlockRecords]);
    if (!m_first || !m_last || !m_tailState || !m_buffer)
        return Fail(LcsFailure::Memory);
    std::fill(m_first.get(), m_first.get() + entries, -1);
    std::fill(m_last.get(), m_last.get() + entries, -1);
    std::fill(m_tailState.get(), m_tailState.get() + entries, -1);
    m_ranks = lenA;
    return true;
}

bool LcsSwapLinks::MayWrite()
{
    return m_host->IsEnoughMemory(-1) || Fail(LcsFailure::Disk);
}

bool LcsSwapLinks::AddLink(std::int32_t a, std::int32_t b, std::int32_t rank)
{
    if (rank < 1 || rank > m_ranks || m_nextRecord == std::numeric_limits<std::int32_t>::max())
        return Fail(LcsFailure::Memory);
    if (!m_host->IsEnoughMemory(-1))
        return Fail(LcsFailure::Memory);
    const std::int32_t n = m_nextRecord;
    // This must run while m_last still names the rank's previous record; the next step replaces
    // it.
    if (!UpdatePrevious(rank, n))
        return false;
    m_last[rank] = n;
    if (m_first[rank] < 0)
        m_first[rank] = n;
    m_buffer[m_buffered++] = Record{a, b, rank, 0};
    // Record 8,192 fills block 1 and record 16,384 fills block 2. Once the block is written, a
    // rank whose last record was buffered has it in the file, so its next link must be patched
    // there.
    if (n >= kBlockRecords * m_blocks) {
        if (!WriteData())
            return false;
        ++m_blocks;
        for (std::int32_t r = 0; r <= m_ranks; ++r) {
            if (m_tailState[r] == 0)
                m_tailState[r] = 1;
        }
        m_buffered = 0;
    }
    m_nextRecord = n + 1;
    return true;
}

// Points the rank's last record, in the file or in the buffer, at record n.
bool LcsSwapLinks::UpdatePrevious(std::int32_t rank, std::int32_t n)
{
    if (m_tailState[rank] == 1) {
        if (!MayWrite())
            return false;
        unsigned char bytes[4];
        PutInt(bytes, n);
        // Record m_last starts at 16 * (m_last - 1) and its link is 12 bytes in, which gives 16 *
        // m_last - 4: for record 3, bytes 44 to 47.
        if (!WriteAt(kRecordBytes * m_last[rank] - 4, bytes, 4))
            return false;
    } else if (m_tailState[rank] == 0) {
        // The number of the record at buffer index 0: in block 2 that is 8,193, so record 8,200 is
        // at index 7.
        const std::int32_t first = kBlockRecords * (m_blocks - 1) + 1;
        m_buffer[m_last[rank] - first].link = n;
    }
    m_tailState[rank] = 0;
    return true;
}

// Writes the buffered records at their place, which is the end of the file.
bool LcsSwapLinks::WriteData()
{
    if (!MayWrite())
        return false;
    std::unique_ptr<unsigned char[]> bytes(
        new (std::nothrow) unsigned char[m_buffered * kRecordBytes]);
    if (!bytes)
        return Fail(LcsFailure::Memory);
    for (std::int32_t i = 0; i < m_buffered; ++i) {
        unsigned char* out = bytes.get() + i * kRecordBytes;
        PutInt(out, m_buffer[i].a);
        PutInt(out + 4, m_buffer[i].b);
        PutInt(out + 8, m_buffer[i].rank);
        PutInt(out + 12, m_buffer[i].link);
    }
    // The place follows from the block number, not from the file's size, so a part-filled buffer
    // written by Flush is written over at the same place by the next write.
    const std::int64_t first = static_cast<std::int64_t>(kBlockRecords) * (m_blocks - 1);
    if (!WriteAt(kRecordBytes * first, bytes.get(), m_buffered * kRecordBytes))
        return false;
    m_fileRecords = first + m_buffered;
    return true;
}

bool LcsSwapLinks::Flush()
{
    return m_buffered == 0 || WriteData();
}

bool LcsSwapLinks::ReadRecord(std::int32_t n, std::int32_t& a, std::int32_t& b, std::int32_t& link)
{
    if (n < 1 || n > m_fileRecords)
        return Fail(LcsFailure::Disk);
    const unsigned char* bytes = CachedRecord(n);
    if (!bytes)
        return false;
    a = GetInt(bytes);
    b = GetInt(bytes + 4);
    link = GetInt(bytes + 12);
    return true;
}

// The record's bytes inside a cached block, reading the block when needed.
const unsigned char* LcsSwapLinks::CachedRecord(std::int32_t n)
{
    const std::int32_t block = (n - 1) / kBlockRecords;
    CachedBlock* slot = &m_cache[0];
    for (CachedBlock& cached : m_cache) {
        if (cached.block == block) {
            slot = &cached;
            break;
        }
        // The slot with the lowest stamp, the least recently used, gives way; slots not used yet
        // have 0 and go first.
        if (cached.used < slot->used)
            slot = &cached;
    }
    slot->used = ++m_clock;
    const std::int64_t offset =
        kRecordBytes * (n - 1 - static_cast<std::int64_t>(block) * kBlockRecords);
    if (slot->block == block)
        return slot->bytes.get() + offset;
    if (!slot->bytes)
        slot->bytes.reset(new (std::nothrow) unsigned char[kBlockRecords * kRecordBytes]);
    if (!slot->bytes) {
        Fail(LcsFailure::Memory);
        return nullptr;
    }
    const std::int64_t first = static_cast<std::int64_t>(block) * kBlockRecords;
    const std::int64_t records = std::min<std::int64_t>(kBlockRecords, m_fileRecords - first);
    // Cleared before the read, so that a failed read does not leave the slot naming a block whose
    // bytes were partly overwritten.
    slot->block = -1;
    if (!ReadAt(kRecordBytes * first, slot->bytes.get(), kRecordBytes * records))
        return nullptr;
    slot->block = block;
    return slot->bytes.get() + offset;
}

bool LcsSwapLinks::WriteAt(std::int64_t offset, const unsigned char* data, std::int64_t length)
{
    // A link patch or a rewritten block would leave old bytes in the cache, so every slot is
    // dropped before the file changes.
    for (CachedBlock& cached : m_cache)
        cached.block = -1;
    return MoveAll(m_fd, ::pwrite, offset, data, length) || Fail(LcsFailure::Disk);
}

bool LcsSwapLinks::ReadAt(std::int64_t offset, unsigned char* data, std::int64_t length)
{
    return MoveAll(m_fd, ::pread, offset, data, length) || Fail(LcsFailure::Disk);
}

// Also cleans up after an Open that failed partway: each step copes with a descriptor, name or
// array that was not set.
void LcsSwapLinks::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_fileName.empty())
        ::unlink(Native(m_fileName).c_str());
    m_fileName.clear();
    m_first.reset();
    m_last.reset();
    m_tailState.reset();
    m_buffer.reset();
    m_buffered = 0;
    m_nextRecord = 1;
    m_blocks = 1;
    m_fileRecords = 0;
    for (CachedBlock& cached : m_cache) {
        cached.block = -1;
        cached.bytes.reset();
    }
    m_ranks = 0;
}
