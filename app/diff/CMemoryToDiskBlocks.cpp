/*
 * Holds fixed-size records of a work file in equal blocks. Read and Write both reach a record
 * through Hold, which loads its block and, when none is free, first writes back the least recently
 * used one. Flush writes the changed records of the held blocks and keeps the blocks. Configure
 * with nonzero sizes must come before Read or Write, because Hold divides by the block size.
 */
#include "diff/CMemoryToDiskBlocks.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>

CMemoryToDiskBlocks::CMemoryToDiskBlocks(LargeWorkFile& file, std::size_t recordBytes)
    : m_file(file), m_recordBytes(recordBytes)
{
}

bool CMemoryToDiskBlocks::Fail(const wxString& error)
{
    m_error = error;
    return false;
}

bool CMemoryToDiskBlocks::Configure(std::size_t blockRecords, std::size_t blocks)
{
    // A failed flush leaves the old blocks and their layout in place, so no unwritten record is
    // lost here.
    if (!Flush())
        return false;
    m_blocks = std::vector<Block>(blockRecords > 0 ? blocks : 0);
    m_blockRecords = m_blocks.empty() ? 0 : blockRecords;
    for (Block& block : m_blocks)
        block.bytes.resize(m_blockRecords * m_recordBytes);
    // It pointed into the vector just replaced.
    m_last = nullptr;
    return true;
}

void CMemoryToDiskBlocks::Drop()
{
    // The dirty range may stay: write-backs test used first, and Hold resets the range when it
    // loads the block again.
    for (Block& block : m_blocks)
        block.used = false;
    m_last = nullptr;
}

bool CMemoryToDiskBlocks::WriteBack(Block& block)
{
    if (block.dirtyFrom >= block.dirtyTo)
        return true;
    // With 100 records a block, block 2 dirty from 5 to 8 writes records 205 to 207; dirtyTo is
    // exclusive.
    const std::uint64_t first = block.index * m_blockRecords + block.dirtyFrom;
    if (!m_file.WriteAt(m_recordBytes * first, block.bytes.data() + m_recordBytes * block.dirtyFrom,
                        m_recordBytes * (block.dirtyTo - block.dirtyFrom)))
        return Fail(_("The work file of the comparison could not be written."));
    // Cleared only after the write succeeded, so a later Flush tries a failed range again.
    block.dirtyFrom = block.dirtyTo = 0;
    return true;
}

bool CMemoryToDiskBlocks::Flush()
{
    for (Block& block : m_blocks) {
        if (block.used && !WriteBack(block))
            return false;
    }
    return true;
}

CMemoryToDiskBlocks::Block* CMemoryToDiskBlocks::Hold(std::uint64_t n)
{
    const std::uint64_t index = n / m_blockRecords;
    ++m_clock;
    if (m_last && m_last->index == index) {
        m_last->stamp = m_clock;
        return m_last;
    }
    Block* victim = &m_blocks.front();
    for (Block& block : m_blocks) {
        if (block.used && block.index == index) {
            block.stamp = m_clock;
            return m_last = &block;
        }
        // A free block beats any used one, whatever its stamp. The search still runs on, since a
        // later block may hold the index.
        if (!block.used || (victim->used && block.stamp < victim->stamp))
            victim = &block;
    }
    if (victim->used && !WriteBack(*victim))
        return nullptr;
    // The read overwrites the bytes, so a failed one must leave a free block, not the old index
    // over foreign data.
    victim->used = false;
    m_last = nullptr;
    bool failed = false;
    const std::size_t read = m_file.ReadSome(m_recordBytes * index * m_blockRecords,
                                             victim->bytes.data(), victim->bytes.size(), failed);
    if (failed) {
        Fail(_("The work file of the comparison could not be read."));
        return nullptr;
    }
    victim->index = index;
    victim->used = true;
    victim->stamp = m_clock;
    // A record cut off by the file's end does not count: 10 bytes read of 4-byte records give 2.
    victim->valid = read / m_recordBytes;
    victim->dirtyFrom = victim->dirtyTo = 0;
    return m_last = victim;
}

int CMemoryToDiskBlocks::Read(std::uint64_t n, unsigned char* out)
{
    const Block* block = Hold(n);
    if (!block)
        return -1;
    const std::size_t at = static_cast<std::size_t>(n % m_blockRecords);
    if (at >= block->valid)
        return 0;
    std::memcpy(out, block->bytes.data() + m_recordBytes * at, m_recordBytes);
    return 1;
}

bool CMemoryToDiskBlocks::Write(std::uint64_t n, const unsigned char* record)
{
    Block* block = Hold(n);
    if (!block)
        return false;
    const std::size_t at = static_cast<std::size_t>(n % m_blockRecords);
    std::memcpy(block->bytes.data() + m_recordBytes * at, record, m_recordBytes);
    block->valid = std::max(block->valid, at + 1);
    const bool clean = block->dirtyFrom >= block->dirtyTo;
    // One range spans all writes: records 3 and 9 make it 3 to 10, and those between are written
    // along.
    block->dirtyFrom = clean ? at : std::min(block->dirtyFrom, at);
    block->dirtyTo = clean ? at + 1 : std::max(block->dirtyTo, at + 1);
    return true;
}
