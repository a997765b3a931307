// A pointer held in bytes of its own, so that a struct keeping it needs no more than
// the alignment of its other members: line items, one per line of every file open,
// then end on a 4-byte boundary instead of being padded to 8. It reads and writes as
// the pointer it holds, and binding a reference to it is never a misaligned access.
#pragma once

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
        T* pointer = nullptr;
        std::memcpy(&pointer, m_bytes, sizeof pointer);
        return pointer;
    }
    T* operator->() const { return *this; }

private:
    void Store(T* pointer) { std::memcpy(m_bytes, &pointer, sizeof pointer); }

    unsigned char m_bytes[sizeof(T*)] = {};
};
