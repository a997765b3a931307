/*
 * Counts the lines of each class key on two sides in a hash table with linear probing, whose size
 * is a power of two so that a mask picks the slot. Add grows it before it gets more than three
 * quarters full; Rehash then takes a new table, in memory or in a mapped file, and moves the used
 * slots over. If the file cannot be had, the table is emptied and drops adds until Clear.
 */
#include "diff/LineClassCounts.h"

#include "diff/CDiffLineFilter.h"

#include <utility>

namespace {

// Folds the upper key bits, which hold the byte count, into the low bits that the table mask
// keeps.
std::size_t Spread(std::uint64_t key)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}

} // namespace

std::uint64_t LineClassCounts::Key(std::uint32_t hash, std::uint64_t hashed, bool apart)
{
    // Bits 0 to 31 hold the hash, 32 to 60 the low 29 bits of the count, and 61 the apart flag,
    // which leaves bit 62 for kUsed.
    return (apart ? 1ULL << 61 : 0) | ((hashed & 0x1FFFFFFFULL) << 32) | hash;
}

std::uint64_t LineClassCounts::KeyOf(const CDiffLineFilter& filter, const char* text,
                                     std::size_t length, bool crOnly)
{
    std::uint64_t hashed = 0;
    const std::uint32_t hash = filter.Hash(text, length, crOnly, hashed);
    // Only an unterminated line, which stands last, lacks a line feed.
    const bool apart = (length == 0 || text[length - 1] != '\n') &&
                       !filter.IgnoresLineTerminators() && !filter.ColumnRule();
    return Key(hash, hashed, apart);
}

int LineClassCounts::Many(int hashed)
{
    int many = 5;
    // The threshold doubles with each fourfold of lines from 256 on: 255 lines give 5, 256 give 10
    // and 1,024 give 20.
    for (int rest = hashed / 64; (rest >>= 2) > 0;)
        many *= 2;
    return many;
}

void LineClassCounts::PlaceOnDisk(const wxString& folder)
{
    m_onDisk = true;
    m_folder = folder;
}

void LineClassCounts::Clear()
{
    // Swapping with a temporary frees the memory, which clear() would keep. The choice of disk and
    // folder outlives Clear.
    std::vector<Slot>().swap(m_memory);
    m_file.Remove();
    m_slots = nullptr;
    m_size = 0;
    m_used = 0;
    m_failed = false;
    prefix = 0;
    hashed[0] = hashed[1] = 0;
}

void LineClassCounts::Fail()
{
    Clear();
    // Set last, because Clear resets it.
    m_failed = true;
}

void LineClassCounts::Reserve(std::size_t classes)
{
    std::size_t size = 16;
    // Picks the smallest size that 100 classes fill to at most three quarters: 256, as 128 slots
    // would take only 96.
    while (size * 3 < classes * 4)
        size *= 2;
    if (size > m_size && !m_failed)
        Rehash(size);
}

LineClassCounts::Slot* LineClassCounts::Take(std::size_t size, std::vector<Slot>& memory,
                                             LargeWorkFile& file) const
{
    if (!m_onDisk) {
        memory.resize(size);
        return memory.data();
    }
    // A fresh file reads as zeros: every slot free.
    return file.Create(m_folder) ? static_cast<Slot*>(file.MapZeros(size * sizeof(Slot))) : nullptr;
}

void LineClassCounts::Rehash(std::size_t size)
{
    std::vector<Slot> memory;
    LargeWorkFile file;
    Slot* slots = Take(size, memory, file);
    if (!slots) {
        Fail();
        return;
    }
    std::swap(slots, m_slots);
    // Slots and size must both be the new ones before the loop, since Find probes through them.
    const std::size_t old = std::exchange(m_size, size);
    for (std::size_t at = 0; at < old; ++at)
        if (slots[at].key)
            m_slots[Find(slots[at].key)] = slots[at];
    // The old table goes with the swapped-out holders.
    m_memory.swap(memory);
    m_file.Swap(file);
}

// Ends only because a free slot remains, which the growth in Add ensures; the table must not be
// empty.
std::size_t LineClassCounts::Find(std::uint64_t stored) const
{
    const std::size_t mask = m_size - 1;
    for (std::size_t at = Spread(stored) & mask;; at = (at + 1) & mask)
        if (m_slots[at].key == stored || m_slots[at].key == 0)
            return at;
}

void LineClassCounts::Grow()
{
    // Passing the slot count as the class count doubles the table: 16 slots become 32.
    Reserve(m_size == 0 ? 16 : m_size);
}

void LineClassCounts::Add(std::uint64_t key, int side, std::int32_t delta)
{
    if (m_size == 0 || (m_used + 1) * 4 > m_size * 3)
        Grow();
    if (m_failed)
        return;
    // The kUsed bit keeps a key of 0 apart from a free slot.
    Slot& slot = m_slots[Find(key | kUsed)];
    if (!slot.key) {
        slot.key = key | kUsed;
        ++m_used;
    }
    slot.count[side] += delta;
}

std::int32_t LineClassCounts::Count(std::uint64_t key, int side) const
{
    if (m_size == 0)
        return 0;
    const Slot& slot = m_slots[Find(key | kUsed)];
    return slot.key ? slot.count[side] : 0;
}

void LineClassCounts::WillNeed(const std::vector<std::uint64_t>& keys) const
{
    if (m_size == 0 || !m_onDisk)
        return;
    // A key's probe starts at its home slot and seldom leaves its page.
    std::vector<std::uint64_t> offsets;
    offsets.reserve(keys.size());
    for (std::uint64_t key : keys)
        offsets.push_back((Spread(key | kUsed) & (m_size - 1)) * sizeof(Slot));
    m_file.WillNeed(std::move(offsets));
}
