#include "comparewindow/model/FolderRowIndex.h"

namespace {

size_t Hash(uintptr_t key, size_t mask)
{
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 20) & mask;
}

} // namespace

void FolderRowIndex::Clear()
{
    m_entries.clear();
    m_records.clear();
    m_byRecord.assign(m_byRecord.size(), 0);
    m_byItem.assign(m_byItem.size(), 0);
    m_itemCount = 0;
}

bool FolderRowIndex::Holds(uint32_t entry, uintptr_t key, bool byRecord) const
{
    if (byRecord)
        return reinterpret_cast<uintptr_t>(m_records[entry]) == key;
    for (long item : m_entries[entry].item) {
        if (item && static_cast<uintptr_t>(item) == key)
            return true;
    }
    return false;
}

long FolderRowIndex::Find(const std::vector<uint32_t>& slots, uintptr_t key, bool byRecord) const
{
    if (slots.empty() || key == 0)
        return npos;
    const size_t mask = slots.size() - 1;
    for (size_t at = Hash(key, mask);; at = (at + 1) & mask) {
        const uint32_t slot = slots[at];
        if (slot == 0)
            return npos;
        if (Holds(slot - 1, key, byRecord))
            return static_cast<long>(slot - 1);
    }
}

void FolderRowIndex::Place(std::vector<uint32_t>& slots, uintptr_t key, uint32_t entry)
{
    const size_t mask = slots.size() - 1;
    size_t at = Hash(key, mask);
    while (slots[at] != 0)
        at = (at + 1) & mask;
    slots[at] = entry + 1;
}

// Keeps the table at most half full, so probes stay short.
void FolderRowIndex::Rehash(std::vector<uint32_t>& slots, size_t keys, bool byRecord)
{
    if (keys * 2 <= slots.size())
        return;
    size_t size = 16;
    while (size < keys * 2)
        size *= 2;
    slots.assign(size, 0);
    for (uint32_t entry = 0; entry < m_entries.size(); ++entry) {
        if (byRecord) {
            if (m_records[entry])
                Place(slots, reinterpret_cast<uintptr_t>(m_records[entry]), entry);
            continue;
        }
        for (long item : m_entries[entry].item) {
            if (item)
                Place(slots, static_cast<uintptr_t>(item), entry);
        }
    }
}

void FolderRowIndex::Append(const directory_result_file_data* record, const long items[3],
                            bool differs)
{
    const uint32_t entry = static_cast<uint32_t>(m_entries.size());
    stDirTreeListIndex index;
    index.differs = differs;
    size_t added = 0;
    for (int s = 0; s < 3; ++s) {
        index.item[s] = items[s];
        added += items[s] != 0;
    }
    m_entries.push_back(index);
    m_records.push_back(record);
    m_itemCount += added;
    // A table that grows places the new entry itself.
    const size_t recordSlots = m_byRecord.size();
    Rehash(m_byRecord, m_records.size(), true);
    if (record && recordSlots == m_byRecord.size())
        Place(m_byRecord, reinterpret_cast<uintptr_t>(record), entry);
    const size_t itemSlots = m_byItem.size();
    Rehash(m_byItem, m_itemCount, false);
    if (itemSlots == m_byItem.size()) {
        for (int s = 0; s < 3; ++s) {
            if (items[s])
                Place(m_byItem, static_cast<uintptr_t>(items[s]), entry);
        }
    }
}

long FolderRowIndex::OfRecord(const directory_result_file_data* record) const
{
    return Find(m_byRecord, reinterpret_cast<uintptr_t>(record), true);
}

long FolderRowIndex::OfItem(long item) const
{
    return Find(m_byItem, static_cast<uintptr_t>(item), false);
}

const directory_result_file_data* FolderRowIndex::Record(long entry) const
{
    return entry >= 0 && entry < Size() ? m_records[static_cast<size_t>(entry)] : nullptr;
}

long FolderRowIndex::Item(long entry, int side) const
{
    if (entry < 0 || entry >= Size() || side < 1 || side > 3)
        return 0;
    return m_entries[static_cast<size_t>(entry)].item[side - 1];
}

directory_result_file_data* FolderRowIndex::RecordOfItem(long item) const
{
    return const_cast<directory_result_file_data*>(Record(OfItem(item)));
}

size_t FolderRowIndex::Bytes() const
{
    return m_entries.capacity() * sizeof(stDirTreeListIndex) +
           m_records.capacity() * sizeof(const directory_result_file_data*) +
           (m_byRecord.capacity() + m_byItem.capacity()) * sizeof(uint32_t);
}
