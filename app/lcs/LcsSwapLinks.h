// The spilled link store of the LCS sweep: the links of one kind (row or
// column) as fixed-size records in a swap file of this run's private temporary
// folder, with the newest at most 8,192 of them buffered in memory.
//
// File format (no header, little-endian): record n (from 1) is the 16 bytes at
// 16 * (n - 1): A position, B position, rank, and the number of the next record
// of the same rank (0 while there is none), each a signed 32-bit integer. The
// file grows only by whole buffers written at its end: the 8,192nd append
// writes records 1 to 8,192, and so on; the only other write patches the link
// field of a rank's last record when that record is already in the file.
//
// Every read and write is checked; the file is created through the host (new,
// mode 0600, never through a link) and removed by Close. Reads go through a few
// cached blocks: a trace-back walks its chains forward through the file.
#pragma once

#include "lcs/LcsLinkStore.h"

#include <wx/string.h>

#include <memory>

class LcsSwapLinks : public LcsLinkStore
{
public:
    static constexpr std::int32_t kBlockRecords = 8192;
    static constexpr std::int64_t kRecordBytes = 16;

    LcsSwapLinks() = default;
    ~LcsSwapLinks() override { Close(); }
    LcsSwapLinks(const LcsSwapLinks&) = delete;
    LcsSwapLinks& operator=(const LcsSwapLinks&) = delete;

    bool Open(std::int32_t lenA, zdxLcsHost* host) override;
    bool AddLink(std::int32_t a, std::int32_t b, std::int32_t rank) override;
    bool Flush() override;
    std::int32_t FirstRecord(std::int32_t rank) const override { return m_first[rank]; }
    bool ReadRecord(std::int32_t n, std::int32_t& a, std::int32_t& b, std::int32_t& link) override;
    void Close() override;

    // The swap file's path while the store is open, else empty.
    const wxString& FileName() const { return m_fileName; }

private:
    struct Record
    {
        std::int32_t a;
        std::int32_t b;
        std::int32_t rank;
        std::int32_t link;
    };

    bool MayWrite();
    bool UpdatePrevious(std::int32_t rank, std::int32_t n);
    bool WriteData();
    bool WriteAt(std::int64_t offset, const unsigned char* data, std::int64_t length);
    bool ReadAt(std::int64_t offset, unsigned char* data, std::int64_t length);
    const unsigned char* CachedRecord(std::int32_t n);

    struct CachedBlock
    {
        std::int32_t block = -1;
        std::uint64_t used = 0;
        std::unique_ptr<unsigned char[]> bytes;
    };
    static constexpr int kCachedBlocks = 8;

    zdxLcsHost* m_host = nullptr;
    wxString m_fileName;
    int m_fd = -1;
    std::int32_t m_ranks = 0;
    std::unique_ptr<std::int32_t[]> m_first;
    std::unique_ptr<std::int32_t[]> m_last;
    // -1 the rank has no record yet; 0 its last record is buffered; 1 it is in the file.
    std::unique_ptr<std::int32_t[]> m_tailState;
    std::unique_ptr<Record[]> m_buffer;
    std::int32_t m_buffered = 0;
    std::int32_t m_nextRecord = 1;
    std::int32_t m_blocks = 1;
    std::int64_t m_fileRecords = 0; // records written to the file so far
    CachedBlock m_cache[kCachedBlocks];
    std::uint64_t m_clock = 0;
};
