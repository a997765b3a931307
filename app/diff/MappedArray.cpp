#include "diff/MappedArray.h"

#include "platform/PageMemory.h"

#include <cstdlib>
#include <new>

namespace {

// From a huge page up, blocks are mapped on their own; smaller ones come from the
// heap, which keeps them for the next comparison.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void MappedBlock::Take(std::size_t bytes)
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
    zdPlatform::AdviseHugePages(block, size);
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
