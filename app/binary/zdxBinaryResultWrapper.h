// The texts of the rows of a binary comparison: row r of a side shows that
// side's own bytes 16r..16r+15 (the sides are not aligned by filler rows, a
// difference block becomes marks on the bytes it covers): the offset, the
// hexadecimal bytes, the bytes as characters and, in smart mode, one difference
// marker per byte ("!" differs, "=" matches).
//
// Init runs on the comparison's worker while the views may paint: the markers
// are published whole (zdxBinaryMarks) and a reader keeps the set it took
// until it lets go, so a repaint never reads markers that Init replaced. The
// side files are reached under one lock, so a file that closes (CloseFile)
// is never read half-way. The text operations belong to the user-interface
// thread; each returned text stays valid until the next call of the same
// operation.
#pragma once

#include "binary/zdxBinaryMarks.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class zdxBinaryFile;
class zdxCompareOwner;
class zdxResult;

class zdxBinaryResultWrapper
{
public:
    enum Status
    {
        kDone = 0,
        kEmptySide = 1,
        kNoFile = 2,
        kPastEnd = 3,
        kNoBlocks = 4,
        kNoMarkers = 7
    };

    zdxBinaryResultWrapper(zdxCompareOwner* owner, bool loadOnly);
    virtual ~zdxBinaryResultWrapper();
    zdxBinaryResultWrapper(const zdxBinaryResultWrapper&) = delete;
    zdxBinaryResultWrapper& operator=(const zdxBinaryResultWrapper&) = delete;

    // singleSide: -1 both sides, 1 or 2 that side only. False (status 4) when
    // the result holds no block; the rows still read their files.
    bool Init(zdxResult* result, zdxBinaryFile* file1, zdxBinaryFile* file2, bool loadOnly,
              int singleSide);

    // side 0 is side 1, any other value side 2. Null when there is nothing to draw.
    const wchar_t* GetAddr(std::uint64_t row, int side, int base);
    const wchar_t* GetHexString(std::uint64_t row, int side);
    const wchar_t* GetAsciiString(std::uint64_t row, int side);
    const wchar_t* GetFieldString(std::uint64_t row, int side);
    // The 1-based first and last positions of the last block with bytes on
    // side 0 (side 1) or 1 (side 2); true when both are non-zero.
    bool GetLastBlockRange(int side, std::int64_t& first, std::int64_t& last) const;
    // side 1 or 2: that side no longer reads its file.
    void CloseFile(int side);
    // Whether side 0 (side 1) or 1 (side 2) reads a file.
    bool HasFile(int side) const;

    // The markers a painter holds for as long as it reads them.
    std::shared_ptr<const zdxBinaryMarks> HoldMarks() const;
    int GetStatus() const { return m_status; }
    bool IsLoadOnly() const { return m_loadOnly; }

private:
    struct Row
    {
        const unsigned char* bytes = nullptr;
        int count = 0;
    };
    // Locates a row under the files lock; false with the status set.
    bool Locate(std::uint64_t row, int side, Row& out);
    void AttachFile(int index, zdxBinaryFile* file);
    bool IsSmart() const;

    zdxCompareOwner* m_owner;
    bool m_loadOnly;
    std::atomic<int> m_status{kDone};
    mutable std::mutex m_filesLock; // guards m_files
    zdxBinaryFile* m_files[2] = {nullptr, nullptr};
    std::shared_ptr<const zdxBinaryMarks> m_marks; // replaced with std::atomic_store
    std::int64_t m_lastBlock[2][2] = {{0, 0}, {0, 0}};
    std::array<wchar_t, 32> m_addr{};
    std::array<wchar_t, 96> m_hex{};
    std::array<wchar_t, 32> m_ascii{};
    std::array<wchar_t, 32> m_field{};
};
