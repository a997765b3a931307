/*
 * Tests the mapping of aligned blocks and the advice given to the kernel about pages, by writing
 * known bytes and reading them again. Advice and drops take ranges that need not start or end on a
 * page boundary, and a null start is ignored.
 */
#include "platform/PageMemory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

TEST(PageMemory, BlocksAreAlignedToTheirSize)
{
    const std::size_t size = std::size_t(2) << 20;
    void* block = zdPlatform::MapAlignedBlock(size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % size, 0u);
    auto* bytes = static_cast<unsigned char*>(block);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[size - 1], 0);
    // Writing the last byte shows that the block is usable to its end, not just reserved.
    bytes[size - 1] = 1;
    zdPlatform::UnmapAlignedBlock(block, size);
}

TEST(PageMemory, MemoryAdvisedForHugePagesKeepsItsBytes)
{
    const std::size_t size = std::size_t(4) << 20;
    void* block = zdPlatform::MapAlignedBlock(size);
    ASSERT_NE(block, nullptr);
    auto* bytes = static_cast<unsigned char*>(block);
    bytes[5] = 7;
    zdPlatform::AdviseHugePages(bytes + 1, size - 2); // not page-aligned at either end
    zdPlatform::AdviseHugePages(nullptr, size);
    EXPECT_EQ(bytes[5], 7);
    EXPECT_EQ(bytes[size - 1], 0);
    bytes[size - 1] = 1;
    EXPECT_EQ(bytes[size - 1], 1);
    zdPlatform::UnmapAlignedBlock(block, size);
}

TEST(PageMemory, DroppedFilePagesReadTheSameAgain)
{
    TempDir dir;
    const std::string path = dir.File("mapped");
    std::string contents;
    // The numbers only grow and never repeat, so a page brought back from the wrong offset would
    // show. The text ends part way into a page.
    for (int i = 0; contents.size() < 5 * 4096 + 100; ++i)
        contents += std::to_string(i) + ' ';
    TempDir::WriteFile(path, contents);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    void* mapped = ::mmap(nullptr, contents.size(), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    // The mapping stays valid after its descriptor is closed.
    ASSERT_NE(mapped, MAP_FAILED);
    const char* bytes = static_cast<const char*>(mapped);
    ASSERT_EQ(std::string(bytes, contents.size()), contents);
    zdPlatform::DropFilePages(bytes + 10, contents.size() - 20);
    zdPlatform::DropFilePages(nullptr, 4096);
    // Reading again brings the dropped pages back from the file.
    EXPECT_EQ(std::string(bytes, contents.size()), contents);
    ::munmap(mapped, contents.size());
}

TEST(PageMemory, DroppedAnonymousPagesReadAsZerosAndTheirNeighboursKeepTheirBytes)
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t size = 8 * page;
    void* block = zdPlatform::MapAlignedBlock(size);
    ASSERT_NE(block, nullptr);
    auto* bytes = static_cast<unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0xA5;
    // From inside the first page to inside the last: the six whole pages go.
    zdPlatform::DropAnonymousPages(bytes + 100, size - 200);
    zdPlatform::DropAnonymousPages(nullptr, size);
    // With 4096-byte pages the range runs from 100 to 32668, so bytes 4096 to 28671 turn to zero,
    // while the first and last page keep 0xA5 even in the parts the range covers.
    for (std::size_t i = 0; i < size; ++i) {
        const bool dropped = i >= page && i < size - page;
        ASSERT_EQ(bytes[i], dropped ? 0 : 0xA5) << "byte " << i;
    }
    zdPlatform::UnmapAlignedBlock(block, size);
}
