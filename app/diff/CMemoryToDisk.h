// Work arrays of the huge-file line engine whose cells live in a file instead of
// memory: the class of each line and the real index of each kept line
// (CMemoryToDiskINT, signed 32-bit cells) and the ignore flag of each line
// (CMemoryToDiskCHAR, signed 8-bit cells). Each array is one private work file in
// the session's temporary folder (LargeWorkFile), deleted with the array.
//
// Cell file: headerless, cell i at bytes 4 i to 4 i + 3, little-endian. A CHAR cell
// holds its value sign-extended to 32 bits and is read from byte 0 alone; a CHAR
// file starts with cell 0 = 0, an INT file empty. Cells are added in order: one
// can be overwritten or added right after the last one, never further out.
//
// Unlike a silent array, every operation answers whether it went through: a cell
// that cannot be written or read fails the caller's comparison instead of reading
// as 0. Cell offsets stay below 2^31 (cells below 2^29); a larger index is refused
// with kTooLarge. One engine on one thread uses an array; no lock.
//
// Without a cache every access is one 4-byte transfer at the cell's offset. With
// SetCache a few blocks of cells stay in memory (least recently used leaves
// first); written cells reach the file when their block leaves, on Flush, or
// never when the array is deleted first. A write-back that fails is reported by
// the access that caused it.
#pragma once

#include "diff/CMemoryToDiskBlocks.h"
#include "textmodel/LargeWorkFile.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class CMemoryToDisk
{
public:
    static constexpr std::uint64_t kMaxCells = std::uint64_t(1) << 29;

    // Makes the cell file in folder (this run's private folder when empty).
    explicit CMemoryToDisk(const wxString& folder);
    virtual ~CMemoryToDisk();
    CMemoryToDisk(const CMemoryToDisk&) = delete;
    CMemoryToDisk& operator=(const CMemoryToDisk&) = delete;

    // A new empty cell file in place of the current one.
    bool Create();
    // Closes and deletes the cell file.
    void Delete();
    // Writes n zero bytes from offset 0; the recorded length stays.
    bool ResetToZero(std::uint64_t n);
    // Holds up to blocks blocks of blockCells cells in memory (0 blocks: none);
    // written cells held so far are flushed first.
    bool SetCache(std::size_t blockCells, std::size_t blocks);
    // Writes every held cell that was written to the file.
    bool Flush();

    bool IsOpen() const { return m_file.IsOpen(); }
    const wxString& Path() const { return m_file.Path(); }
    std::uint64_t Length() const { return m_length; }
    // Why the last operation failed, empty after a success.
    const wxString& LastError() const { return m_error; }

protected:
    bool PutCell(std::uint64_t i, std::int32_t cell);
    // reads the 4 bytes of cell i; bounded: only cells below the recorded length.
    bool GetCell(std::uint64_t i, std::int32_t& cell, bool bounded);

private:
    bool Fail(const wxString& error);

    wxString m_folder;
    LargeWorkFile m_file;
    CMemoryToDiskBlocks m_cache{m_file, 4};
    std::uint64_t m_length = 0;
    wxString m_error;
};

class CMemoryToDiskINT : public CMemoryToDisk
{
public:
    explicit CMemoryToDiskINT(const wxString& folder) : CMemoryToDisk(folder) {}

    // Writes cell i; false (and nothing written) for a null value, no file, a cell
    // beyond the one after the last, an index too large, or a failed write.
    bool Put(const std::int32_t* value, std::uint64_t i);
    // 1 with the cell's value, else 0 with *value = 0.
    int Get(std::uint64_t i, std::int32_t* value);
};

class CMemoryToDiskCHAR : public CMemoryToDisk
{
public:
    // The array with cell 0 = 0 written.
    explicit CMemoryToDiskCHAR(const wxString& folder);

    bool Put(const signed char* value, std::uint64_t i);
    // Cell 0 reads as 0 without the file; a cell past the file's end fails.
    int Get(std::uint64_t i, signed char* value);
};
