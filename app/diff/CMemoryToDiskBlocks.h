// A few blocks of a work file of fixed-size records held in memory, so that an
// engine that walks its work file mostly in order reads and writes it a block at
// a time instead of one small transfer per record. The least recently used block
// leaves first; written records reach the file when their block leaves or on
// Flush (a file deleted first never gets them). A transfer that fails is reported
// by the call that caused it, with LastError() saying why. One thread; no lock.
#pragma once

#include "textmodel/LargeWorkFile.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CMemoryToDiskBlocks
{
public:
    CMemoryToDiskBlocks(LargeWorkFile& file, std::size_t recordBytes);
    CMemoryToDiskBlocks(const CMemoryToDiskBlocks&) = delete;
    CMemoryToDiskBlocks& operator=(const CMemoryToDiskBlocks&) = delete;

    // Holds up to blocks blocks of blockRecords records (0 of either: none); what
    // was held is flushed first.
    bool Configure(std::size_t blockRecords, std::size_t blocks);
    bool Enabled() const { return m_blockRecords > 0; }

    // Record n as held in memory: 1 with its bytes in out, 0 when the record lies
    // past what the file and the held blocks contain, -1 on a failed transfer.
    int Read(std::uint64_t n, unsigned char* out);
    // Sets record n in its held block; false on a failed transfer.
    bool Write(std::uint64_t n, const unsigned char* record);
    bool Flush();
    // Forgets every held block without writing it.
    void Drop();
    const wxString& LastError() const { return m_error; }

private:
    struct Block
    {
        std::uint64_t index = 0;
        bool used = false;
        std::uint64_t stamp = 0;
        std::size_t valid = 0;                  // records from the block's start that exist
        std::size_t dirtyFrom = 0, dirtyTo = 0; // written records not yet in the file
        std::vector<unsigned char> bytes;
    };

    Block* Hold(std::uint64_t n);
    bool WriteBack(Block& block);
    bool Fail(const wxString& error);

    LargeWorkFile& m_file;
    std::size_t m_recordBytes;
    std::size_t m_blockRecords = 0;
    std::vector<Block> m_blocks;
    Block* m_last = nullptr;
    std::uint64_t m_clock = 0;
    wxString m_error;
};
