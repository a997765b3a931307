#include "Net/forms/ValueTextForms.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

TEST(ValueTextForms, OnlyFalseInAnyCaseReadsFalse)
{
    const struct
    {
        const char* text;
        bool value;
    } cases[] = {{"TRUE", true}, {"false", false}, {"FALSE", false}, {"False", false},
                 {"", true},     {"0", true},      {"no", true},     {"false ", true}};
    for (const auto& c : cases) {
        bool value = !c.value;
        FromString(value, c.text);
        EXPECT_EQ(value, c.value) << c.text;
    }
    wxString text;
    ToString(true, text);
    EXPECT_EQ(text, "true");
    ToString(false, text);
    EXPECT_EQ(text, "false");
}

TEST(ValueTextForms, IntegersReadTheLeadingNumber)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"12abc", 12}, {"abc", 0},        {"-7", -7},
                 {" 22", 22},   {"990 ", 990},     {"+5", 5},
                 {"", 0},       {"4294967297", 1}, {"-2147483648", -2147483647 - 1}};
    for (const auto& c : cases) {
        int value = 99;
        FromString(value, c.text);
        EXPECT_EQ(value, c.value) << c.text;
    }
    wxString text;
    ToString(-42, text);
    EXPECT_EQ(text, "-42");
}

TEST(ValueTextForms, TextListsTravelInHexadecimalBetweenBars)
{
    const struct
    {
        std::vector<const char*> list;
        const char* text;
        std::vector<const char*> readBack;
    } cases[] = {
        {{"a", "", "b"}, "61||62", {"a", "", "b"}},
        {{"a", "b", ""}, "61|62|", {"a", "b"}},
        {{"a", ""}, "61|", {"a"}},
        {{}, "", {}},
        {{""}, "", {}},
        {{"", ""}, "|", {""}},
        {{"a|b", "\xc3\xa9"}, "617C62|C3A9", {"a|b", "\xc3\xa9"}},
    };
    for (const auto& c : cases) {
        wxArrayString list;
        for (const char* element : c.list)
            list.push_back(wxString::FromUTF8(element));
        wxString text = "old";
        ToString(list, text);
        EXPECT_EQ(text, c.text);
        wxArrayString read;
        read.push_back("stale");
        FromString(read, text);
        ASSERT_EQ(read.size(), c.readBack.size()) << c.text;
        for (size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i], wxString::FromUTF8(c.readBack[i])) << c.text;
    }
}

TEST(ValueTextForms, SplittingKeepsInnerEmptyPiecesAndDropsTrailingOnes)
{
    EXPECT_EQ(SplitAtBars("41||42"), (std::vector<wxString>{"41", "", "42"}));
    EXPECT_EQ(SplitAtBars("41|42||"), (std::vector<wxString>{"41", "42"}));
    EXPECT_EQ(SplitAtBars("|41"), (std::vector<wxString>{"", "41"}));
    EXPECT_TRUE(SplitAtBars("").empty());
}

} // namespace
