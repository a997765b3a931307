/*
 * Drives the copy, append, init and clear functions of a wide-character line buffer and checks the
 * answer, the text and the zero fill behind it. A table feeds one parameterised test, which sets
 * up a line, runs a single copy or append and clears the line again. The cases pin the size rule:
 * the text takes at most one character less than the capacity, and two more zero characters lie
 * past the capacity.
 */
#include "textmodel/stZeroLineW.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

enum class Op
{
    Copy,
    Append
};

struct WideCase
{
    const char* name;
    int size; // -1: the record has no buffer
    std::wstring initial;
    Op op;
    std::wstring text;
    int n;
    bool nullText;
    int answer;
    std::wstring content;
    int capacity;
};

void PrintTo(const WideCase& c, std::ostream* os)
{
    *os << c.name;
}

class StZeroLineWCopies : public ::testing::TestWithParam<WideCase>
{
};

TEST_P(StZeroLineWCopies, AnswerAndContents)
{
    const WideCase& c = GetParam();
    stZeroLineW line;
    if (c.size >= 0)
        InitZeroLineW(&line, c.size);
    // The starting text goes in through the copy itself, so it must be shorter than the capacity:
    // the 8 characters of abcdefgh need a size of 9.
    if (!c.initial.empty()) {
        ASSERT_EQ(ZD_wcsncpy_s(&line, c.initial.data(), int(c.initial.size())), 0);
    }
    const wchar_t* text = c.nullText ? nullptr : c.text.data();
    EXPECT_EQ(c.op == Op::Copy ? ZD_wcsncpy_s(&line, text, c.n) : ZD_wcsncat_s(&line, text, c.n),
              c.answer);
    EXPECT_EQ(line.m_cursor, line.m_start);
    EXPECT_EQ(line.m_start ? std::wstring(line.m_start, line.m_length) : std::wstring(), c.content);
    EXPECT_EQ(line.m_capacity, c.capacity);
    // With length 1 and capacity 4 this checks indexes 1 to 5, the last two being the extra
    // characters past the capacity.
    for (int i = line.m_length; line.m_start && i < line.m_capacity + 2; ++i) {
        ASSERT_EQ(line.m_start[i], L'\0') << "character " << i;
    }
    ClearZeroLineW(&line);
    EXPECT_EQ(line.m_start, nullptr);
}

// A copy into no buffer makes the capacity its count plus two, 3 + 2 = 5. An append short of room
// still answers 0: with capacity 6 and abc held, only de of defgh goes in, and with capacity 3 and
// ab held nothing does.
INSTANTIATE_TEST_SUITE_P(
    Table, StZeroLineWCopies,
    ::testing::Values(
        WideCase{"copy_into_no_buffer_allocates", -1, L"", Op::Copy, L"abc", 3, false, 0, L"abc",
                 5},
        WideCase{"copy_of_capacity_characters_refused", 4, L"", Op::Copy, L"abcd", 4, false, -1,
                 L"", 4},
        WideCase{"copy_of_null_refused", 4, L"", Op::Copy, L"", 1, true, -1, L"", 4},
        WideCase{"copy_keeps_nul", 5, L"", Op::Copy, L"a\0b"s, 3, false, 0, L"a\0b"s, 5},
        WideCase{"copy_over_longer_text", 9, L"abcdefgh", Op::Copy, L"xy", 2, false, 0, L"xycdefgh",
                 9},
        WideCase{"append_drops_what_does_not_fit", 6, L"abc", Op::Append, L"defgh", 5, false, 0,
                 L"abcde", 6},
        WideCase{"append_after_line_end_stops_at_nul", 8, L"ab\n", Op::Append, L"x\0y"s, 3, false,
                 0, L"ab\nx", 8},
        WideCase{"append_without_line_end_keeps_nul", 8, L"abc", Op::Append, L"x\0y"s, 3, false, 0,
                 L"abcx\0y"s, 8},
        WideCase{"append_to_no_buffer_refused", -1, L"", Op::Append, L"ab", 2, false, -1, L"", 0},
        WideCase{"append_of_capacity_characters_refused", 4, L"a", Op::Append, L"bcde", 4, false,
                 -1, L"a", 4},
        WideCase{"append_to_full_text_refused", 3, L"ab", Op::Append, L"c", 1, false, 0, L"ab", 3},
        WideCase{"append_of_null_refused", 4, L"a", Op::Append, L"", 1, true, -1, L"a", 4}));

TEST(StZeroLineW, InitGivesCapacityPlusTwoZeroCharacters)
{
    stZeroLineW line;
    InitZeroLineW(&line, 3);
    ASSERT_NE(line.m_start, nullptr);
    EXPECT_EQ(line.m_capacity, 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(line.m_start[i], L'\0');
    // A negative size on a line that already has a buffer leaves it with none.
    InitZeroLineW(&line, -1);
    EXPECT_EQ(line.m_start, nullptr);
    EXPECT_EQ(line.m_capacity, 0);
    EXPECT_EQ(ZD_wcsncpy_s(nullptr, L"a", 1), -1);
    InitZeroLineW(nullptr, 3);
    ClearZeroLineW(nullptr);
}

} // namespace
