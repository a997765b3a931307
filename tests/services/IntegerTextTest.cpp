#include "services/IntegerText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

struct IntegerCase
{
    int value;
    int radix;
    const char* expected;
};

TEST(IntegerText, HexadecimalForSixteenDecimalOtherwise)
{
    const IntegerCase cases[] = {
        {255, 16, "ff"},
        {255, 10, "255"},
        {255, 8, "255"},
        {255, 2, "255"},
        {-1, 16, "ffffffff"},
        {-1, 10, "-1"},
        {INT_MIN, 10, "-2147483648"},
        {INT_MIN, 16, "80000000"},
        {0, 16, "0"},
    };
    for (const IntegerCase& c : cases) {
        wxString out = "stale";
        orv_itot_S(c.value, out, c.radix);
        EXPECT_EQ(out, c.expected) << c.value << " radix " << c.radix;

        wchar_t buffer[65];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        orv_itot_s(c.value, buffer, 65, c.radix);
        EXPECT_EQ(wxString(buffer), c.expected);
    }
}

TEST(IntegerText, BufferFormNeverWritesPastCapacity)
{
    wchar_t buffer[5] = {L'#', L'#', L'#', L'#', L'#'};
    orv_itot_s(123456, buffer, 4, 10);
    EXPECT_EQ(std::wstring(buffer), L"123");
    EXPECT_EQ(buffer[4], L'#');
    orv_itot_s(7, buffer, 0, 10);
    EXPECT_EQ(std::wstring(buffer), L"123");
    orv_itot_s(7, nullptr, 65, 10); // no crash
}

// Every length of digit string, its edges and the widest values, against the
// standard library's conversion; nothing is written before the first digit.
TEST(IntegerText, DecimalDigitsAreTheStandardConversions)
{
    std::vector<uint64_t> values = {UINT64_MAX, UINT64_MAX - 1, uint64_t(INT64_MAX) + 1,
                                    4294967295u, 4294967296u};
    for (uint64_t power = 1; power <= 10000000000000000000u; power *= 10) {
        for (uint64_t near : {power - 1, power, power + 1, power * 3 + 7})
            values.push_back(near);
        if (power == 10000000000000000000u)
            break;
    }
    for (uint64_t value : values) {
        wchar_t buffer[22];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        wchar_t* const end = buffer + 21;
        wchar_t* const first = DecimalDigitsBefore(end, value);
        EXPECT_EQ(std::wstring(first, end), std::to_wstring(value));
        EXPECT_EQ(buffer[0], L'#') << value;
        EXPECT_EQ(buffer[21], L'#') << value;
    }
}

} // namespace
