// The Go to line and column box's text.
#include "textcompare/LineColText.h"

#include <gtest/gtest.h>

namespace {

TEST(LineColText, ReadsTheFirstTwoNumbers)
{
    const struct
    {
        const wchar_t* text;
        int line, column;
    } cases[] = {
        {L"12", 12, -1},
        {L"12:7", 12, 7},
        {L" 12 , 7 ", 12, 7},
        {L"line 3 col 4 x 9", 3, 4},
        {L"0", 0, -1},
        {L"", -1, -1},
        {L"abc", -1, -1},
        {L"-5", 5, -1},
        {L"99999999999", -1, -1},
        {L"4 99999999999", 4, -1},
        {L"\u0663", -1, -1}, // an Arabic-Indic digit is no digit here
    };
    for (const auto& c : cases) {
        const stLineCol read = ParseLineCol(wxString(c.text));
        EXPECT_EQ(c.line, read.line) << wxString(c.text);
        EXPECT_EQ(c.column, read.column) << wxString(c.text);
    }
}

} // namespace
