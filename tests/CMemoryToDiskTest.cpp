// On-disk work arrays: cell order, the cell format, checked reads and writes, the
// index limit, and private work files that go with the array.
#include "CMemoryToDisk.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// Each test has its own TempDir, so Entries() counts only the work files that this test's arrays
// made.
class CMemoryToDiskTest : public ::testing::Test
{
protected:
    wxString Folder() const { return wxString::FromUTF8(dir.Path()); }
    int Entries() const
    {
        int count = 0;
        if (DIR* folder = ::opendir(dir.Path().c_str())) {
            // readdir also returns "." and "..", for which the expression adds 0; any other name
            // adds 1.
            while (const dirent* entry = ::readdir(folder))
                count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
            ::closedir(folder);
        }
        return count;
    }
    // Reads the file by its path and not through the array, so the expected strings pin the stored
    // format itself: four bytes a cell, low byte first.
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
    // Starts at 99 so that the 0 expected after the failed Get must have been stored by it.
    std::int32_t value = 99;
    EXPECT_EQ(array.Get(1, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(array.Put(&minus, 1));
    EXPECT_TRUE(array.Put(&seven, 1)); // overwriting is fine
    EXPECT_EQ(array.Get(1, &value), 1);
    EXPECT_EQ(value, 7);
    // Cell 1 held -2 until the second Put replaced it with 7. The length 8 has to be given, as a
    // string built from the literal alone would end at its first zero byte.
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
    ASSERT_TRUE(array.ResetToZero(70000)); // more than one chunk
    EXPECT_EQ(Bytes(array).size(), 70000u);
    std::int32_t value = 0;
    // The 70000 bytes would hold cell 10 at offset 40, but zeroing leaves Length() at 0, and INT
    // cells are checked against it.
    EXPECT_EQ(array.Get(10, &value), 0);
    EXPECT_EQ(array.Length(), 0u);
    CMemoryToDiskCHAR flags(Folder());
    // 400 bytes make 100 cells, so cell 50, at offset 200, lies inside the file.
    ASSERT_TRUE(flags.ResetToZero(400));
    signed char flag = 1;
    EXPECT_EQ(flags.Get(50, &flag), 1); // CHAR cells are read without a length test
    EXPECT_EQ(flag, 0);
}

TEST_F(CMemoryToDiskTest, FailedReadsAndWritesAreReported)
{
    CMemoryToDiskINT array(Folder());
    const std::int32_t one = 1;
    // Both cells are recorded first, so the later failure of Get(1) comes from the file and not
    // from the check of the index.
    ASSERT_TRUE(array.Put(&one, 0) && array.Put(&one, 1));
    // Someone shortened the file: the cell no longer reads, and never as 0 silently.
    ASSERT_EQ(::truncate(array.Path().utf8_str(), 4), 0);
    // The 4 bytes left are cell 0 alone; cell 1 would begin where the file now ends.
    std::int32_t value = 5;
    EXPECT_EQ(array.Get(1, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(array.LastError().empty());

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
    EXPECT_FALSE(array.Put(&one, CMemoryToDisk::kMaxCells));
    // An empty array refuses so high an index for its order too; the text shows that the limit was
    // the reason.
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
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(Entries(), 2);
        // Delete removes the file and clears the path while the object lives on, so Create can
        // give it a new file.
        array->Delete();
        EXPECT_TRUE(array->Path().empty());
        EXPECT_EQ(Entries(), 1);
        ASSERT_TRUE(array->Create());
        EXPECT_EQ(Entries(), 2);
    }
    // Both arrays were destroyed at the brace above, which must take their files along.
    EXPECT_EQ(Entries(), 0);
}

} // namespace
