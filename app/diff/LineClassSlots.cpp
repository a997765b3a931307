#include "diff/LineClassSlots.h"

namespace {

constexpr std::size_t kSmallest = 16;

} // namespace

void LineClassSlots::Start(std::size_t lines)
{
    std::size_t size = kSmallest;
    while (size < lines)
        size *= 2;
    Resize(size);
}

void LineClassSlots::Release()
{
    m_slots.Release();
    m_mask = 0;
    m_classBits = 0;
    m_classMask = 0;
}

void LineClassSlots::Resize(std::size_t size)
{
    m_slots.Start(size);
    m_slots.Resize(size);
    m_mask = size - 1;
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < size)
        ++bits;
    m_classBits = bits;
    m_classMask = static_cast<std::uint32_t>(m_mask);
}

void LineClassSlots::Place(std::uint32_t hash, std::uint32_t index)
{
    const Key key = KeyOf(hash);
    std::size_t at = key.home;
    while (m_slots[at] != 0)
        at = (at + 1) & m_mask;
    m_slots[at] = key.tag | index;
}
