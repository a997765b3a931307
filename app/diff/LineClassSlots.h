// The lookup of equivalence classes by line hash while the engine hashes lines: a
// flat open-addressing table of (hash, class) pairs with linear probing, sized
// for the classes expected and doubled when two thirds full (two versions of a
// file of distinct lines fill it to about half, where doubling would hold both
// tables at once). A line touches one cache line of the table in the common case; the
// caller's full comparison runs only for a class of the same hash.
#pragma once

#include "diff/MappedArray.h"

#include <cstddef>
#include <cstdint>

class LineClassSlots
{
public:
    // Empties the table and sizes it for about lines distinct hashes. Throws
    // std::bad_alloc.
    void Start(std::size_t lines);
    // Frees the table.
    void Release();

    // The first class of this hash for which same(class) holds; otherwise fresh,
    // which is stored under the hash. Classes are positive numbers.
    template <typename Same> int FindOrAdd(std::uint32_t hash, int fresh, Same&& same)
    {
        for (std::size_t at = Home(hash);; at = (at + 1) & m_mask) {
            Slot& slot = m_slots[at];
            if (slot.index == 0) {
                slot = {hash, fresh};
                if (++m_used * 3 > m_slots.Size() * 2)
                    Grow();
                return fresh;
            }
            if (slot.hash == hash && same(slot.index))
                return slot.index;
        }
    }

    // Starts loading the slot where a lookup of this hash begins.
    void Prefetch(std::uint32_t hash) const { __builtin_prefetch(&m_slots[Home(hash)]); }

private:
    struct Slot
    {
        std::uint32_t hash;
        std::int32_t index; // 0: empty
    };

    std::size_t Home(std::uint32_t hash) const
    {
        // The product spreads every bit of the hash into the high ones taken here.
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> m_shift);
    }
    void Grow();
    // An empty table of size slots; throws std::bad_alloc.
    void Resize(std::size_t size);

    MappedArray<Slot> m_slots;
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
    std::size_t m_used = 0;
};
