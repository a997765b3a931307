/*
 * Wraps the system's mapping and advice calls for callers that work with arbitrary byte ranges.
 * Advice that discards or changes pages is narrowed to the whole pages inside the range, while
 * prefetching is widened to the pages it touches. Advice results are not reported to the caller.
 */
#include "platform/PageMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace zdPlatform {

namespace {

std::uintptr_t PageSize()
{
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

// Rounds the start up and the end down, so bytes sharing a page with the range's edges survive.
// With 4096-byte pages, start 5000 and length 10000 leave 8192 to 12288, one page; a range without
// a whole page is left alone.
void DropWholePages(const void* start, std::size_t length)
{
    const std::uintptr_t page = PageSize();
    const auto from = (reinterpret_cast<std::uintptr_t>(start) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(start) + length) & ~(page - 1);
    if (start && to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

} // namespace

void* MapAlignedBlock(std::size_t size)
{
    // Map twice the size and keep the aligned half.
    const std::size_t span = 2 * size;
    void* mapped =
        ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // The next multiple of size, for which size must be a power of two. For size 0x10000 and start
    // 0x12000 it is 0x20000; 0xE000 bytes before the block and 0x2000 after it are unmapped.
    const std::uintptr_t aligned = (start + size - 1) & ~(static_cast<std::uintptr_t>(size) - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    if (aligned + size < start + span)
        ::munmap(reinterpret_cast<void*>(aligned + size), start + span - aligned - size);
    void* block = reinterpret_cast<void*>(aligned);
    return block;
}

void UnmapAlignedBlock(void* block, std::size_t size)
{
    if (block)
        ::munmap(block, size);
}

void AdviseHugePages(void* start, std::size_t length)
{
#ifdef MADV_HUGEPAGE
    const std::uintptr_t page = PageSize();
    const auto from = (reinterpret_cast<std::uintptr_t>(start) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(start) + length) & ~(page - 1);
    if (start && to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)start;
    (void)length;
#endif
}

void DropFilePages(const void* start, std::size_t length)
{
    DropWholePages(start, length);
}

void DropAnonymousPages(void* start, std::size_t length)
{
    DropWholePages(start, length);
}

void PrefetchFilePages(const void* start, std::size_t length)
{
    const std::uintptr_t page = PageSize();
    // madvise needs a page-aligned start; reading a little more than asked loses nothing.
    const auto from = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(start) + length;
    if (!start || to <= from)
        return;
#ifdef MADV_POPULATE_READ
    // This maps the pages before it returns. Where the kernel refuses it, the call below merely
    // starts reading ahead.
    if (::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_READ) == 0)
        return;
#endif
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_WILLNEED);
}

void ReturnFreeHeapPages()
{
    ::malloc_trim(0);
}

} // namespace zdPlatform
