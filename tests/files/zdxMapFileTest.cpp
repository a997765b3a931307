/*
 * Checks a file that is mapped as a whole on behalf of a compare owner, whose mode decides how
 * large the file may be. Map answers 1 for success, 0 for failure and 88 for a file over the
 * limit; GetBuffer then hands out the bytes with the size the file has at that moment, and Unmap
 * or ResetMapData gives everything back. Several tests count open descriptors before and after to
 * prove that the file was closed. The rest cover empty files, FIFOs, files cut short while mapped,
 * writing, and the error texts.
 */
#include "files/zdxMapFile.h"

#include "files/MappedFileFixtures.h"
#include "services/zdxCompareOwnerFake.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <sys/stat.h>

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

struct LimitCase
{
    const char* name;
    std::uint64_t size;
    int mode;
    bool folderPairText;
    int answer;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LimitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ZdxMapFileLimits : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(ZdxMapFileLimits, TooLargeFilesAnswer88AndAreClosed)
{
    const LimitCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.File("sparse");
    Resize(path, c.size);
    FakeCompareOwner owner(c.mode);
    owner.folderPairText = c.folderPairText;
    // Taken before the file object exists, so a descriptor left open by a refused Map shows as a
    // higher count.
    const int before = OpenDescriptors();
    zdxMapFile file(&owner, Wide(path).wc_str());
    EXPECT_EQ(file.Map(false), c.answer);
    EXPECT_EQ(file.is_mapped(), c.answer == 1);
    if (c.answer != 1) {
        EXPECT_EQ(OpenDescriptors(), before);
    }
    std::uint64_t size = 0, length = 0;
    const unsigned char* bytes = file.GetBuffer(&size, nullptr, &length);
    if (c.answer == 1) {
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(bytes[c.size - 1], 0);
    } else {
        EXPECT_EQ(bytes, nullptr);
        EXPECT_EQ(size, UINT64_MAX);
    }
}

// Modes 3 and 4, and mode 1 with folderPairText, accept 100 MiB or refuse 150; mode 5 still
// accepts 200 MiB and refuses 250. Mode 6, and mode 1 without that flag, take the sizes the others
// refuse. The last row is a size with all 32 bits set: it answers 0 and not 88, even in mode 6, so
// it counts as a failure and not as a limit.
INSTANTIATE_TEST_SUITE_P(
    Table, ZdxMapFileLimits,
    ::testing::Values(LimitCase{"text_at_limit", 100 * kMiB, 3, false, 1},
                      LimitCase{"text_above_limit", 150 * kMiB, 3, false, 88},
                      LimitCase{"three_way_text_above_limit", 150 * kMiB, 4, false, 88},
                      LimitCase{"folder_pair_text_above_limit", 150 * kMiB, 1, true, 88},
                      LimitCase{"fast_binary_below_limit", 150 * kMiB, 5, false, 1},
                      LimitCase{"fast_binary_at_limit", 200 * kMiB, 5, false, 1},
                      LimitCase{"fast_binary_above_limit", 250 * kMiB, 5, false, 88},
                      LimitCase{"smart_binary_has_no_limit", 250 * kMiB, 6, false, 1},
                      LimitCase{"folder_mode_has_no_limit", 150 * kMiB, 1, false, 1},
                      LimitCase{"all_bits_size_refused", 4294967295ULL, 6, false, 0}));

TEST(ZdxMapFile, MapsTheWholeFile)
{
    TempDir dir;
    const std::string path = dir.File("data");
    const std::string contents = Pattern(10000);
    TempDir::WriteFile(path, contents);
    FakeCompareOwner owner(3);
    zdxMapFile file(&owner, Wide(path).wc_str());
    ASSERT_EQ(file.Map(false), 1);
    // A second Map leaves the mapping as it is and answers 1 again.
    EXPECT_EQ(file.Map(false), 1) << "already mapped";
    EXPECT_FALSE(file.IsWritable());
    std::uint64_t size = 0, length = 0;
    const unsigned char* bytes = file.GetBuffer(&size, nullptr, &length);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, contents.size());
    EXPECT_EQ(length, contents.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), contents);
    EXPECT_EQ(file.GetFilesize(), contents.size());
}

TEST(ZdxMapFile, FailuresAnswerZero)
{
    TempDir dir;
    FakeCompareOwner owner(3);
    zdxMapFile missing(&owner, Wide(dir.File("missing")).wc_str());
    EXPECT_EQ(missing.Map(false), 0);
    std::uint64_t size = 0;
    EXPECT_EQ(missing.GetBuffer(&size, nullptr), nullptr);
    // A null buffer has two meanings, told apart by the size: UINT64_MAX when nothing was mapped,
    // 0 when the file is empty.
    EXPECT_EQ(size, UINT64_MAX);

    TempDir::WriteFile(dir.File("data"), "abc");
    // The file itself is readable here, so the 0 comes from the missing owner alone.
    zdxMapFile ownerless(nullptr, Wide(dir.File("data")).wc_str());
    EXPECT_EQ(ownerless.Map(false), 0);
    zdxMapFile folder(&owner, Wide(dir.Path()).wc_str());
    EXPECT_EQ(folder.Map(false), 0);
}

// A FIFO would block the open until a writer came: it is refused at once.
TEST(ZdxMapFile, FifoIsRefusedWithoutBlocking)
{
    TempDir dir;
    const std::string path = dir.File("fifo");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    FakeCompareOwner owner(3);
    // Runs on its own thread so that a blocked open shows as a timeout. The launch policy matters:
    // a deferred task would not start, and wait_for would not report it ready.
    auto answer = std::async(std::launch::async, [&] {
        zdxMapFile file(&owner, Wide(path).wc_str());
        return file.Map(false);
    });
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(answer.get(), 0);
}

// An empty file is opened but nothing is mapped; Unmap must still close it.
TEST(ZdxMapFile, EmptyFileMapsNothingAndUnmapClosesIt)
{
    TempDir dir;
    const std::string path = dir.File("empty");
    TempDir::WriteFile(path, "");
    FakeCompareOwner owner(3);
    const int before = OpenDescriptors();
    zdxMapFile file(&owner, Wide(path).wc_str());
    EXPECT_EQ(file.Map(false), 1);
    EXPECT_FALSE(file.is_mapped());
    std::uint64_t size = 7;
    EXPECT_EQ(file.GetBuffer(&size, nullptr), nullptr);
    EXPECT_EQ(size, 0u);
    // The descriptor stays open although is_mapped is false, so Unmap must not use is_mapped to
    // decide whether there is something to close.
    EXPECT_EQ(OpenDescriptors(), before + 1);
    file.Unmap();
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(ZdxMapFile, ResetMapDataClosesTheOldFileAndTakesTheNewPath)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("empty"), "");
    TempDir::WriteFile(dir.File("full"), "xyz");
    FakeCompareOwner owner(3);
    const int before = OpenDescriptors();
    zdxMapFile file(&owner, Wide(dir.File("empty")).wc_str());
    ASSERT_EQ(file.Map(false), 1);
    // Only closes the old file and stores the path: the new file is not opened until Map is called
    // again, as the descriptor count shows.
    file.ResetMapData(Wide(dir.File("full")).wc_str());
    EXPECT_EQ(OpenDescriptors(), before);
    ASSERT_EQ(file.Map(false), 1);
    std::uint64_t size = 0;
    const unsigned char* bytes = file.GetBuffer(&size, nullptr);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), "xyz");
}

// A writable mapping of an ordinary (readable) file accepts writes, and they
// reach the file.
TEST(ZdxMapFile, WritableMappingWritesThroughToTheFile)
{
    TempDir dir;
    const std::string path = dir.File("data");
    TempDir::WriteFile(path, "hello world");
    ::chmod(path.c_str(), 0644);
    FakeCompareOwner owner(3);
    {
        zdxMapFile file(&owner, Wide(path).wc_str());
        ASSERT_EQ(file.Map(true), 1);
        ASSERT_TRUE(file.IsWritable());
        std::uint64_t size = 0;
        unsigned char* bytes = file.GetBuffer(&size, nullptr);
        ASSERT_NE(bytes, nullptr);
        bytes[0] = 'J';
        // The mapping is given up before the file is read back below, through ordinary file
        // reading and not through the mapped bytes.
        file.Unmap();
    }
    EXPECT_EQ(TempDir::ReadFile(path), "Jello world");
}

// A file that shrinks after it was mapped is reported with its new size, so
// that no reader touches the pages it lost (which would raise SIGBUS).
TEST(ZdxMapFile, ShrunkFileReportsOnlyWhatStillExists)
{
    TempDir dir;
    const std::string path = dir.File("data");
    // 12298 bytes, four pages of 4096. Cutting the file to 100 bytes leaves just the first page
    // backed by the file.
    TempDir::WriteFile(path, Pattern(3 * 4096 + 10));
    FakeCompareOwner owner(3);
    zdxMapFile file(&owner, Wide(path).wc_str());
    ASSERT_EQ(file.Map(false), 1);
    Resize(path, 100);
    std::uint64_t size = 0, length = 0;
    // The size is looked up again on this call: it answers 100 and not the 12298 bytes that were
    // mapped.
    const unsigned char* bytes = file.GetBuffer(&size, nullptr, &length);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 100u);
    EXPECT_EQ(length, 100u);
    EXPECT_EQ(bytes[size - 1], PatternByte(99));
    EXPECT_TRUE(file.BecameShorter()) << "what was read is not the file as it was mapped";
}

// A file cut short while its bytes are read: the pages it lost read as zeros instead of
// raising SIGBUS, and the reader is told, also once the file is unmapped; a new mapping
// of the shorter file is whole again.
TEST(ZdxMapFile, AFileCutShortWhileItIsReadIsToldInsteadOfFatal)
{
    TempDir dir;
    const std::string path = dir.File("data");
    // 20490 bytes, six pages of 4096. After the cut to 4103 bytes two pages remain: byte 16384
    // lies on a lost page and reads as 0, while byte 4102 is the last one left and keeps its
    // value.
    TempDir::WriteFile(path, Pattern(5 * 4096 + 10));
    FakeCompareOwner owner(3);
    zdxMapFile file(&owner, Wide(path).wc_str());
    ASSERT_EQ(file.Map(false), 1);
    std::uint64_t size = 0, length = 0;
    // Volatile keeps the compiler from dropping or reusing the loads below, which must really
    // touch the mapping after the cut.
    const volatile unsigned char* bytes = file.GetBuffer(&size, nullptr, &length);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(length, 5 * 4096u + 10);
    // The size handed out above was still right at this point, so the later report comes from the
    // cut and not from mapping the file.
    EXPECT_FALSE(file.BecameShorter());
    Resize(path, 4096 + 7);
    EXPECT_EQ(bytes[4 * 4096], 0);
    EXPECT_EQ(bytes[4096 + 6], PatternByte(4096 + 6));
    EXPECT_TRUE(file.BecameShorter());
    file.Unmap();
    EXPECT_TRUE(file.BecameShorter());
    // A successful Map clears the report that Unmap left standing, so the reader must ask before
    // it maps again.
    ASSERT_EQ(file.Map(false), 1);
    EXPECT_FALSE(file.BecameShorter());
    EXPECT_EQ(file.GetFilesize(), 4096u + 7);
}

TEST(ZdxMapFile, ErrorTextsFollowTheSystemNumbers)
{
    EXPECT_EQ(zdxMapFile::GetErrorMessage(ENOENT),
              "pathname points to an empty string or to the name of a file that does not exist.");
    // These texts are joined with 42 blanks, unlike the tabs in zdxMapFileNew's texts, so the two
    // sets are not interchangeable.
    const wxString gap(' ', 42);
    EXPECT_EQ(zdxMapFile::GetErrorMessage(EOVERFLOW),
              "The file size, in bytes or the number of blocks allocated to the file," + gap +
                  "or the file serial number cannot be represented correctly in the structure "
                  "pointed to by buf.");
    EXPECT_TRUE(zdxMapFile::GetErrorMessage(EACCES).StartsWith("A file descriptor refers"));
    EXPECT_NE(zdxMapFile::GetErrorMessage(EACCES).Find(gap + "Or MAP_SHARED  was"), wxNOT_FOUND);
    // A number without a text of its own gives an empty string, not a general message.
    EXPECT_EQ(zdxMapFile::GetErrorMessage(EXDEV), "");
}

TEST(ZdxMapFile, FileAttributesOfAPath)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("data"), "12345");
    struct stat status;
    ASSERT_TRUE(zdxMapFile::GetFileAttributesW_ZDX(Wide(dir.File("data")), status));
    EXPECT_EQ(status.st_size, 5);
    EXPECT_FALSE(zdxMapFile::GetFileAttributesW_ZDX(Wide(dir.File("none")), status));
}

} // namespace
