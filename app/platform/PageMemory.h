// Memory taken from the system in whole pages: aligned blocks for allocators that
// find a block's header from any address inside it, and giving back the pages of a
// file mapping that have been read, so that reading a large file through once does
// not keep all of it resident.
#pragma once

#include <cstddef>

namespace zdPlatform {

// A zero-filled block of size bytes starting at a multiple of size (a power of two,
// at least the page size). Null when the system has no memory left.
void* MapAlignedBlock(std::size_t size);
void UnmapAlignedBlock(void* block, std::size_t size);

// Asks the system to back the huge pages lying wholly inside [start, start + length)
// of the program's own memory with huge pages: memory that is filled soon after it
// is taken then costs one page fault per huge page. A hint: nothing changes on refusal.
void AdviseHugePages(void* start, std::size_t length);

// Lets the system drop the resident pages of [start, start + length) of a read-only
// file mapping; the bytes stay readable and come back from the file when touched.
// Only the pages lying wholly inside the range are dropped. Never for memory of the
// program's own (anonymous, or written pages of a private mapping): it would be lost.
void DropFilePages(const void* start, std::size_t length);

// Gives the pages lying wholly inside [start, start + length) of the program's own
// memory back to the system; they read as zeros when next touched. For room whose
// content nobody needs.
void DropAnonymousPages(void* start, std::size_t length);

// Maps the pages of [start, start + length) of a file mapping ahead of reading, in
// one go rather than one page fault at a time. A hint: nothing changes on refusal.
void PrefetchFilePages(const void* start, std::size_t length);

// Gives the free pages of the heap back to the system: memory freed in the middle
// of the heap otherwise stays resident until it is taken again.
void ReturnFreeHeapPages();

} // namespace zdPlatform
