#include "diff/LineClassSlots.h"

#include "platform/PageMemory.h"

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
    m_slots = std::vector<Slot>();
    m_mask = 0;
    m_shift = 64;
    m_used = 0;
}

void LineClassSlots::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    Resize(old.size() * 2);
    for (const Slot& slot : old) {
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
    m_slots.clear();
    m_slots.reserve(size);
    // Lookups land anywhere in the table: few, large pages keep them off the page walks.
    zdPlatform::AdviseHugePages(m_slots.data(), size * sizeof(Slot));
    m_slots.assign(size, Slot{0, 0});
    m_mask = size - 1;
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < size)
        ++bits;
    m_shift = 64 - bits;
}
