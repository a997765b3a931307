#include "diff/LineClassSlots.h"

#include "platform/PageMemory.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kSmallest = 16;
// At least a page on every system the program runs on.
constexpr std::size_t kSmallestBlock = std::size_t(1) << 16;

} // namespace

LineClassSlots::~LineClassSlots()
{
    Release();
}

void LineClassSlots::Start(std::size_t lines)
{
    std::size_t size = kSmallest;
    while (size < lines)
        size *= 2;
    Release();
    Resize(size);
}

void LineClassSlots::Release()
{
    zdPlatform::UnmapAlignedBlock(m_slots, BlockBytes(m_size));
    m_slots = nullptr;
    m_size = 0;
    m_mask = 0;
    m_shift = 64;
    m_used = 0;
}

std::size_t LineClassSlots::BlockBytes(std::size_t size)
{
    return std::max(size * sizeof(Slot), kSmallestBlock);
}

void LineClassSlots::Grow()
{
    Slot* const old = m_slots;
    const std::size_t oldSize = m_size;
    m_slots = nullptr;
    try {
        Resize(oldSize * 2);
    } catch (const std::bad_alloc&) {
        m_slots = old;
        m_size = oldSize;
        throw;
    }
    for (std::size_t i = 0; i < oldSize; ++i) {
        const Slot& slot = old[i];
        if (slot.index == 0)
            continue;
        std::size_t at = Home(slot.hash);
        while (m_slots[at].index != 0)
            at = (at + 1) & m_mask;
        m_slots[at] = slot;
    }
    zdPlatform::UnmapAlignedBlock(old, BlockBytes(oldSize));
}

void LineClassSlots::Resize(std::size_t size)
{
    const std::size_t bytes = BlockBytes(size);
    void* block = zdPlatform::MapAlignedBlock(bytes);
    if (!block)
        throw std::bad_alloc();
    zdPlatform::AdviseHugePages(block, bytes);
    m_slots = static_cast<Slot*>(block);
    m_size = size;
    m_mask = size - 1;
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < size)
        ++bits;
    m_shift = 64 - bits;
}
