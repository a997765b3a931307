#include "services/BoundedCopy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct BoundedCase
{
    const char* name;
    std::string destination; // initial contents; its size is the size argument
    bool nullDestination;
    std::string source;
    bool nullSource;
    int n;
    int mode;
    int answer;
    std::string result;
    int copied; // 99: untouched
};

void PrintTo(const BoundedCase& c, std::ostream* os)
{
    *os << c.name;
}

template <class C> std::basic_string<C> Widen(const std::string& text)
{
    return std::basic_string<C>(text.begin(), text.end());
}

class BoundedCopies : public ::testing::TestWithParam<BoundedCase>
{
protected:
    template <class C> void Run(int (*copy)(C*, int, const C*, int, int, int*))
    {
        const BoundedCase& c = GetParam();
        std::basic_string<C> destination = Widen<C>(c.destination);
        const std::basic_string<C> source = Widen<C>(c.source);
        int copied = 99;
        EXPECT_EQ(copy(c.nullDestination ? nullptr : destination.data(), int(destination.size()),
                       c.nullSource ? nullptr : source.data(), c.n, c.mode, &copied),
                  c.answer);
        EXPECT_EQ(destination, Widen<C>(c.result));
        EXPECT_EQ(copied, c.copied);
    }
};

TEST_P(BoundedCopies, Bytes)
{
    Run<char>(&ZD_strncpy_s);
}

TEST_P(BoundedCopies, WideCharacters)
{
    Run<wchar_t>(&ZD_wcsncpy_s);
}

const std::string kZeros(8, '\0');

INSTANTIATE_TEST_SUITE_P(
    Table, BoundedCopies,
    ::testing::Values(
        BoundedCase{"null_destination", kZeros, true, "abc", false, 3, 1, -1, kZeros, 99},
        BoundedCase{"null_source", kZeros, false, "abc", true, 3, 1, -1, kZeros, 99},
        BoundedCase{"zero_size", "", false, "abc", false, 3, 1, -1, "", 99},
        BoundedCase{"zero_count", kZeros, false, "abc", false, 0, 1, -1, kZeros, 99},
        BoundedCase{"count_of_size", kZeros, false, "abcdefgh", false, 8, 1, -1, kZeros, 99},
        // Mode 1 copies NULs into a zero-filled buffer and writes no terminator.
        BoundedCase{"mode1_copies_nuls", kZeros, false, "ab\0cd"s, false, 5, 1, 0, "ab\0cd\0\0\0"s,
                    5},
        BoundedCase{"mode1_no_terminator", "XXXXXXXX", false, "abc", false, 3, 1, 0, "abcXXXXX", 3},
        // A line end at the write position makes the next NUL of the source the end.
        BoundedCase{"mode1_stops_after_line_end", "\n\n\n\n\n\n\n\n", false, "ab\0cd"s, false, 5, 1,
                    0, "ab\n\n\n\n\n\n", 2},
        BoundedCase{"mode1_line_end_later", "XX\rXXXXX", false, "abc\0d"s, false, 5, 1, 0,
                    "abcXXXXX", 3},
        BoundedCase{"mode0_to_terminator", "XXXXXXXX", false, "abc"s + '\0', false, 7, 0, 0,
                    "abc\0XXXX"s, 3},
        BoundedCase{"mode0_count_bound", "XXXXXXXX", false, "abcdef", false, 3, 0, 0, "abcXXXXX",
                    2},
        BoundedCase{"mode0_size_bound", "XXX", false, "abcdef", false, 2, 0, 0, "abX", 1}));

} // namespace
