// On-disk work arrays: cell order, the cell format, checked reads and writes, the
// index limit, private work files that go with the array, and the held blocks of
// cells, which change nothing the file ends up holding.
#include "diff/CMemoryToDisk.h"

#include "files/CMemoryToDiskFileLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <string>

namespace {

// Each test gets its own folder, into which its arrays put their work files. The helpers look at
// that folder and those files directly, so the tests can check what reached the disk without
// relying on the array's own Get.
class CMemoryToDiskTest : public ::testing::Test
{
protected:
    wxString Folder() const { return wxString::FromUTF8(dir.Path()); }
    // Counts what stands in the folder apart from the two directory links. A folder that cannot be
    // opened counts as 0.
    int Entries() const
    {
        int count = 0;
        if (DIR* folder = ::opendir(dir.Path().c_str())) {
            while (const dirent* entry = ::readdir(folder))
                count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
            ::closedir(folder);
        }
        return count;
    }
    // Reads the file as it stands on disk. Cells still held in memory are missing from it, so an
    // array with a cache has to be flushed before its bytes are compared.
    std::string Bytes(const CMemoryToDisk& array) const
    {
        return TempDir::ReadFile(std::string(array.Path().utf8_str()));
    }

    TempDir dir;
};

TEST_F(CMemoryToDiskTest, IntCellsAreAddedInOrderOnly)
{
    CMemoryToDiskINT array(Folder());
    const std::int32_t seven = 7, minus = -2;
    EXPECT_TRUE(array.Put(&seven, 0));
    EXPECT_FALSE(array.Put(&seven, 2)); // cell 1 not yet written
    EXPECT_FALSE(array.LastError().empty());
    // Preset to a value no cell holds, so the 0 below shows that a refused Get clears the output
    // as well as returning 0.
    std::int32_t value = 99;
    EXPECT_EQ(array.Get(1, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(array.Put(&minus, 1));
    EXPECT_TRUE(array.Put(&seven, 1)); // overwriting is fine
    EXPECT_EQ(array.Get(1, &value), 1);
    EXPECT_EQ(value, 7);
    // The length 8 is given because the bytes contain zeros, at which a plain literal would end.
    // Cell 1 shows 7, not -2, as the overwrite replaced it in place.
    EXPECT_EQ(Bytes(array), std::string("\x07\0\0\0\x07\0\0\0", 8));
    EXPECT_FALSE(array.Put(nullptr, 2));
    EXPECT_EQ(array.Get(0, nullptr), 0);
}

TEST_F(CMemoryToDiskTest, CharCellsAreSignExtended)
{
    CMemoryToDiskCHAR array(Folder());
    EXPECT_EQ(Bytes(array), std::string(4, '\0')); // cell 0 written when built
    const signed char minus = -1, five = 5;
    ASSERT_TRUE(array.Put(&minus, 1));
    ASSERT_TRUE(array.Put(&five, 2));
    // Each one-byte value takes a four-byte cell: -1 becomes four FF bytes and 5 becomes 05 00 00
    // 00. With cell 0 that makes 12 bytes.
    EXPECT_EQ(Bytes(array), std::string("\0\0\0\0\xFF\xFF\xFF\xFF\x05\0\0\0", 12));
    signed char value = 0;
    EXPECT_EQ(array.Get(1, &value), 1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(array.Get(0, &value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(array.Get(3, &value), 0); // past the end of the file
}

TEST_F(CMemoryToDiskTest, ZeroingKeepsTheRecordedLength)
{
    CMemoryToDiskINT array(Folder());
    // The argument counts bytes, not cells. Cell 10 would lie at bytes 40 to 43, inside the zeroed
    // file, yet Get refuses it because zeroing leaves the length at 0.
    ASSERT_TRUE(array.ResetToZero(70000)); // more than one chunk
    EXPECT_EQ(Bytes(array).size(), 70000u);
    std::int32_t value = 0;
    EXPECT_EQ(array.Get(10, &value), 0);
    EXPECT_EQ(array.Length(), 0u);
    CMemoryToDiskCHAR flags(Folder());
    // 400 bytes make 100 cells, so cell 50 at bytes 200 to 203 is there to be read.
    ASSERT_TRUE(flags.ResetToZero(400));
    signed char flag = 1;
    EXPECT_EQ(flags.Get(50, &flag), 1); // CHAR cells are read without a length test
    EXPECT_EQ(flag, 0);
}

TEST_F(CMemoryToDiskTest, FailedReadsAndWritesAreReported)
{
    CMemoryToDiskINT array(Folder());
    const std::int32_t one = 1;
    ASSERT_TRUE(array.Put(&one, 0) && array.Put(&one, 1));
    // Someone shortened the file: the cell no longer reads, and never as 0 silently.
    ASSERT_EQ(::truncate(array.Path().utf8_str(), 4), 0);
    std::int32_t value = 5;
    EXPECT_EQ(array.Get(1, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(array.LastError().empty());

    // The named folder is never created, so no work file can be made; the array still exists, and
    // its calls report failure.
    CMemoryToDiskINT nowhere(wxString::FromUTF8(dir.File("missing")));
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_FALSE(nowhere.Put(&one, 0));
    EXPECT_FALSE(nowhere.ResetToZero(8));
    EXPECT_EQ(nowhere.Get(0, &value), 0);
}

TEST_F(CMemoryToDiskTest, IndexesBeyondTheOffsetLimitAreRefused)
{
    CMemoryToDiskINT array(Folder());
    const std::int32_t one = 1;
    // An empty array would refuse this index anyway for being out of order. The message checked
    // next shows that the limit is the reason given.
    EXPECT_FALSE(array.Put(&one, CMemoryToDisk::kMaxCells));
    EXPECT_EQ(array.LastError(), "The files have too many lines to be compared on disk.");
    std::int32_t value = 0;
    EXPECT_EQ(array.Get(CMemoryToDisk::kMaxCells + 1, &value), 0);
    CMemoryToDiskCHAR flags(Folder());
    signed char flag = 0;
    EXPECT_EQ(flags.Get(CMemoryToDisk::kMaxCells, &flag), 0);
}

TEST_F(CMemoryToDiskTest, WorkFilesArePrivateAndGoWithTheArray)
{
    {
        auto array = std::make_unique<CMemoryToDiskINT>(Folder());
        CMemoryToDiskCHAR flags(Folder());
        struct stat status;
        ASSERT_EQ(::stat(array->Path().utf8_str(), &status), 0);
        // The mask keeps only the permission bits: read and write for the owner, nothing for group
        // or others.
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(Entries(), 2);
        array->Delete();
        EXPECT_TRUE(array->Path().empty());
        EXPECT_EQ(Entries(), 1);
        // A deleted array can be used again, since Create gives the same object a new work file.
        ASSERT_TRUE(array->Create());
        EXPECT_EQ(Entries(), 2);
    }
    EXPECT_EQ(Entries(), 0);
}

// One cache setting: blocks of blockCells cells each, with up to blocks of them held at once.
struct CacheShape
{
    const char* name;
    std::size_t blockCells;
    std::size_t blocks;
};

class CMemoryToDiskCache : public CMemoryToDiskTest,
                           public ::testing::WithParamInterface<CacheShape>
{
};

// The same cells, written in order with overwrites and read at random, give the
// same file as the uncached array once flushed.
TEST_P(CMemoryToDiskCache, HoldsCellsWithoutChangingTheFile)
{
    CMemoryToDiskINT plain(Folder());
    CMemoryToDiskINT cached(Folder());
    CMemoryToDiskCHAR flags(Folder());
    ASSERT_TRUE(cached.SetCache(GetParam().blockCells, GetParam().blocks));
    ASSERT_TRUE(flags.SetCache(GetParam().blockCells, GetParam().blocks));
    std::mt19937 random(7);
    for (std::int32_t i = 0; i < 3000; ++i) {
        const std::int32_t value = i * 7 - 1000;
        const signed char flag = static_cast<signed char>(i % 3 - 1);
        ASSERT_TRUE(plain.Put(&value, i) && cached.Put(&value, i));
        // Shifted by one because building the array already wrote cell 0; flag i therefore stands
        // in cell i + 1.
        ASSERT_TRUE(flags.Put(&flag, i + 1));
        if (i % 5 == 0) {
            // Lies between 0 and i, so the overwrite hits a cell already written. With the small
            // shapes it is often far behind the cells now held.
            const std::uint64_t back = random() % (i + 1);
            const std::int32_t again = -static_cast<std::int32_t>(back);
            ASSERT_TRUE(plain.Put(&again, back) && cached.Put(&again, back));
        }
    }
    for (int k = 0; k < 2000; ++k) {
        const std::uint64_t i = random() % 3000;
        std::int32_t expected = 0, value = 1;
        ASSERT_EQ(plain.Get(i, &expected), 1);
        ASSERT_EQ(cached.Get(i, &value), 1) << i;
        ASSERT_EQ(value, expected) << i;
        signed char flag = 9;
        ASSERT_EQ(flags.Get(i + 1, &flag), 1);
        ASSERT_EQ(flag, static_cast<signed char>(i % 3 - 1));
    }
    signed char past = 0;
    EXPECT_EQ(flags.Get(3001, &past), 0); // never written
    std::int32_t none = 0;
    EXPECT_EQ(cached.Get(3000, &none), 0);
    // Must come before the comparison, as the newest cells may exist only in memory until now.
    ASSERT_TRUE(cached.Flush() && flags.Flush());
    EXPECT_EQ(Bytes(cached), Bytes(plain));
    const std::string flagBytes = Bytes(flags);
    ASSERT_EQ(flagBytes.size(), 4u * 3001);
    // Skips cell 0 and takes cells 1 and 2, which hold the flags for i = 0 and i = 1: -1 and 0.
    EXPECT_EQ(flagBytes.substr(4, 8), std::string("\xFF\xFF\xFF\xFF\0\0\0\0", 8));
}

// The shapes hold 1, 14 and 65536 cells. The first two keep pushing blocks out, and 7 does not
// divide 3000, so the last block stays partly filled. The third holds all cells in one block until
// the flush.
INSTANTIATE_TEST_SUITE_P(Shapes, CMemoryToDiskCache,
                         ::testing::Values(CacheShape{"OneCell", 1, 1},
                                           CacheShape{"SmallBlocks", 7, 2},
                                           CacheShape{"Default", 16384, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CMemoryToDiskTest, HeldCellsThatCannotBeWrittenBackFailTheAccess)
{
    CMemoryToDiskINT array(Folder());
    // Holds 512 cells, far fewer than the 4096 the loop may add, so blocks have to be written back
    // while it runs.
    ASSERT_TRUE(array.SetCache(256, 2));
    FileSizeLimit limit(4096);
    bool failed = false;
    for (std::int32_t i = 0; i < 4096 && !failed; ++i)
        failed = !array.Put(&i, i);
    // Blocks pushed out are written back; the first one that would pass the limit
    // fails the Put that pushed it out.
    EXPECT_TRUE(failed);
    EXPECT_EQ(array.LastError(), "The work file of the comparison could not be written.");
    CMemoryToDiskINT flushed(Folder());
    // One block of 4096 cells takes all 2000, so each Put succeeds in memory and the failure first
    // shows in Flush.
    ASSERT_TRUE(flushed.SetCache(4096, 1));
    for (std::int32_t i = 0; i < 2000; ++i)
        ASSERT_TRUE(flushed.Put(&i, i));
    EXPECT_FALSE(flushed.Flush());
}

TEST_F(CMemoryToDiskTest, ZeroingStandsOverHeldCells)
{
    CMemoryToDiskINT array(Folder());
    // Room for 8 cells, so all six written below are still held when the file is zeroed.
    ASSERT_TRUE(array.SetCache(4, 2));
    const std::int32_t five = 5;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(array.Put(&five, i));
    // 16 bytes cover cells 0 to 3. Cell 2 must read 0 although it was held as 5, while cell 5, at
    // bytes 20 to 23, keeps its value.
    ASSERT_TRUE(array.ResetToZero(16));
    std::int32_t value = 1;
    EXPECT_EQ(array.Get(2, &value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(array.Get(5, &value), 1);
    EXPECT_EQ(value, 5);
}

} // namespace
