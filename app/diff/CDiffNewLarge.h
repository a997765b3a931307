// The large-mode line difference engine for inputs whose work arrays would not
// fit in memory: CDiffNew with the equivalence classes in a work file of 25-byte
// records instead of an array, and the per-line arrays (the class of each compared
// line, the real index of each kept line, the ignore flag of each line) in
// CMemoryToDisk cell files of their own. What the middle-snake search reads
// directly (the kept lines' classes, the changed flags, the diagonals) stays in
// memory, and while the lines are hashed so do each class's bucket chain link and
// full hash (8 bytes): walking a chain reads nothing, and a class's record is read
// only when its hash equals the line's. The candidate is then confirmed by its
// founding line read back from the converted file, as in CDiffNew. Records and
// cells go through a few 64 KiB blocks held in memory (CMemoryToDiskBlocks).
//
// The equivalence file is a private work file in the session's temporary folder,
// alive only while the lines are hashed. Record n at byte 25 n, little-endian:
// byte 0 location, 1-3 zero, 4-7 hashed byte count, 8-11 length of the founding
// line, 12-15 zero, 16-19 its offset, 20-23 next class in the bucket, 24 the low
// 8 bits of the hash. Record 0 is 25 zero bytes and never read.
//
// Every record and cell write and read is checked: a failure, or an offset, length
// or position beyond the 32-bit forms, ends the comparison with -1 and LastError()
// says why; it never lets lines read as equal. Every work file of a comparison
// is gone when TestFiles returns.
#pragma once

#include "diff/CDiffNew.h"
#include "diff/CMemoryToDiskBlocks.h"
#include "textmodel/LargeWorkFile.h"

#include <wx/string.h>

#include <vector>

class CDiffNewLarge : public CDiffNew
{
public:
    static constexpr std::uint64_t kRecordBytes = 25;

    // workFolder: the session's temporary folder (empty: this run's private one).
    CDiffNewLarge(CDiffHost* frame, CTextResultWrapperNew* store, const wxString& workFolder);
    CDiffNewLarge(CDiffHost* frame, CTextResultWrapperNew* store, const wxString& workFolder,
                  const CDiffSettings& settings);
    ~CDiffNewLarge() override;

    wxString LastError() const { return m_error.empty() ? m_workArrayError : m_error; }
    // Cells per block and blocks held in memory of each per-line array.
    void SetWorkArrayBlocks(std::size_t blockCells, std::size_t blocks)
    {
        m_arrayPlace.blockCells = blockCells;
        m_arrayPlace.blocks = blocks;
    }

protected:
    bool ChainsClasses() const override { return true; }
    bool StartClasses(long long capacity) override;
    int ClassTotal() const override { return m_nClasses; }
    bool ReadClass(int index, stEqvClassRef& out) override;
    int NextClass(int index) const override;
    bool IsCandidate(int index, std::uint32_t hash) const override;
    bool AppendClass(const stEqvClassRef& ref) override;
    void EndClasses() override;

    // The equivalence file.
    bool CreateEqv();
    bool PutEqv(const stEqvClassRef& ref, std::uint64_t n);
    bool GetEqv(std::uint64_t n, stEqvClassRef& out);
    void DeleteEqv();

private:
    void PlaceArraysOnDisk();
    bool Fail(const wxString& error);

    wxString m_folder;
    LargeWorkFile m_eqv;
    CMemoryToDiskBlocks m_eqvBlocks{m_eqv, kRecordBytes};
    std::uint64_t m_eqvRecords = 0; // records in the file or its held blocks
    int m_nClasses = 0;
    // Bucket chain link and full hash of each class, while the lines are hashed.
    std::vector<std::int32_t> m_chainNext;
    std::vector<std::uint32_t> m_chainHash;
    wxString m_error;
};
