// The shown rows of a folder session as the last fill made them: one entry per row in
// display order, tying the row's record to its item in each side's view, with
// constant-time look-ups by record and by any side's item (a fill asks for the
// parent's items once per row, and selections and expansions come in as items).
// The look-up tables are open-addressed slot arrays holding entry numbers, which
// keeps the index small (well under 100 bytes a row).
// User-interface thread; the records are the result tree's, read under its lock by
// the fill only.
#pragma once

#include "foldersession/FolderSessionHost.h"

#include <cstdint>
#include <vector>

class FolderRowIndex
{
public:
    static constexpr long npos = -1;

    void Clear();
    // Appends the row (display order); items[s] is its item in view s+1 (0: none).
    void Append(const directory_result_file_data* record, const long items[3], bool differs);
    long Size() const { return static_cast<long>(m_entries.size()); }
    // Entry number of a record, or of an item of any side's view; npos when not shown.
    long OfRecord(const directory_result_file_data* record) const;
    long OfItem(long item) const;
    const directory_result_file_data* Record(long entry) const;
    long Item(long entry, int side) const; // side 1-3
    // The record of an item of any side's view, or null.
    directory_result_file_data* RecordOfItem(long item) const;
    // The entries as the navigation reads them, in display order.
    std::vector<stDirTreeListIndex>& Entries() { return m_entries; }
    const std::vector<stDirTreeListIndex>& Entries() const { return m_entries; }

    // Bytes the index holds, for the memory bound.
    size_t Bytes() const;

private:
    bool Holds(uint32_t entry, uintptr_t key, bool byRecord) const;
    long Find(const std::vector<uint32_t>& slots, uintptr_t key, bool byRecord) const;
    static void Place(std::vector<uint32_t>& slots, uintptr_t key, uint32_t entry);
    void Rehash(std::vector<uint32_t>& slots, size_t keys, bool byRecord);

    std::vector<stDirTreeListIndex> m_entries;
    std::vector<const directory_result_file_data*> m_records;
    // Entry number + 1 by the key's hash, linear probing; 0 is empty.
    std::vector<uint32_t> m_byRecord;
    std::vector<uint32_t> m_byItem;
    size_t m_itemCount = 0;
};
