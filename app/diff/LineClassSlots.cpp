/*
 * Sizes and fills the slot table; Resize sets how many low bits hold the class number, which Place
 * combines with the hash fragment.
 */
#include "diff/LineClassSlots.h"

#include <algorithm>

namespace {

constexpr std::size_t kSmallest = 16;

} // namespace

void LineClassSlots::Start(std::size_t classes)
{
    // For 100 classes this gives 130 slots, and growth starts only past class 104.
    Resize(std::max(kSmallest, classes / 4 * 5 + 5));
}

void LineClassSlots::Release()
{
    m_slots.Release();
    m_classBits = 0;
    m_classMask = 0;
}

void LineClassSlots::Resize(std::size_t size)
{
    m_slots.Start(size);
    m_slots.Resize(size);
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < size)
        ++bits;
    m_classBits = bits;
    m_classMask = static_cast<std::uint32_t>((std::uint64_t(1) << bits) - 1);
}

void LineClassSlots::Place(std::uint32_t hash, std::uint32_t index)
{
    const Key key = KeyOf(hash);
    std::size_t at = key.home;
    while (m_slots[at] != 0)
        at = Next(at);
    m_slots[at] = key.tag | index;
}
