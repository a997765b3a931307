#include "services/ListSearch.h"

#include <gtest/gtest.h>

namespace {

struct SearchCase
{
    const wchar_t* text; // null: a null text
    int expected;        // place from the head, -1 none
};

TEST(ListSearch, FindsTheFirstElementEqualIgnoringCase)
{
    zdxList<wxString> list;
    for (const wchar_t* element : {L"Path", L"abc", L"", L"ABC"})
        list.AddTail(element);
    const SearchCase cases[] = {
        {L"ABC", 1}, {L"abc", 1}, {L"pATH", 0}, {L"ab", -1}, {L"", 2}, {nullptr, 2}, {L"abcd", -1},
    };
    for (const SearchCase& c : cases) {
        __zdxNode expected = nullptr;
        if (c.expected >= 0) {
            expected = list.HeadPosition();
            for (int i = 0; i < c.expected; ++i)
                expected = list.NextPosition(expected);
        }
        EXPECT_EQ(FindInListIgnoreCase(&list, c.text), expected)
            << (c.text ? wxString(c.text) : wxString("(null)"));
    }
}

TEST(ListSearch, EmptyOrMissingListFindsNothing)
{
    zdxList<wxString> empty;
    EXPECT_EQ(FindInListIgnoreCase(&empty, L""), nullptr);
    EXPECT_EQ(FindInListIgnoreCase(nullptr, L"abc"), nullptr);
}

} // namespace
