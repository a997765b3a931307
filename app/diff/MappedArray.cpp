#include "diff/MappedArray.h"

#include "platform/PageMemory.h"

#include <new>

namespace {

// At least a page on every system the program runs on.
constexpr std::size_t kSmallestBlock = std::size_t(1) << 16;

} // namespace

void MappedBlock::Take(std::size_t bytes)
{
    Release();
    std::size_t size = kSmallestBlock;
    while (size < bytes)
        size *= 2;
    void* block = zdPlatform::MapAlignedBlock(size);
    if (!block)
        throw std::bad_alloc();
    zdPlatform::AdviseHugePages(block, size);
    m_data = block;
    m_bytes = size;
}

void MappedBlock::Release()
{
    zdPlatform::UnmapAlignedBlock(m_data, m_bytes);
    m_data = nullptr;
    m_bytes = 0;
}
