// A pointer held in six bytes of its own: line items, one per line of every file
// open, keep two, and a struct keeping them needs no more than the alignment of its
// other members (an item ends on a 4-byte boundary instead of being padded to 8).
// User-space addresses on the 64-bit systems the program runs on fit in 48 bits:
// the kernel hands out higher ones only to a mapping that asks for them, which
// nothing here does. A pointer that does not fit stops the program rather than
// being cut. It reads and writes as the pointer it holds, and binding a reference
// to it is never a misaligned access.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

template <class T> class PackedPointer
{
public:
    PackedPointer() = default;
    PackedPointer(T* pointer) { Store(pointer); } // NOLINT: stands in for T*
    PackedPointer& operator=(T* pointer)
    {
        Store(pointer);
        return *this;
    }

    operator T*() const // NOLINT: stands in for T*
    {
        // Two loads into registers: one copy of six bytes into a wider variable
        // goes through memory, and its reload then waits for both stores.
        std::uint32_t low = 0;
        std::uint16_t high = 0;
        std::memcpy(&low, m_bytes, sizeof low);
        std::memcpy(&high, m_bytes + sizeof low, sizeof high);
        const std::uint64_t value = low | std::uint64_t(high) << 32;
        return reinterpret_cast<T*>(static_cast<std::uintptr_t>(value));
    }
    T* operator->() const { return *this; }

private:
    static_assert(sizeof(T*) == 8, "64-bit addresses");

    void Store(T* pointer)
    {
        const std::uint64_t value = reinterpret_cast<std::uintptr_t>(pointer);
        if (value >> (8 * sizeof m_bytes) != 0) {
            std::fputs("an address above 48 bits cannot be held in a line table\n", stderr);
            std::abort();
        }
        const auto low = static_cast<std::uint32_t>(value);
        const auto high = static_cast<std::uint16_t>(value >> 32);
        std::memcpy(m_bytes, &low, sizeof low);
        std::memcpy(m_bytes + sizeof low, &high, sizeof high);
    }

    unsigned char m_bytes[6] = {};
};
