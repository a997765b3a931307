/*
 * Checks a byte line buffer that grows on append, may hold NUL bytes inside its text and can hand
 * its memory to the caller. A table of copies and appends feeds one parameterised test, and
 * separate tests cover comparing, operators, cutting, wxString sources and detaching. Two helpers
 * read the line through GetBuffer(0), which leaves the buffer with the line. A positive size n
 * gives a capacity of n + 1, and size 0 gives no buffer at all.
 */
#include "textmodel/zdxZeroLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace std::string_literals;

std::string Text(zdxZeroLine& line)
{
    char* start = line.GetBuffer(0);
    // The length is passed on so that NUL bytes inside the text survive; building from the pointer
    // alone would cut a\0b down to a.
    return start ? std::string(start, line.GetLength()) : std::string();
}

// Every byte from the length up to the terminator slot is 0.
void ExpectZeroTail(zdxZeroLine& line)
{
    const char* start = line.GetBuffer(0);
    if (!start)
        return;
    // The index runs up to and including the capacity, so the buffer must have at least one byte
    // more than GetCapacity() says.
    for (int i = line.GetLength(); i <= line.GetCapacity(); ++i)
        ASSERT_EQ(start[i], 0) << "byte " << i;
}

enum class CopyOp
{
    Copy,
    Append
};

struct CopyCase
{
    const char* name;
    int size;
    std::string initial;
    CopyOp op;
    std::string text;
    int n;
    bool nullText;
    int answer;
    std::string content;
    int capacity;
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ZdxZeroLineCopies : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(ZdxZeroLineCopies, AnswerAndContents)
{
    const CopyCase& c = GetParam();
    zdxZeroLine line(c.size);
    if (!c.initial.empty()) {
        // A refused set-up copy ends the test here, as the expected content would mean nothing
        // without the starting text.
        ASSERT_EQ(line.ZD_strncpy_s(c.initial.data(), int(c.initial.size())), 0);
    }
    const char* text = c.nullText ? nullptr : c.text.data();
    const int answer =
        c.op == CopyOp::Copy ? line.ZD_strncpy_s(text, c.n) : line.ZD_strncat_s(text, c.n);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(Text(line), c.content);
    EXPECT_EQ(line.GetCapacity(), c.capacity);
    ExpectZeroTail(line);
}

// An append that grows sets the capacity to old length + count + 1: 3 + 10 + 1 = 14. The full
// count is used even when a NUL ends the copy early, so ab\n with x\0y gets 3 + 3 + 1 = 7 though
// one byte is added. An append that fits leaves the capacity alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ZdxZeroLineCopies,
    ::testing::Values(
        CopyCase{"copy_into_no_buffer_allocates", 0, "", CopyOp::Copy, "abc", 3, false, 0, "abc",
                 4},
        CopyCase{"copy_of_capacity_bytes_refused", 3, "", CopyOp::Copy, "abcd", 4, false, -1, "",
                 4},
        CopyCase{"copy_of_null_refused", 3, "", CopyOp::Copy, "", 1, true, -1, "", 4},
        CopyCase{"copy_of_negative_count_refused", 3, "", CopyOp::Copy, "a", -1, false, -1, "", 4},
        CopyCase{"copy_of_nothing_into_no_buffer_refused", 0, "", CopyOp::Copy, "", 0, false, -1,
                 "", 0},
        CopyCase{"copy_keeps_nul_bytes", 5, "", CopyOp::Copy, "a\0b"s, 3, false, 0, "a\0b"s, 6},
        // Copying over a longer text leaves its tail, and its length, in place.
        CopyCase{"copy_over_longer_text", 8, "abcdefgh", CopyOp::Copy, "xy", 2, false, 0,
                 "xycdefgh", 9},
        CopyCase{"append_grows", 3, "abc", CopyOp::Append, "0123456789", 10, false, 0,
                 "abc0123456789", 14},
        CopyCase{"append_after_line_end_stops_at_nul", 5, "ab\n", CopyOp::Append, "x\0y"s, 3, false,
                 0, "ab\nx", 7},
        CopyCase{"append_without_line_end_keeps_nul", 5, "abc", CopyOp::Append, "x\0y"s, 3, false,
                 0, "abcx\0y"s, 7},
        CopyCase{"append_within_capacity", 10, "ab", CopyOp::Append, "cd", 2, false, 0, "abcd", 11},
        CopyCase{"append_to_no_buffer_copies", 0, "", CopyOp::Append, "hi", 2, false, 0, "hi", 3},
        CopyCase{"append_of_null_refused", 4, "ab", CopyOp::Append, "", 1, true, -1, "ab", 5},
        CopyCase{"append_of_negative_count_refused", 4, "ab", CopyOp::Append, "x", -2, false, -1,
                 "ab", 5}));

TEST(ZdxZeroLine, InitAndClear)
{
    zdxZeroLine line(0);
    EXPECT_EQ(line.GetBuffer(0), nullptr);
    EXPECT_EQ(line.GetCapacity(), 0);
    line.InitZeroLine(4);
    EXPECT_NE(line.GetBuffer(0), nullptr);
    EXPECT_EQ(line.GetCapacity(), 5);
    EXPECT_EQ(line.GetLength(), 0);
    // A negative size drops the buffer held so far and allocates no new one.
    line.InitZeroLine(-3);
    EXPECT_EQ(line.GetBuffer(0), nullptr);
    line.InitZeroLine(2);
    line.ClearZeroLine();
    EXPECT_EQ(line.GetBuffer(0), nullptr);
    EXPECT_EQ(line.GetCapacity(), 0);
}

TEST(ZdxZeroLine, CompareNeedsTheExactCapacity)
{
    // Both lines hold the same three bytes, but their capacities are 4 and 11. Compare accepts
    // only a capacity of count + 1, so the roomier line counts as different.
    zdxZeroLine exact(3), larger(10);
    exact.ZD_strncpy_s("abc", 3);
    larger.ZD_strncpy_s("abc", 3);
    EXPECT_TRUE(exact.Compare("abc", 3));
    EXPECT_FALSE(larger.Compare("abc", 3));
    EXPECT_FALSE(exact.Compare("abd", 3));
    EXPECT_FALSE(exact.Compare(nullptr, 3));
    EXPECT_FALSE(exact.Compare("abc", 0));
}

TEST(ZdxZeroLine, AssignAndAppendLines)
{
    zdxZeroLine source(6), target(2), empty(4);
    source.ZD_strncpy_s("a\0b\ncd"s.data(), 6);
    target.ZD_strncpy_s("zz", 2);
    EXPECT_EQ(target = source, 0);
    EXPECT_EQ(Text(target), "a\0b\ncd"s);
    EXPECT_EQ(target.GetCapacity(), 7);
    EXPECT_EQ(target += source, 0);
    // The text holds a line end now, so the appended NUL ends the copy.
    EXPECT_EQ(Text(target), "a\0b\ncda"s);
    // The source has a buffer but no text. Assigning it answers -1 and also takes the target's old
    // buffer away, so a failed assignment does not keep the earlier text.
    EXPECT_EQ(target = empty, -1);
    EXPECT_EQ(target.GetBuffer(0), nullptr);
}

// Assigning or appending a line to itself works on its own bytes, which must
// not be freed before they are read.
TEST(ZdxZeroLine, SelfAssignAndSelfAppend)
{
    zdxZeroLine line(3);
    line.ZD_strncpy_s("abc", 3);
    zdxZeroLine& same = line;
    EXPECT_EQ(line = same, 0);
    EXPECT_EQ(Text(line), "abc");
    EXPECT_EQ(line += same, 0);
    EXPECT_EQ(Text(line), "abcabc");
    ExpectZeroTail(line);
}

TEST(ZdxZeroLine, DeleteAndMid)
{
    zdxZeroLine line(5);
    line.ZD_strncpy_s("abcde", 5);
    ASSERT_EQ(line.GetCapacity(), 6);
    // Delete takes a start and a count and answers the number of bytes removed. The capacity goes
    // from 6 to 5 here, so after a Delete it need not be the length plus one.
    EXPECT_EQ(line.Delete(0, 2), 2);
    EXPECT_EQ(Text(line), "cde");
    EXPECT_EQ(line.GetCapacity(), 5);
    // A start past the three bytes left, a negative start and a zero count each answer 0 and
    // change nothing.
    EXPECT_EQ(line.Delete(4, 2), 0);
    EXPECT_EQ(line.Delete(-1, 1), 0);
    EXPECT_EQ(line.Delete(0, 0), 0);
    EXPECT_EQ(Text(line), "cde");
    ExpectZeroTail(line);

    zdxZeroLine mid(5);
    mid.ZD_strncpy_s("abcde", 5);
    // Start 1 and count 3 keep bcd and shrink the capacity to 4. The later call has 2 + 2 = 4,
    // which reaches that capacity, so the text stays as it is.
    mid.Mid(1, 3);
    EXPECT_EQ(Text(mid), "bcd");
    EXPECT_EQ(mid.GetCapacity(), 4);
    mid.Mid(2, 2);
    EXPECT_EQ(Text(mid), "bcd") << "range reaching the capacity is refused";
    ExpectZeroTail(mid);
}

TEST(ZdxZeroLine, StringCopiesEmptyTheString)
{
    zdxZeroLine line(0);
    wxString text = "hello";
    EXPECT_EQ(line.ZD_strncpy_s(text, 3), 0);
    EXPECT_EQ(Text(line), "hel");
    EXPECT_TRUE(text.empty());
    wxString more = "xy";
    // A count above the string's length is no error: just the two bytes of xy are added.
    EXPECT_EQ(line.ZD_strncat_s(more, 10), 0);
    EXPECT_EQ(Text(line), "helxy");
    EXPECT_TRUE(more.empty());
    wxString none;
    EXPECT_EQ(line.ZD_strncat_s(none, 3), -1);
    EXPECT_EQ(Text(line), "helxy");
}

TEST(ZdxZeroLine, DetachedBufferBelongsToTheCaller)
{
    zdxZeroLine line(3);
    line.ZD_strncpy_s("abc", 3);
    // A nonzero argument detaches the buffer: the line forgets it, and the caller has to release
    // it with free.
    char* buffer = line.GetBuffer(1);
    EXPECT_EQ(line.GetBuffer(0), nullptr);
    EXPECT_EQ(line.GetLength(), 0);
    EXPECT_STREQ(buffer, "abc");
    std::free(buffer);

    line.ZD_strncpy_s("xy", 2);
    // The pointer must be fetched before ReleaseBuffer, which makes the line let go of the memory
    // without freeing it. Afterwards this pointer is the only way to reach the buffer.
    buffer = line.GetBuffer(0);
    line.ReleaseBuffer();
    EXPECT_EQ(line.GetBuffer(0), nullptr);
    std::free(buffer);
}

} // namespace
