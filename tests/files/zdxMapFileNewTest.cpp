/*
 * Checks a file reader that maps a moving window instead of the whole file. One pair of calls
 * (ReadByte, ReadBlock, get_adjusted_ptr) uses a centred window, its twins (_ReadByte, _ReadBlock,
 * get_adjusted_ptr_NO_CENTER) use one that starts at the position's own 64 KiB block, and
 * GetBuffer copies a view into a buffer. The static offset rules are tested alone first, then the
 * fixture's pattern file shows that each route gives the same bytes. The later tests cover files
 * cut short while open, writing, reopening, long paths and sizes above 2 GiB.
 */
#include "files/zdxMapFileNew.h"

#include "files/MappedFileFixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

// 409723 bytes: six whole 64 KiB blocks and a tail of 16507, so the last window is a short one.
constexpr std::uint64_t kFileSize = 400 * 1024 + 123;

class ZdxMapFileNewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.File("data");
        TempDir::WriteFile(m_path, Pattern(kFileSize));
    }

    bool Open(zdxMapFileNew& file, bool writable = false)
    {
        return file.Init(Wide(m_path).wc_str(), writable);
    }

    TempDir m_dir;
    std::string m_path;
};

struct OffsetCase
{
    std::uint64_t position;
    std::uint64_t centred;
    std::uint64_t block;
};

TEST(ZdxMapFileNewWindows, OffsetsOfTheTwoWindowKinds)
{
    // The block offset is the position rounded down to 65536. The centred one rounds down position
    // - 32768, or gives 0 below that: 98303 leaves 65535 and so 0, while 98304 leaves 65536 and
    // moves the window on by one block.
    const OffsetCase cases[] = {
        {0, 0, 0},
        {65535, 0, 0},
        {65536, 0, 65536},
        {98303, 0, 65536},
        {98304, 65536, 65536},
        {131071, 65536, 65536},
        {163839, 65536, 131072},
        {163840, 131072, 131072},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(zdxMapFileNew::CentredWindowOffset(c.position), c.centred);
        EXPECT_EQ(zdxMapFileNew::BlockWindowOffset(c.position), c.block);
    }
}

struct StartCase
{
    const char* name;
    int rows;
    int twoBlocks;
    int evenStart;
    std::uint64_t item;
    std::uint64_t start;
    std::uint64_t itemAfter;
    int stepped;
    std::uint64_t length;
};

TEST(ZdxMapFileNewWindows, StartAndItemOfARowWindow)
{
    // With rows set, the item counts rows of 16 bytes: 5000 is byte 80000, in the block at 65536,
    // at offset 14464. With two blocks and an even start, a position in an odd block steps back
    // one: 106496 lies in block 1, so the view starts at 0, the item keeps its value and stepped
    // becomes 1. 140000 lies in block 2, which is even already, so nothing steps back.
    const StartCase cases[] = {
        {"rows", 1, 0, 0, 5000, 65536, 14464, 0, 65536},
        {"bytes", 0, 0, 0, 70000, 65536, 4464, 0, 65536},
        {"two_blocks_odd_block_even_start", 0, 1, 1, 106496, 0, 106496, 1, 131072},
        {"two_blocks_odd_block", 0, 1, 0, 106496, 65536, 40960, 0, 131072},
        {"two_blocks_even_block", 0, 1, 1, 140000, 131072, 8928, 0, 131072},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        int stepped = 0;
        // Starts at 1, which is no valid window start, so a start that was not written shows up
        // even where 0 is expected.
        std::uint64_t start = 1, item = c.item;
        EXPECT_EQ(zdxMapFileNew::GetStartAndItem(c.rows, stepped, &start, &item, c.twoBlocks,
                                                 c.evenStart),
                  c.length);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(item, c.itemAfter);
        EXPECT_EQ(stepped, c.stepped);
    }
    int stepped = 0;
    std::uint64_t item = 3;
    // Without a place for the start there is no window, and the length is 0.
    EXPECT_EQ(zdxMapFileNew::GetStartAndItem(1, stepped, nullptr, &item, 0, 0), 0u);
}

struct BlockCase
{
    std::uint64_t position;
    std::uint64_t count;
};

TEST_F(ZdxMapFileNewTest, BlocksAreReadAcrossWindowsThroughBothWindowKinds)
{
    // The pairs are chosen for the block edges: 65535+2 takes one byte from each side of an edge,
    // and 131071+65537 takes the last byte of block 1 and then all of block 2. The zero count must
    // succeed and write nothing.
    const BlockCase cases[] = {
        {0, 100000},
        {98000, 100000},
        {65535, 2},
        {kFileSize - 1, 1},
        {0, kFileSize},
        {131071, 65537},
        {300000, kFileSize - 300000},
        {5, 0},
    };
    const std::string expected = Pattern(kFileSize);
    zdxMapFileNew file;
    ASSERT_TRUE(Open(file));
    for (const BlockCase& c : cases) {
        for (bool centred : {true, false}) {
            SCOPED_TRACE(std::to_string(c.position) + "+" + std::to_string(c.count) +
                         (centred ? " centred" : " block"));
            // The extra last byte is a guard: a read that runs over its count overwrites 0xEE.
            std::vector<unsigned char> buffer(c.count + 1, 0xEE);
            ASSERT_TRUE(centred ? file.ReadBlock(buffer.data(), c.position, c.count)
                                : file._ReadBlock(buffer.data(), c.position, c.count));
            EXPECT_EQ(std::string(buffer.begin(), buffer.end() - 1),
                      expected.substr(c.position, c.count));
            EXPECT_EQ(buffer.back(), 0xEE);
        }
    }
}

TEST_F(ZdxMapFileNewTest, BytesAndWindowBases)
{
    zdxMapFileNew file;
    ASSERT_TRUE(Open(file));
    EXPECT_TRUE(file.is_mapped());
    EXPECT_EQ(file.GetSize(), kFileSize);
    // The positions jump forward and back, so a window left from the step before often does not
    // hold the next one and has to be replaced. 98303 and 98304 share a block window but need
    // different centred ones.
    for (std::uint64_t position : {std::uint64_t(0), std::uint64_t(300000), std::uint64_t(98303),
                                   std::uint64_t(98304), std::uint64_t(5), kFileSize - 1}) {
        SCOPED_TRACE(position);
        std::uint8_t centred = 0, block = 0;
        ASSERT_TRUE(file.ReadByte(centred, position));
        ASSERT_TRUE(file._ReadByte(block, position));
        EXPECT_EQ(centred, PatternByte(position));
        EXPECT_EQ(block, PatternByte(position));
        // The pointer is shifted by the window's offset, so it is indexed with the position in the
        // file, not in the window. It may only be used for positions inside that window.
        const unsigned char* base = file.get_adjusted_ptr(position);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base[position], PatternByte(position));
        // A centred window always holds 32 KiB on either side, where the file has them.
        EXPECT_EQ(base[std::min(position + 32767, kFileSize - 1)],
                  PatternByte(std::min(position + 32767, kFileSize - 1)));
        base = file.get_adjusted_ptr_NO_CENTER(position);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base[position], PatternByte(position));
    }
}

// Reads at or past the end are refused instead of touching unmapped memory.
TEST_F(ZdxMapFileNewTest, ReadsPastTheEndAreRefused)
{
    zdxMapFileNew file;
    ASSERT_TRUE(Open(file));
    std::uint8_t byte = 0;
    std::vector<unsigned char> buffer(64);
    EXPECT_FALSE(file.ReadByte(byte, kFileSize));
    EXPECT_FALSE(file._ReadByte(byte, kFileSize + 70000));
    EXPECT_EQ(file.get_adjusted_ptr(kFileSize), nullptr);
    EXPECT_EQ(file.get_adjusted_ptr_NO_CENTER(kFileSize), nullptr);
    // Ten bytes are left and eleven are asked for: the whole read is refused, not shortened.
    EXPECT_FALSE(file.ReadBlock(buffer.data(), kFileSize - 10, 11));
    EXPECT_FALSE(file._ReadBlock(buffer.data(), kFileSize - 10, 11));
    // Position plus count wraps round to 4 here, so a check that only compared the sum with the
    // size would let it through.
    EXPECT_FALSE(file.ReadBlock(buffer.data(), UINT64_MAX - 5, 10));
    EXPECT_TRUE(file.ReadBlock(buffer.data(), kFileSize - 10, 10));
}

// A file cut short after it was opened, or after a window was mapped, is not
// read past its new end (which would raise SIGBUS).
TEST_F(ZdxMapFileNewTest, ShrunkFileIsNotReadPastItsNewEnd)
{
    zdxMapFileNew file;
    ASSERT_TRUE(Open(file));
    std::uint8_t byte = 0;
    // Maps the first window before the file is cut, so the reads below meet a stale mapping as
    // well as a stale size.
    ASSERT_TRUE(file.ReadByte(byte, 0));
    Resize(m_path, 1000);
    std::vector<unsigned char> buffer(5000);
    // The window over the first 128 KiB is still mapped here.
    EXPECT_FALSE(file.ReadBlock(buffer.data(), 70000, 10));
    // Starts inside the 1000 bytes that remain but ends at 1100, so it is refused as a whole.
    EXPECT_FALSE(file.ReadBlock(buffer.data(), 500, 600));
    EXPECT_FALSE(file.ReadByte(byte, 200000));
    EXPECT_FALSE(file._ReadByte(byte, 300000));
    EXPECT_FALSE(file._ReadBlock(buffer.data(), 0, 5000));
    EXPECT_TRUE(file.ReadBlock(buffer.data(), 0, 1000));
    EXPECT_EQ(buffer[999], PatternByte(999));
    // Row 12500, which is byte 200000 and lies beyond the new end. The buffer is still returned,
    // so a caller has to go by the length and not by the pointer.
    std::uint64_t item = 200000 / 16, length = 0;
    ASSERT_NE(file.GetBuffer(nullptr, &item, &length, 1, 0, 0), nullptr);
    EXPECT_EQ(length, 0u) << "no row view over bytes the file has lost";
    EXPECT_TRUE(file.BecameShorter());
}

// A file cut short under a window that is mapped: its lost pages read as zeros
// instead of raising SIGBUS, and the reader is told, also once the file is closed.
TEST_F(ZdxMapFileNewTest, AFileCutShortUnderAWindowIsToldInsteadOfFatal)
{
    zdxMapFileNew file;
    ASSERT_TRUE(Open(file));
    // Volatile makes the compiler load from the mapping at each access below, which is what has to
    // survive the cut.
    const volatile unsigned char* base = file.get_adjusted_ptr(0);
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(file.BecameShorter());
    Resize(m_path, 1000);
    // Byte 100000 lies on a page the file has lost entirely; byte 999 is the last one it still
    // has.
    EXPECT_EQ(base[100000], 0);
    EXPECT_EQ(base[999], PatternByte(999));
    EXPECT_TRUE(file.BecameShorter());
    ASSERT_TRUE(file.Close());
    EXPECT_TRUE(file.BecameShorter());
    // Opening again starts afresh: the mark that Close kept is cleared and the size is the new
    // one.
    ASSERT_TRUE(Open(file));
    EXPECT_FALSE(file.BecameShorter());
    EXPECT_EQ(file.GetSize(), 1000u);
}

TEST_F(ZdxMapFileNewTest, WritableWindowWritesThroughToTheFile)
{
    {
        zdxMapFileNew file;
        ASSERT_TRUE(Open(file, true));
        unsigned char* base = file.get_adjusted_ptr(200000);
        ASSERT_NE(base, nullptr);
        base[200000] = 'Q';
        ASSERT_TRUE(file.Close());
    }
    EXPECT_EQ(TempDir::ReadFile(m_path)[200000], 'Q');
}

TEST_F(ZdxMapFileNewTest, RowWindowsAreCopied)
{
    const std::string expected = Pattern(kFileSize);
    zdxMapFileNew file;
    ASSERT_TRUE(Open(file));
    std::uint64_t size = 0, item = 5000, length = 0;
    const unsigned char* rows = file.GetBuffer(&size, &item, &length, 1, 0, 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(size, kFileSize);
    EXPECT_EQ(item, 14464u);
    EXPECT_EQ(length, 65536u);
    EXPECT_EQ(std::string(rows, rows + length), expected.substr(65536, 65536));

    // Two blocks from an even block: the whole 128 KiB view is in the buffer.
    item = 106496;
    // Block 1 is odd, so the view steps back to offset 0 and the item stays 106496, now an offset
    // into 128 KiB.
    rows = file.GetBuffer(&size, &item, &length, 0, 1, 1);
    EXPECT_EQ(item, 106496u);
    EXPECT_EQ(length, 131072u);
    EXPECT_EQ(std::string(rows, rows + length), expected.substr(0, 131072));

    // The last window is short; the rest of the buffer reads as 0.
    item = kFileSize - 3;
    rows = file.GetBuffer(&size, &item, &length, 0, 0, 0);
    EXPECT_EQ(length, kFileSize - 393216);
    EXPECT_EQ(rows[length - 1], PatternByte(kFileSize - 1));
    // The call before filled 131072 bytes of the buffer, so this byte is 0 only if the old
    // contents beyond the short window are cleared.
    EXPECT_EQ(rows[length], 0);
}

TEST_F(ZdxMapFileNewTest, CloseAndInitAgain)
{
    zdxMapFileNew file;
    std::uint64_t size = 0;
    EXPECT_EQ(file.GetBuffer(&size, nullptr, nullptr, 0, 0, 0), nullptr);
    // UINT64_MAX means that no file is open; an open but empty file gives 0, as checked further
    // down.
    EXPECT_EQ(size, UINT64_MAX);
    ASSERT_TRUE(Open(file));
    // Init on an open reader answers true without looking at the new path, so Close has to come
    // first to change files.
    EXPECT_TRUE(file.Init(L"/no/such/file", false)) << "already open";
    EXPECT_EQ(file.GetFileName(), Wide(m_path));
    ASSERT_TRUE(file.Close());
    EXPECT_FALSE(file.is_mapped());
    EXPECT_EQ(file.GetSize(), 0u);

    const std::string empty = m_dir.File("empty");
    TempDir::WriteFile(empty, "");
    ASSERT_TRUE(file.Init(Wide(empty).wc_str(), false));
    std::uint64_t length = 9;
    // An empty file still yields a buffer, with size and length 0.
    EXPECT_NE(file.GetBuffer(&size, nullptr, &length, 0, 0, 0), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(length, 0u);
    std::uint8_t byte = 0;
    EXPECT_FALSE(file.ReadByte(byte, 0));
}

TEST_F(ZdxMapFileNewTest, FailedInitKeepsTheCutPath)
{
    zdxMapFileNew file;
    EXPECT_FALSE(file.Init(nullptr, false));
    // 900 characters in all, of which the reader keeps the first 782 as its name, even though Init
    // fails.
    const wxString longPath = "/" + wxString('a', 899);
    EXPECT_FALSE(file.Init(longPath.wc_str(), false));
    EXPECT_EQ(file.GetFileName(), longPath.Left(782));
    EXPECT_FALSE(file.is_mapped());
}

TEST_F(ZdxMapFileNewTest, SizesBeyondThirtyOneBits)
{
    const std::string path = m_dir.File("sparse");
    // 3221225477 bytes, too many for a signed 32-bit int. SizeAsInt keeps the low 31 bits,
    // 1073741829, so just the 64-bit getters give the true size.
    const std::uint64_t size = 3ULL * 1024 * 1024 * 1024 + 5;
    Resize(path, size);
    zdxMapFileNew file;
    ASSERT_TRUE(file.Init(Wide(path).wc_str(), false));
    EXPECT_EQ(file.GetSize(), size);
    EXPECT_EQ(file.SizeAsInt(), int(size & 0x7fffffff));
    EXPECT_EQ(file.SizeAsInt64(), std::int64_t(size));
    std::uint8_t byte = 1;
    ASSERT_TRUE(file.ReadByte(byte, size - 1));
    EXPECT_EQ(byte, 0);
}

TEST(ZdxMapFileNewText, ErrorTextsUseTheirOwnGap)
{
    const wxString gap = " \t\t\t\t\t\t  ";
    EXPECT_NE(zdxMapFileNew::GetErrorMessage(EACCES).Find(gap + "Or PROT_WRITE is set"),
              wxNOT_FOUND);
    EXPECT_EQ(zdxMapFileNew::GetErrorMessage(EINTR), "A signal interrupted the call.");
}

} // namespace
