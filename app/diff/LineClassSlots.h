// The lookup of equivalence classes by line hash while the engine hashes lines: a
// flat open-addressing table with linear probing, sized for the classes expected
// and rebuilt twice as large when four fifths full. A slot is four bytes: the class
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
    // Empties the table and sizes it for up to classes classes before it grows.
    // Throws std::bad_alloc.
    void Start(std::size_t classes);
    // Frees the table.
    void Release();

    // The class of this hash for which same(class) holds; otherwise fresh, which is
    // stored under the hash. Classes are numbered from 1 and every class below
    // fresh is in the table (so fresh, at most four fifths of the slots and one,
    // fits beside the fragment). Growing frees the table before it takes the larger
    // one, then adds the classes below fresh again under hashOf(class), the hash
    // each was stored under.
    template <typename Same, typename HashOf>
    int FindOrAdd(std::uint32_t hash, int fresh, Same&& same, HashOf&& hashOf)
    {
        const Key key = KeyOf(hash);
        for (std::size_t at = key.home;; at = Next(at)) {
            const std::uint32_t slot = m_slots[at];
            if (slot == 0) {
                m_slots[at] = key.tag | static_cast<std::uint32_t>(fresh);
                if (std::uint64_t(fresh) * 5 > m_slots.Size() * 4) {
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
    // slot is their place scaled to the table, taken from their top bits, and the
    // fragment is their low bits.
    Key KeyOf(std::uint32_t hash) const
    {
        const auto mixed = static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32);
        return {static_cast<std::size_t>((std::uint64_t(mixed) * m_slots.Size()) >> 32),
                static_cast<std::uint32_t>(std::uint64_t(mixed) << m_classBits)};
    }
    std::size_t Next(std::size_t at) const { return at + 1 == m_slots.Size() ? 0 : at + 1; }
    // An empty table of size slots; throws std::bad_alloc.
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
    unsigned m_classBits = 0; // enough for every slot's number
    std::uint32_t m_classMask = 0;
};
