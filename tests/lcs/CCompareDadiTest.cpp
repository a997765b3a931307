/*
 * Runs the two in-memory comparers through the same cases, then lets CCompareDadi3 read files by
 * path. Results are checked as a list of records and a count of equal bytes; in the failure tests
 * the answer is 0 and the list reads "none", which must stay distinct from "$", the list of two
 * identical inputs. The file tests take cmp as an independent judge and go past 32-bit positions.
 */
#include "lcs/CCompareDadi.h"
#include "lcs/CCompareDadi3.h"
#include "lcs/LcsTestSupport.h"
#include "lcs/zdxLcsHostFake.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

template <class Comparer> class InMemoryBytes : public ::testing::Test
{
protected:
    // An empty text goes in as a null buffer with length 0, which is valid input. A null buffer
    // with a length above 0 is a different case and has its own test.
    int Compare(const std::string& first, const std::string& second, bool byteMode = false)
    {
        comparer = std::make_unique<Comparer>(&host);
        comparer->SetResult(&result);
        return comparer->Compare(first.empty() ? nullptr : Bytes(first),
                                 static_cast<std::int32_t>(first.size()),
                                 second.empty() ? nullptr : Bytes(second),
                                 static_cast<std::int32_t>(second.size()), byteMode);
    }

    // The host is declared first because the result and the comparer take its address; members are
    // destroyed in reverse order, so it outlives both.
    FakeLcsHost host{6};
    zdxResult result{&host};
    std::unique_ptr<Comparer> comparer;
};

using InMemoryComparers = ::testing::Types<CCompareDadi, CCompareDadi3>;
// Each TYPED_TEST below runs once per comparer. The fixture is a dependent base there, so its
// members have to be reached through this->.
TYPED_TEST_SUITE(InMemoryBytes, InMemoryComparers);

// Positions in records count from 1 and include both ends; 0..0 stands for a side that has none.
// The equal field is the number of matched bytes.
struct ByteCase
{
    const char* first;
    const char* second;
    const char* records;
    std::int64_t equal;
};

TYPED_TEST(InMemoryBytes, SmartModeCases)
{
    // In the third case the four b's match positions 1, 2, 7 and 13 of the second text. The
    // leading a is therefore deleted, and the runs of a at 3..6 and 8..12 are added.
    const ByteCase cases[] = {
        {"abc", "abxc", "a 0..0/3..3 $", 3},
        {"0123456789", "0123456789", "$", 10},
        // The gap before the subsequence faces none on the second side.
        {"abbbb", "bbaaaabaaaaab", "d 1..1/0..0, a 0..0/3..6, a 0..0/8..12 $", 4},
        {"", "abc", "a 0..0/1..3 $", 0},
    };
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        ASSERT_EQ(this->Compare(c.first, c.second), 1);
        EXPECT_EQ(DescribeRecords(this->result), c.records);
        EXPECT_EQ(this->comparer->GetEqualBytesCount(), c.equal);
    }
    EXPECT_EQ(this->host.progress.message, "Memory releasing");
}

TYPED_TEST(InMemoryBytes, NothingToCompare)
{
    // Two empty buffers answer 0 without a list, whereas two empty files, tested further down,
    // answer 1 with an empty list.
    EXPECT_EQ(this->Compare("", ""), 0);
    EXPECT_EQ(DescribeRecords(this->result), "none");
}

// An input whose bytes could not be had is a failed comparison, not an empty one.
TYPED_TEST(InMemoryBytes, MissingBufferFails)
{
    // The fixture's Compare cannot pass a null buffer with length 5, so the comparer is built
    // here.
    auto comparer = std::make_unique<TypeParam>(&this->host);
    comparer->SetResult(&this->result);
    EXPECT_EQ(comparer->Compare(nullptr, 5, Bytes("abc"), 3, false), 0);
    EXPECT_EQ(DescribeRecords(this->result), "none");
}

// Answering 1 here would leave the list reading as identical files.
TYPED_TEST(InMemoryBytes, OutOfMemoryFails)
{
    this->host.refuseMemoryFrom = 1;
    EXPECT_EQ(this->Compare("abcdef", "abXdef"), 0);
    EXPECT_EQ(DescribeRecords(this->result), "none");
    ASSERT_EQ(this->host.messages.size(), 1u);
    EXPECT_EQ(this->host.messages[0], "Out of virtual memory!\n This comparison will be aborted.");
    EXPECT_EQ(this->host.waits, 1);
}

TYPED_TEST(InMemoryBytes, StopDuringTheSweepFails)
{
    this->host.stepsBeforeStop = 1;
    EXPECT_EQ(this->Compare("abcdefgh", "abXdeYgh"), 0);
    EXPECT_EQ(DescribeRecords(this->result), "none");
    // The step limit is put back to -1 first, so that the second run is ended by the stop request
    // alone.
    this->host.stepsBeforeStop = -1;
    this->host.stopRequested = true;
    EXPECT_EQ(this->Compare("abcdefgh", "abXdeYgh"), 0);
    EXPECT_EQ(DescribeRecords(this->result), "none");
}

TYPED_TEST(InMemoryBytes, RefusedRecordFails)
{
    // The texts differ at positions 2 and 6, which needs two records. With one allowed, the whole
    // comparison fails rather than leaving a list that shows only the first difference.
    ScopedRecordLimit limit(1);
    EXPECT_EQ(this->Compare("abcdefgh", "aXcdeYgh"), 0);
    EXPECT_EQ(DescribeRecords(this->result), "none");
}

TEST(CCompareDadi, ByteModeInMemory)
{
    FakeLcsHost host(5);
    zdxResult result(&host);
    CCompareDadi comparer(&host);
    comparer.SetResult(&result);
    // Byte mode matches position by position: a and b are equal, 3 and 4 differ, and the extra
    // fifth byte joins that run, giving 3..4 against 3..5. The second call reuses the comparer
    // with the sides swapped, so nothing of the first may remain in the list.
    ASSERT_EQ(comparer.Compare(Bytes("abcX"), 4, Bytes("abYZW"), 5, true), 1);
    EXPECT_EQ(DescribeRecords(result), "c 3..4/3..5 $");
    EXPECT_EQ(comparer.GetEqualBytesCount(), 2);
    ASSERT_EQ(comparer.Compare(Bytes("abYZW"), 5, Bytes("abcX"), 4, true), 1);
    EXPECT_EQ(DescribeRecords(result), "c 3..5/3..4 $");
}

TEST(CCompareDadi, OwnsItsListUntilGivenOne)
{
    FakeLcsHost host(6);
    CCompareDadi comparer(&host);
    // SetResult is not called here: the comparer has a list from construction and writes to it.
    ASSERT_NE(comparer.GetResult(), nullptr);
    ASSERT_EQ(comparer.Compare(Bytes("ab"), 2, Bytes("ac"), 2, false), 1);
    EXPECT_EQ(DescribeRecords(*comparer.GetResult()), "c 2..2/2..2 $");
}

class FileBytes : public ::testing::Test
{
protected:
    int Compare(const std::string& first, const std::string& second)
    {
        const std::string pathA = dir.File("first"), pathB = dir.File("second");
        TempDir::WriteFile(pathA, first);
        TempDir::WriteFile(pathB, second);
        return CompareFiles(pathA, first.size(), pathB, second.size());
    }
    // Kept apart from Compare so that a test can name a file that does not exist, or one too large
    // to build as a string.
    int CompareFiles(const std::string& pathA, std::size_t sizeA, const std::string& pathB,
                     std::size_t sizeB)
    {
        comparer = std::make_unique<CCompareDadi3>(&host);
        comparer->SetResult(&result);
        // The buffers below are null although the sizes are not, so the bytes can only come from
        // these paths; they must be set before Compare.
        comparer->SetPaths(wxString::FromUTF8(pathA), wxString::FromUTF8(pathB));
        return comparer->Compare(nullptr, static_cast<std::int64_t>(sizeA), nullptr,
                                 static_cast<std::int64_t>(sizeB), true);
    }

    TempDir dir;
    FakeLcsHost host{5};
    zdxResult result{nullptr}; // its own clean-up reports no progress
    std::unique_ptr<CCompareDadi3> comparer;
};

TEST_F(FileBytes, ComparesTheFilesPositionByPosition)
{
    const ByteCase cases[] = {
        {"abcX", "abYZW", "c 3..4/3..5 $", 2},        {"abYZW", "abcX", "c 3..5/3..4 $", 2},
        {"ab", "abcd", "a 0..0/3..4 $", 2},           {"abcd", "ab", "d 3..4/0..0 $", 2},
        {"abcdefgh", "abcdefgX", "c 8..8/8..8 $", 7}, {"same", "same", "$", 4},
    };
    // When one file is merely a longer copy of the other, the tail is a pure add or delete; when
    // the difference runs up to the shorter end, the tail is part of the change.
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        ASSERT_EQ(Compare(c.first, c.second), 1);
        EXPECT_EQ(DescribeRecords(result), c.records);
        EXPECT_EQ(comparer->GetEqualBytesCount(), c.equal);
    }
    EXPECT_NE(host.progress.message, "Sequence computing");
}

// Comparing an unreadable file as all equal would report identical files.
TEST_F(FileBytes, UnreadableFileFails)
{
    TempDir::WriteFile(dir.File("first"), "abcd");
    // Each side is tried as the missing one, with equal sizes, so the failure cannot come from a
    // difference in length.
    EXPECT_EQ(CompareFiles(dir.File("first"), 4, dir.File("missing"), 4), 0);
    EXPECT_EQ(CompareFiles(dir.File("missing"), 4, dir.File("first"), 4), 0);
    EXPECT_EQ(DescribeRecords(result), "none");
}

TEST_F(FileBytes, WindowedFilesReportProgressAndStop)
{
    // Progress and the stop are checked once per 1 MiB block.
    constexpr std::size_t kMiB = 1 << 20;
    // Three full blocks and a tail of four bytes give the four progress values expected below, the
    // last of them being the full size.
    std::string first(3 * kMiB + 4, 'a');
    std::string second = first;
    second[2] = 'X';
    host.windowedBinary = true;
    ASSERT_EQ(Compare(first, second), 1);
    EXPECT_EQ(host.progress.message, "Sequence computing");
    EXPECT_EQ(host.progress.total, first.size());
    EXPECT_EQ(host.progress.increments,
              (std::vector<std::uint64_t>{kMiB, 2 * kMiB, 3 * kMiB, 3 * kMiB + 4}));
    EXPECT_EQ(host.progress.completions.back(), 2u);
    host.stepsBeforeStop = 2;
    EXPECT_EQ(Compare(first, second), 0);
    EXPECT_EQ(host.progress.abortions, std::vector<unsigned>{5});
    // The list of the finished run above is gone after the stop; CCompareDadiNew, by contrast,
    // keeps the earlier list when stopped.
    EXPECT_EQ(DescribeRecords(result), "none");
}

TEST_F(FileBytes, StopRequestEndsTheComparisonWithoutResult)
{
    host.stopRequested = true;
    EXPECT_EQ(Compare("abcd", "abXd"), 0);
    EXPECT_EQ(DescribeRecords(result), "none");
}

// The differing positions of the common length, as cmp -l lists them.
std::int64_t CmpDifferingBytes(const std::string& pathA, const std::string& pathB)
{
    // cmp -l prints a line for each differing byte, so the lines are counted. The exit status is
    // not looked at, as cmp also ends with 1 when the files merely differ.
    const zdPlatform::ProcessOutput out =
        zdPlatform::RunProcess({"/usr/bin/cmp", "-l", pathA, pathB});
    std::int64_t count = 0;
    for (const std::string& line : out.out)
        count += !line.empty();
    return count;
}

// Only changes are counted, because cmp compares just the common length and a longer file's tail
// is an add or delete. Both ends are included, so 3..4 counts as 2.
std::int64_t MarkedOnSideOne(const zdxResult& result)
{
    std::int64_t count = 0;
    for (const LcsRecordView& r : CollectRecords(result))
        if (r.kind == 'c')
            count += r.last1 - r.first1 + 1;
    return count;
}

// Differences at block seams, inside blocks and in long runs, against cmp.
TEST_F(FileBytes, BlockComparisonAgreesWithCmp)
{
    constexpr std::size_t kMiB = 1 << 20;
    struct Case
    {
        const char* name;
        std::size_t size;
        std::vector<std::size_t> changed; // byte offsets from 0
        std::size_t longer;               // bytes the second file has in addition
    };
    // The seam case changes the last two bytes of the first block and the first two of the next, a
    // single run that two blocks share.
    const Case cases[] = {
        {"first byte", 2 * kMiB + 7, {0}, 0},
        {"middle byte", 2 * kMiB + 7, {kMiB + 3}, 0},
        {"last byte", 2 * kMiB + 7, {2 * kMiB + 6}, 0},
        {"across a block seam", 2 * kMiB, {kMiB - 2, kMiB - 1, kMiB, kMiB + 1}, 0},
        {"scattered with a longer second file", 3 * kMiB, {5, 9, 10, 2 * kMiB + 1}, 100},
        {"identical", kMiB + 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string first(c.size, '\0');
        for (std::size_t i = 0; i < first.size(); ++i)
            first[i] = static_cast<char>((i * 131) >> 3);
        std::string second = first + std::string(c.longer, 'z');
        // Inverting a byte always changes it, so each listed offset is exactly one difference.
        for (std::size_t at : c.changed)
            second[at] = static_cast<char>(~second[at]);
        ASSERT_EQ(Compare(first, second), 1);
        EXPECT_EQ(MarkedOnSideOne(result),
                  CmpDifferingBytes(dir.File("first"), dir.File("second")));
        // The extra tail is not counted as equal: the scattered case expects 3145728 - 4 =
        // 3145724, whatever the 100 added bytes.
        EXPECT_EQ(comparer->GetEqualBytesCount(),
                  static_cast<std::int64_t>(c.size - c.changed.size()));
        if (c.changed.empty() && !c.longer) {
            EXPECT_EQ(DescribeRecords(result), "$");
        }
    }
}

TEST_F(FileBytes, EmptyFiles)
{
    ASSERT_EQ(Compare("", ""), 1);
    EXPECT_EQ(DescribeRecords(result), "$");
    ASSERT_EQ(Compare("", "ab"), 1);
    EXPECT_EQ(DescribeRecords(result), "a 0..0/1..2 $");
}

// Positions beyond 32 bits: two sparse files of 4 GiB + 1 byte differing in the last byte.
TEST_F(FileBytes, FilesBeyondFourGiB)
{
    // The cast comes before the shift because shifting a 32-bit int by 32 is undefined.
    constexpr std::int64_t kSize = (std::int64_t{1} << 32) + 1;
    const std::string pathA = dir.File("big1"), pathB = dir.File("big2");
    for (const std::string& path : {pathA, pathB}) {
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        // Extending the new file by truncation fills it with zeros without writing 4 GiB; only the
        // last byte of the second file is then written.
        ASSERT_EQ(::ftruncate(fd, kSize), 0);
        if (path == pathB) {
            ASSERT_EQ(::pwrite(fd, "x", 1, kSize - 1), 1);
        }
        ::close(fd);
    }
    ASSERT_EQ(CompareFiles(pathA, kSize, pathB, kSize), 1);
    // Offset 4294967296 is position 4294967297 counted from 1; cut to 32 bits it would read 1.
    EXPECT_EQ(DescribeRecords(result), "c 4294967297..4294967297/4294967297..4294967297 $");
    EXPECT_EQ(comparer->GetEqualBytesCount(), kSize - 1);
}

} // namespace
