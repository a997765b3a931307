/*
 * Checks the strip, bounded copy, count and search helpers for char and wchar_t. Table rows are
 * written as narrow text and widened character by character, so both overloads face the same data.
 * That widening suits plain ASCII, so new rows should keep to it.
 */
#include "common/CharBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(StrStripTest, RemovesInPlaceAndTerminates)
{
    // An array rather than a pointer to a literal, because stripping writes into the buffer.
    char bytes[] = "-a--b-";
    EXPECT_EQ(bytes, orv::strstrip(bytes, '-'));
    EXPECT_STREQ("ab", bytes);
    wchar_t wide[] = L"x\u00E9y\u00E9";
    orv::strstrip(wide, L'\u00E9');
    EXPECT_STREQ(L"xy", wide);
    char empty[] = "";
    EXPECT_STREQ("", orv::strstrip(empty, 'a'));
}

struct CopyCase
{
    const char* src;
    char stop;
    int n;
    const char* expected;
};

class StrNCpyCTest : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(StrNCpyCTest, CopiesUpToStopCountOrEnd)
{
    const CopyCase& c = GetParam();
    char bytes[16];
    // The fill makes a stray write visible: for "abc" the terminator lands at index 3, and index 4
    // must still hold 'Z'.
    std::memset(bytes, 'Z', sizeof bytes);
    EXPECT_EQ(bytes, orv::strncpyc(bytes, c.src, c.stop, c.n));
    EXPECT_STREQ(c.expected, bytes);
    // Nothing is written past the terminator.
    EXPECT_EQ('Z', bytes[std::strlen(c.expected) + 1]);

    const std::string src(c.src);
    const std::wstring wideSrc(src.begin(), src.end());
    wchar_t wide[16];
    orv::strncpyc(wide, wideSrc.c_str(), static_cast<wchar_t>(c.stop), c.n);
    const std::string expected(c.expected);
    EXPECT_EQ(std::wstring(expected.begin(), expected.end()), std::wstring(wide));
}

// The count leaves out the terminator: 2 gives "ab" and uses three characters of the target. Zero
// and negative counts still write an empty string.
INSTANTIATE_TEST_SUITE_P(
    Table, StrNCpyCTest,
    ::testing::Values(CopyCase{"abc;def", ';', 10, "abc"}, CopyCase{"abc;def", ';', 2, "ab"},
                      CopyCase{"abc;def", ';', 0, ""}, CopyCase{"abc;def", ';', -3, ""},
                      CopyCase{"abc", ';', 10, "abc"}, CopyCase{";abc", ';', 10, ""},
                      CopyCase{"abc", ';', 3, "abc"}));

struct SearchCase
{
    const char* s;
    char c;
    // Means two things: strncntc looks at the first n characters, while strnchr looks for the nth
    // occurrence. For "a;b;c" and 2, the first two characters hold one ';' and the second ';' is
    // at index 3.
    int n;
    int count;
    int position;
};

class StrNSearchTest : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(StrNSearchTest, CountsAndFindsTheNthOccurrence)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(c.count, orv::strncntc(c.s, c.c, c.n));
    EXPECT_EQ(c.position, orv::strnchr(c.s, c.c, c.n));
    const std::string s(c.s);
    const std::wstring wide(s.begin(), s.end());
    EXPECT_EQ(c.count, orv::strncntc(wide.c_str(), static_cast<wchar_t>(c.c), c.n));
    EXPECT_EQ(c.position, orv::strnchr(wide.c_str(), static_cast<wchar_t>(c.c), c.n));
}

// The position is -1 when n is below 1 or exceeds the number of occurrences. A count of 100 stops
// at the end of the string.
INSTANTIATE_TEST_SUITE_P(
    Table, StrNSearchTest,
    ::testing::Values(SearchCase{"a;b;c", ';', 3, 1, -1}, SearchCase{"a;b;c", ';', 100, 2, -1},
                      SearchCase{"a;b;c", ';', 2, 1, 3}, SearchCase{"a;b;c", ';', 1, 0, 1},
                      SearchCase{"a;b;c", ';', 0, 0, -1}, SearchCase{"a;b;c", ';', -1, 0, -1},
                      SearchCase{";;", ';', 2, 2, 1}, SearchCase{"", ';', 5, 0, -1}));
