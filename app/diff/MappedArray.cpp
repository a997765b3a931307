#include "diff/MappedArray.h"

#include "platform/PageMemory.h"

#include <cstdlib>
#include <new>

namespace {

// From a huge page up, blocks are mapped on their own; smaller ones come from the
// heap, which keeps them for the next comparison.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void MappedBlock::Take(std::size_t bytes, bool maybePart)
{
    Release();
    if (bytes < kHugePage) {
        m_data = std::calloc(bytes > 0 ? bytes : 1, 1);
        if (!m_data)
            throw std::bad_alloc();
        return;
    }
    std::size_t size = kHugePage;
    while (size < bytes)
        size *= 2;
    void* block = zdPlatform::MapAlignedBlock(size);
    if (!block)
        throw std::bad_alloc();
    // A huge page costs its whole size once touched: the first one of a block that
    // may stay mostly empty is left to small pages, paid for as they are used.
    const std::size_t small = maybePart ? kHugePage : 0;
    zdPlatform::AdviseHugePages(static_cast<char*>(block) + small, size - small);
    m_data = block;
    m_mapped = size;
}

void MappedBlock::Release()
{
    if (m_mapped > 0)
        zdPlatform::UnmapAlignedBlock(m_data, m_mapped);
    else
        std::free(m_data);
    m_data = nullptr;
    m_mapped = 0;
}
