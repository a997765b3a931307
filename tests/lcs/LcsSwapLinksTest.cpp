/*
 * Checks the link store that spills to a swap file, mostly by reading the file from outside while
 * the store is open. A record is four 32-bit little-endian numbers: a position in each input, a
 * rank, and the number of the next record of that rank, or 0 at the end of the chain. Records are
 * numbered from 1 and gathered into blocks of 8192 before they reach the file, so size checks
 * depend on the count appended. The last tests run the whole driver and capture each file before
 * closing removes it.
 */
#include "lcs/LcsSwapLinks.h"
#include "Config/NativePath.h"
#include "lcs/DadiLcs.h"
#include "lcs/LcsTestSupport.h"
#include "lcs/zdxLcsHostFake.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Sees only what has been written; records still held in the store's block are missing until it
// fills or Flush is called.
std::string ReadSwapFile(const wxString& path)
{
    return TempDir::ReadFile(Native(path));
}

// "(1,3,1,2) (2,2,1,0)": the records of a swap file.
std::string DescribeSwapFile(const std::string& bytes)
{
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
    // bytes of the value.
    auto field = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return std::to_string(static_cast<std::int32_t>(v));
    };
    std::string text;
    // A tail shorter than 16 bytes is ignored, and an empty file gives an empty text.
    for (std::size_t at = 0; at + 16 <= bytes.size(); at += 16)
        text += (at ? " (" : "(") + field(at) + "," + field(at + 4) + "," + field(at + 8) + "," +
                field(at + 12) + ")";
    return text;
}

class SwapLinks : public ::testing::Test
{
protected:
    // Hides the free function Bytes inside the fixture, which is why the driver tests below write
    // ::Bytes.
    std::string Bytes() const { return ReadSwapFile(store.FileName()); }

    // Must precede host, which is given its path; the store, declared last, is destroyed before
    // the folder.
    TempDir dir;
    FakeLcsHost host{6, dir.Path()};
    LcsSwapLinks store;
};

TEST_F(SwapLinks, BlocksAreWrittenWhole)
{
    ASSERT_TRUE(store.Open(4, &host));
    for (std::int32_t n = 1; n <= 16384; ++n) {
        ASSERT_TRUE(store.AddLink(n, n, 1 + n % 4));
        if (n == 8191 || n == 8192 || n == 16383 || n == 16384) {
            SCOPED_TRACE(n);
            // A full block is 8192 * 16 = 131072 bytes: the file is empty at 8191 records, jumps
            // at 8192, and stays at that size until 16384.
            EXPECT_EQ(Bytes().size(), n < 8192 ? 0u : n < 16384 ? 131072u : 262144u);
        }
    }
}

TEST_F(SwapLinks, LinkOfARecordInTheFileIsPatchedAlone)
{
    // Record 1 is the only one of rank 1 and 8191 of rank 2 follow, which fills and writes the
    // first block.
    ASSERT_TRUE(store.Open(2, &host));
    ASSERT_TRUE(store.AddLink(1, 1, 1));
    for (std::int32_t n = 2; n <= 8192; ++n)
        ASSERT_TRUE(store.AddLink(n, n, 2));
    const std::string before = Bytes();
    ASSERT_TRUE(store.AddLink(9000, 9000, 1)); // record 8193
    std::string expected = before;
    // The link is the fourth number of record 1, at bytes 12 to 15, and becomes 8193 = 0x2001. The
    // new record itself is still in memory, so the file does not grow.
    expected.replace(12, 4, std::string("\x01\x20\x00\x00", 4));
    EXPECT_EQ(Bytes(), expected);
}

TEST_F(SwapLinks, ChainsFollowTheOrderOfAppending)
{
    ASSERT_TRUE(store.Open(3, &host));
    for (std::int32_t n = 1; n <= 20000; ++n)
        ASSERT_TRUE(store.AddLink(n, 2 * n, 1 + n % 3));
    // Two full blocks hold 16384 records; the other 3616 reach the file only through this call.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Bytes().size(), 20000u * 16);
    for (std::int32_t rank = 1; rank <= 3; ++rank) {
        // The first n with 1 + n % 3 == rank.
        const std::int32_t expected = rank == 1 ? 3 : rank - 1;
        std::int32_t n = store.FirstRecord(rank);
        EXPECT_EQ(n, expected);
        std::int32_t visited = 0, last = 0;
        while (n > 0) {
            std::int32_t a = 0, b = 0, link = 0;
            ASSERT_TRUE(store.ReadRecord(n, a, b, link));
            EXPECT_EQ(a, n);
            EXPECT_EQ(b, 2 * n);
            EXPECT_EQ(1 + a % 3, rank);
            // Ranks repeat every three records, so each link skips two: rank 1 runs 3, 6, 9 and so
            // on up to 19998.
            EXPECT_TRUE(link == 0 || link == n + 3);
            last = n;
            n = link;
            ++visited;
        }
        EXPECT_GE(last, 19998);
        EXPECT_GT(visited, 6600);
    }
}

TEST_F(SwapLinks, FileIsPrivateAndRemovedOnClose)
{
    ASSERT_TRUE(store.Open(1, &host));
    // Copied before Close, after which the store no longer gives a name.
    const wxString path = store.FileName();
    ASSERT_TRUE(path.StartsWith(wxString::FromUTF8(dir.Path() + "/ZDX-")));
    struct stat info;
    // Unlike stat, lstat does not follow a symbolic link, so the mode is that of the entry itself.
    ASSERT_EQ(::lstat(Native(path).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    store.Close();
    EXPECT_TRUE(store.FileName().empty());
    EXPECT_FALSE(TempDir::Exists(Native(path)));
}

TEST_F(SwapLinks, FailuresAreReported)
{
    FakeLcsHost noFolder(6);
    EXPECT_FALSE(store.Open(1, &noFolder));
    EXPECT_EQ(store.Failure(), LcsFailure::Disk);

    // The same store can be opened after a failed attempt, and a successful Open clears the
    // earlier failure.
    ASSERT_TRUE(store.Open(1, &host));
    EXPECT_EQ(store.Failure(), LcsFailure::None);
    for (std::int32_t n = 1; n < 8192; ++n)
        ASSERT_TRUE(store.AddLink(n, n, 1));
    // The append's own check passes; the one before the block is written says no.
    host.refuseMemoryFrom = host.memoryChecks + 2;
    // This append completes the block and so triggers the write; the refusal there is reported as
    // a disk failure.
    EXPECT_FALSE(store.AddLink(8192, 8192, 1));
    EXPECT_EQ(store.Failure(), LcsFailure::Disk);
    std::int32_t a, b, link;
    EXPECT_FALSE(store.ReadRecord(8192, a, b, link));
}

// Forwards to a swap store and keeps the file's bytes as it is closed.
class CapturingStore : public LcsLinkStore
{
public:
    bool Open(std::int32_t lenA, zdxLcsHost* host) override { return inner.Open(lenA, host); }
    bool AddLink(std::int32_t a, std::int32_t b, std::int32_t rank) override
    {
        return inner.AddLink(a, b, rank);
    }
    bool Flush() override { return inner.Flush(); }
    std::int32_t FirstRecord(std::int32_t rank) const override { return inner.FirstRecord(rank); }
    bool ReadRecord(std::int32_t n, std::int32_t& a, std::int32_t& b, std::int32_t& link) override
    {
        return inner.ReadRecord(n, a, b, link);
    }
    void Close() override
    {
        // The file has to be read before inner.Close removes it. The check also keeps the captured
        // bytes if Close is called again, when the name is already empty.
        if (!inner.FileName().empty())
            bytes = ReadSwapFile(inner.FileName());
        inner.Close();
    }

    LcsSwapLinks inner;
    std::string bytes;
};

struct FileCase
{
    const char* a;
    const char* b;
    const char* rows;
    const char* cols;
};

TEST_F(SwapLinks, FilesOfADriverRun)
{
    // In abc / cbacba, record 1 pairs a at 1 with a at 3 for rank 1 and links to record 2, which
    // pairs b at 2 with b at 2. Record 3 starts rank 2 and links to record 4.
    const FileCase cases[] = {
        {"abbbb", "bbaaaabaaaaab", "(1,3,1,0) (2,7,2,0) (3,13,3,4) (4,7,3,0) (5,13,4,0)",
         "(2,1,1,0) (3,2,2,0)"},
        {"abc", "cbacba", "(1,3,1,2) (2,2,1,0) (2,5,2,4) (3,4,2,0)", "(3,1,1,0)"},
        {"a", "a", "(1,1,1,0)", ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.a);
        CapturingStore rows, cols;
        DadiLcs lcs(rows, cols);
        DadiLcs::Options options;
        options.host = &host;
        const std::string a = c.a, b = c.b;
        // The pointers are moved back by one so that position 1 is the first byte. Run closes both
        // stores before it returns, which fills the captured bytes.
        ASSERT_EQ(lcs.Run(::Bytes(a) - 1, static_cast<std::int32_t>(a.size()), ::Bytes(b) - 1,
                          static_cast<std::int32_t>(b.size()), options),
                  DadiLcs::Outcome::Done);
        EXPECT_EQ(DescribeSwapFile(rows.bytes), c.rows);
        EXPECT_EQ(DescribeSwapFile(cols.bytes), c.cols);
    }
}

TEST_F(SwapLinks, RecordBytesAreLittleEndian)
{
    CapturingStore rows, cols;
    DadiLcs lcs(rows, cols);
    DadiLcs::Options options;
    options.host = &host;
    const std::string a = "abc", b = "cbacba";
    ASSERT_EQ(lcs.Run(::Bytes(a) - 1, 3, ::Bytes(b) - 1, 6, options), DadiLcs::Outcome::Done);
    // Compares raw bytes, independently of the decoder used above: 1, 3, 1, 2 with the low byte
    // first. The length 16 is needed because the literal contains zero bytes.
    EXPECT_EQ(rows.bytes.substr(0, 16),
              std::string("\x01\0\0\0\x03\0\0\0\x01\0\0\0\x02\0\0\0", 16));
}

} // namespace
