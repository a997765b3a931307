#include "diff/LineClassSlots.h"

#include <utility>

namespace {

constexpr std::size_t kSmallest = 16;

} // namespace

void LineClassSlots::Start(std::size_t lines)
{
    std::size_t size = kSmallest;
    while (size < lines)
        size *= 2;
    m_used = 0;
    Resize(size);
}

void LineClassSlots::Release()
{
    m_slots.Release();
    m_mask = 0;
    m_shift = 64;
    m_used = 0;
}

void LineClassSlots::Grow()
{
    MappedArray<Slot> old = std::move(m_slots);
    try {
        Resize(old.Size() * 2);
    } catch (...) {
        m_slots = std::move(old);
        throw;
    }
    for (std::size_t i = 0; i < old.Size(); ++i) {
        const Slot& slot = old[i];
        if (slot.index == 0)
            continue;
        std::size_t at = Home(slot.hash);
        while (m_slots[at].index != 0)
            at = (at + 1) & m_mask;
        m_slots[at] = slot;
    }
}

void LineClassSlots::Resize(std::size_t size)
{
    m_slots.Start(size);
    m_slots.Resize(size);
    m_mask = size - 1;
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < size)
        ++bits;
    m_shift = 64 - bits;
}
