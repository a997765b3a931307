#include "diff/LineClassCounts.h"

#include "diff/CDiffLineFilter.h"

namespace {

std::size_t Spread(std::uint64_t key)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}

} // namespace

std::uint64_t LineClassCounts::Key(std::uint32_t hash, std::uint64_t hashed, bool apart)
{
    return (apart ? 1ULL << 61 : 0) | ((hashed & 0x1FFFFFFFULL) << 32) | hash;
}

std::uint64_t LineClassCounts::KeyOf(const CDiffLineFilter& filter, const char* text,
                                     std::size_t length, bool crOnly)
{
    std::uint64_t hashed = 0;
    const std::uint32_t hash = filter.Hash(text, length, crOnly, hashed);
    // Only an unterminated line, which stands last, lacks a line feed.
    const bool apart = (length == 0 || text[length - 1] != '\n') &&
                       !filter.IgnoresLineTerminators() && !filter.ColumnRule();
    return Key(hash, hashed, apart);
}

int LineClassCounts::Many(int hashed)
{
    int many = 5;
    for (int rest = hashed / 64; (rest >>= 2) > 0;)
        many *= 2;
    return many;
}

void LineClassCounts::Clear()
{
    std::vector<Slot>().swap(m_slots);
    m_used = 0;
    prefix = 0;
    hashed[0] = hashed[1] = 0;
}

void LineClassCounts::Reserve(std::size_t classes)
{
    std::size_t size = 16;
    while (size * 3 < classes * 4)
        size *= 2;
    if (size <= m_slots.size())
        return;
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(size);
    for (const Slot& slot : old)
        if (slot.key)
            m_slots[Find(slot.key)] = slot;
}

std::size_t LineClassCounts::Find(std::uint64_t stored) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = Spread(stored) & mask;; at = (at + 1) & mask)
        if (m_slots[at].key == stored || m_slots[at].key == 0)
            return at;
}

void LineClassCounts::Grow()
{
    Reserve(m_slots.empty() ? 16 : m_slots.size());
}

void LineClassCounts::Add(std::uint64_t key, int side, std::int32_t delta)
{
    if (m_slots.empty() || (m_used + 1) * 4 > m_slots.size() * 3)
        Grow();
    Slot& slot = m_slots[Find(key | kUsed)];
    if (!slot.key) {
        slot.key = key | kUsed;
        ++m_used;
    }
    slot.count[side] += delta;
}

std::int32_t LineClassCounts::Count(std::uint64_t key, int side) const
{
    if (m_slots.empty())
        return 0;
    const Slot& slot = m_slots[Find(key | kUsed)];
    return slot.key ? slot.count[side] : 0;
}
