/*
 * Checks the rows that a view paints from a finished comparison: address, hexadecimal, character
 * and marker text for a row and side. The fixture opens two files, Block adds differences to the
 * result, and Init joins both into the rows, so files and blocks have to be in place before Init.
 * A null text means there is no such row, and GetStatus tells why. Further tests cover a repaint
 * during a rebuild and offsets beyond 32 bits.
 */
#include "binary/zdxBinaryResultWrapper.h"
#include "binary/zdxBinaryFile.h"
#include "support/TempDir.h"
#include "zdxBinaryHostFake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

class ResultRows : public ::testing::Test
{
protected:
    // A failed ASSERT leaves just this function; the calling test goes on.
    void Load(const std::string& first, const std::string& second)
    {
        TempDir::WriteFile(dir.File("one"), first);
        TempDir::WriteFile(dir.File("two"), second);
        for (int side = 1; side <= 2; ++side) {
            files[side - 1] = std::make_unique<zdxBinaryFile>(
                &host, side, wxString::FromUTF8(dir.File(side == 1 ? "one" : "two")).wc_str(),
                true);
            ASSERT_EQ(files[side - 1]->Open(nullptr), 1);
        }
    }
    // Blocks as (kind, first1, last1, first2, last2), positions from 1.
    void Block(char kind, std::int64_t f0, std::int64_t l0, std::int64_t f1, std::int64_t l1)
    {
        // The fields ending in 0 are side 1 and those ending in 1 are side 2. A side without bytes
        // in the block has 0 for first and last.
        change_info record;
        record.m_kind = kind;
        record.m_first0 = f0;
        record.m_last0 = l0;
        record.m_first1 = f1;
        record.m_last1 = l1;
        result.AddNodeToCurrent(&record);
    }
    bool Init() { return rows.Init(&result, files[0].get(), files[1].get(), false, -1); }
    // Null becomes "(null)", so an absent row differs from an empty one. Latin-1 turns each
    // character back into the one byte it came from.
    static std::string Text(const wchar_t* text)
    {
        return text ? wxString(text).ToStdString(wxConvISO8859_1) : "(null)";
    }

    TempDir dir;
    FakeBinaryHost host{6};
    zdxResult result{nullptr};
    // Declared before the files, so it outlives them: a file reports to the rows when it is
    // destroyed.
    zdxBinaryResultWrapper rows{&host, false};
    std::unique_ptr<zdxBinaryFile> files[2];
};

TEST_F(ResultRows, SeventeenBytesMakeTwoRows)
{
    // The explicit length 3 is needed because the literal would otherwise end at its zero byte.
    Load("0123456789abcdef\x1a", std::string("A\0\xe9", 3));
    Init();
    // The last argument is the number base: the second row starts at 00000010 in base 16 and at
    // 00000016 in base 10.
    EXPECT_EQ(Text(rows.GetAddr(0, 0, 16)), "00000000");
    EXPECT_EQ(Text(rows.GetAddr(1, 0, 16)), "00000010");
    EXPECT_EQ(Text(rows.GetAddr(1, 0, 10)), "00000016");
    EXPECT_EQ(Text(rows.GetHexString(1, 0)), "1A ");
    EXPECT_EQ(Text(rows.GetAsciiString(1, 0)), "\x1a");
    EXPECT_EQ(Text(rows.GetFieldString(1, 0)), "=");
    // Row 2 would start at offset 32, beyond the 17 bytes. The status belongs to the latest call,
    // so it is read right after it.
    EXPECT_EQ(Text(rows.GetHexString(2, 0)), "(null)");
    EXPECT_EQ(rows.GetStatus(), zdxBinaryResultWrapper::kPastEnd);
    EXPECT_EQ(Text(rows.GetHexString(0, 1)), "41 00 E9 ");
    // The zero byte is shown as a blank, which keeps the characters in step with their hexadecimal
    // cells.
    EXPECT_EQ(Text(rows.GetAsciiString(0, 1)), "A \xe9");
    std::int64_t first = -1, last = -1;
    EXPECT_FALSE(rows.GetLastBlockRange(0, first, last));
}

TEST_F(ResultRows, SmartMarksCoverTheBlocksBytes)
{
    Load(std::string(40, 'a'), std::string(40, 'a'));
    // Positions count from 1 and markers from 0: 8 to 10 marks bytes 7 to 9, and the later 9 to 12
    // extends that to 11, five marks in all. On side 2, 30 to 34 marks bytes 29 to 33: the last
    // three of row 1 and the first two of row 2.
    Block('c', 8, 10, 8, 10);
    Block('a', 0, 0, 30, 34);
    Block('c', 9, 12, 9, 9); // overlaps the first: the union stays marked
    ASSERT_TRUE(Init());
    EXPECT_EQ(Text(rows.GetFieldString(0, 0)), "=======!!!!!====");
    EXPECT_EQ(Text(rows.GetFieldString(1, 0)), "================");
    EXPECT_EQ(Text(rows.GetFieldString(1, 1)), "=============!!!");
    EXPECT_EQ(Text(rows.GetFieldString(2, 1)), "!!======");
    std::int64_t first = 0, last = 0;
    // The range is that of the block added last, not of the one furthest into the file, and it
    // keeps positions counted from 1.
    EXPECT_TRUE(rows.GetLastBlockRange(1, first, last));
    EXPECT_EQ(first, 9);
    EXPECT_EQ(last, 9);
    EXPECT_TRUE(rows.GetLastBlockRange(0, first, last));
    EXPECT_EQ(first, 9);
    EXPECT_EQ(last, 12);
}

TEST_F(ResultRows, FastModeMarksNothing)
{
    // The mode has to be set before Init. The bytes really differ at the third place and a block
    // says so, yet the row shows no mark.
    host.lcs.mode = 5;
    Load("abcd", "abXd");
    Block('c', 3, 3, 3, 3);
    Init();
    EXPECT_EQ(Text(rows.GetFieldString(0, 0)), "====");
}

TEST_F(ResultRows, EmptyAndClosedSides)
{
    Load("", "ab");
    // Without blocks Init answers false, but the rows stay readable: side 2 still gives its two
    // bytes below.
    EXPECT_FALSE(Init());
    EXPECT_EQ(rows.GetStatus(), zdxBinaryResultWrapper::kNoBlocks);
    EXPECT_EQ(rows.GetHexString(0, 0), nullptr);
    EXPECT_EQ(rows.GetStatus(), zdxBinaryResultWrapper::kEmptySide);
    EXPECT_EQ(Text(rows.GetHexString(0, 1)), "61 62 ");
    files[1].reset(); // the file tells the rows it goes
    EXPECT_EQ(rows.GetHexString(0, 1), nullptr);
    EXPECT_EQ(rows.GetStatus(), zdxBinaryResultWrapper::kNoFile);
}

// Init replaces the markers while a view may still paint with the old ones:
// a painter's markers stay valid until it lets them go.
TEST_F(ResultRows, MarkersHeldByAPainterOutliveANewComparison)
{
    Load(std::string(64, 'a'), std::string(64, 'a'));
    Block('c', 1, 64, 1, 64);
    Init();
    const std::shared_ptr<const zdxBinaryMarks> held = rows.HoldMarks();
    // After the result is cleared, the second Init builds markers without any block. The held
    // pointer must still see the old mark at byte 63, while a fresh one must not.
    result.Clear(0);
    Init();
    EXPECT_TRUE(held->IsSet(0, 63));
    EXPECT_FALSE(rows.HoldMarks()->IsSet(0, 63));
}

TEST_F(ResultRows, RepaintsWhileAComparisonRebuildsTheRows)
{
    // 4096 bytes make 256 rows a side, all of them marked, so each rebuild has real work to
    // overlap with the reads.
    Load(std::string(4096, 'a'), std::string(4096, 'b'));
    Block('c', 1, 4096, 1, 4096);
    Init();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i)
            Init();
        done = true;
    });
    int painted = 0;
    // At least one pass, however quickly the worker ends under load.
    do {
        // Counts texts that are not null without reading them; the contents are compared after the
        // join, when nothing rebuilds the rows any more.
        for (std::uint64_t row = 0; row < 256; ++row)
            painted += rows.GetFieldString(row, row % 2) != nullptr;
    } while (!done);
    worker.join();
    EXPECT_GT(painted, 0);
    EXPECT_EQ(Text(rows.GetFieldString(255, 1)), std::string(16, '!'));
}

// Offsets past 4 GiB: a sparse 4 GiB + 17 byte file read through a window.
TEST_F(ResultRows, OffsetsBeyondFourGiB)
{
    host.lcs.mode = 5;
    // Row 2^28 times 16 is offset 2^32: the row number still fits 32 bits, its offset does not.
    // Arithmetic cut to 32 bits would show row 0 instead.
    constexpr std::uint64_t kRow = 0x10000000;
    const std::string path = dir.File("big");
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    // Growing an empty file this way leaves a hole that reads as zeros, so the size costs hardly
    // any disk space. The 17 extra bytes fill row kRow and put one byte on the next.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kRow * 16 + 17)), 0);
    ASSERT_EQ(::pwrite(fd, "Z", 1, static_cast<off_t>(kRow * 16 + 1)), 1);
    ::close(fd);
    files[0] = std::make_unique<zdxBinaryFile>(&host, 1, wxString::FromUTF8(path).wc_str(), true);
    int windowed = 0;
    ASSERT_EQ(files[0]->Open(&windowed), 1);
    EXPECT_EQ(windowed, 1);
    EXPECT_FALSE(files[0]->IsEntirelyMapped());
    // With one file open the other side is null and the last argument is 1, where the two-file
    // Init passes -1.
    rows.Init(&result, files[0].get(), nullptr, false, 1);
    // Eight digits are the minimum width, not a limit: this address needs nine.
    EXPECT_EQ(Text(rows.GetAddr(kRow, 0, 16)), "100000000");
    EXPECT_EQ(Text(rows.GetHexString(kRow, 0)), "00 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ");
    EXPECT_EQ(Text(rows.GetHexString(kRow + 1, 0)), "00 ");
}

} // namespace
