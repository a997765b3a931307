// A work array of the line engine, zero when taken. One that spans a huge page
// gets pages of its own, huge where the system has them, given back whole when
// released: a fresh process pays a page fault for every small page it first
// touches, and a huge page costs one.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

// The zeroed block behind an array: at least bytes long, from the heap or mapped.
class MappedBlock
{
public:
    MappedBlock() = default;
    ~MappedBlock() { Release(); }
    MappedBlock(MappedBlock&& other) noexcept { Swap(other); }
    MappedBlock& operator=(MappedBlock&& other) noexcept
    {
        MappedBlock gone(std::move(other));
        Swap(gone);
        return *this;
    }
    MappedBlock(const MappedBlock&) = delete;
    MappedBlock& operator=(const MappedBlock&) = delete;

    // Replaces the block with a zeroed one; throws std::bad_alloc. A block that may be
    // filled only in part (from its start) takes small pages for its first huge page.
    void Take(std::size_t bytes, bool maybePart = false);
    void Release();
    void* Data() const { return m_data; }

private:
    void Swap(MappedBlock& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_mapped, other.m_mapped);
    }

    void* m_data = nullptr;
    std::size_t m_mapped = 0; // bytes mapped; 0 for a block from the heap
};

template <class T> class MappedArray
{
    static_assert(std::is_trivially_copyable_v<T>, "elements start as zero bytes");

public:
    MappedArray() = default;
    MappedArray(MappedArray&& other) noexcept { *this = std::move(other); }
    // The moved-from array is left empty.
    MappedArray& operator=(MappedArray&& other) noexcept
    {
        m_block = std::move(other.m_block);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        return *this;
    }

    // Empties the array and makes room for capacity elements, all zero; throws
    // std::bad_alloc, as do the calls that add elements. maybePart: the room is an
    // upper bound that the elements added from the start may fill only a little of.
    void Start(std::size_t capacity, bool maybePart = false)
    {
        m_block.Take(capacity * sizeof(T), maybePart);
        m_size = 0;
        m_capacity = capacity;
    }
    void Release()
    {
        m_block.Release();
        m_size = m_capacity = 0;
    }

    // Up to the capacity; the elements added are zero.
    void Resize(std::size_t size) { m_size = size; }
    void PushBack(const T& value)
    {
        if (m_size == m_capacity)
            Grow();
        Data()[m_size++] = value;
    }

    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_capacity; }
    T* Data() { return static_cast<T*>(m_block.Data()); }
    const T* Data() const { return static_cast<const T*>(m_block.Data()); }
    T& operator[](std::size_t i) { return Data()[i]; }
    const T& operator[](std::size_t i) const { return Data()[i]; }

private:
    // Twice the room, the elements copied over.
    void Grow()
    {
        MappedArray<T> larger;
        larger.Start(m_capacity < 8 ? 16 : 2 * m_capacity);
        std::memcpy(larger.Data(), Data(), m_size * sizeof(T));
        larger.m_size = m_size;
        *this = std::move(larger);
    }

    MappedBlock m_block;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
