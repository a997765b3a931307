// The lookup of equivalence classes by line hash while the engine hashes lines: a
// flat open-addressing table with linear probing, sized for the classes expected
// and rebuilt twice as large when two thirds full. A slot is four bytes: the class
// number in its low bits (a class number stays below the table size) and a
// fragment of the hash above them. A line touches one cache line of the table in
// the common case; the caller's full comparison runs for a class whose fragment
// matches, so equal lines must hash equal, and a rare match of another hash costs
// one comparison, never a wrong class.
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

    // The class of this hash for which same(class) holds; otherwise fresh, which is
    // stored under the hash. Classes are numbered from 1 and every class below
    // fresh is in the table. Growing frees the table before it takes the larger
    // one, then adds the classes below fresh again under hashOf(class), the hash
    // each was stored under.
    template <typename Same, typename HashOf>
    int FindOrAdd(std::uint32_t hash, int fresh, Same&& same, HashOf&& hashOf)
    {
        if (static_cast<std::uint64_t>(fresh) > m_classMask)
            Rebuild(m_slots.Size() * 2, static_cast<std::uint32_t>(fresh) - 1, hashOf);
        const Key key = KeyOf(hash);
        for (std::size_t at = key.home;; at = (at + 1) & m_mask) {
            const std::uint32_t slot = m_slots[at];
            if (slot == 0) {
                m_slots[at] = key.tag | static_cast<std::uint32_t>(fresh);
                if (std::uint64_t(fresh) * 3 > m_slots.Size() * 2) {
                    Rebuild(m_slots.Size() * 2, static_cast<std::uint32_t>(fresh) - 1, hashOf);
                    Place(hash, static_cast<std::uint32_t>(fresh));
                }
                return fresh;
            }
            if ((slot & ~m_classMask) == key.tag) {
                const int index = static_cast<int>(slot & m_classMask);
                if (same(index))
                    return index;
            }
        }
    }

    // Starts loading the slot where a lookup of this hash begins.
    void Prefetch(std::uint32_t hash) const { __builtin_prefetch(&m_slots[KeyOf(hash).home]); }

private:
    struct Key
    {
        std::size_t home;
        std::uint32_t tag; // the fragment, in the bits above the class number
    };

    // The product spreads every bit of the hash into its high 32 bits: the home
    // slot is taken from their top, the fragment from the bits below.
    Key KeyOf(std::uint32_t hash) const
    {
        const auto mixed = static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32);
        const std::uint64_t spread = std::uint64_t(mixed) << m_classBits;
        return {static_cast<std::size_t>(spread >> 32),
                static_cast<std::uint32_t>(spread) & ~m_classMask};
    }
    // An empty table of size slots (a power of two); throws std::bad_alloc.
    void Resize(std::size_t size);
    // Stores a class known not to be in the table.
    void Place(std::uint32_t hash, std::uint32_t index);
    // An empty table of size slots holding classes 1 to classes.
    template <typename HashOf> void Rebuild(std::size_t size, std::uint32_t classes, HashOf& hashOf)
    {
        Resize(size);
        for (std::uint32_t index = 1; index <= classes; ++index)
            Place(hashOf(static_cast<int>(index)), index);
    }

    MappedArray<std::uint32_t> m_slots;
    std::size_t m_mask = 0;
    unsigned m_classBits = 0;
    std::uint32_t m_classMask = 0;
};
