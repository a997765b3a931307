#include "services/WideStringCleaners.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct QuoteCase
{
    std::wstring buffer;
    bool answer;
    std::wstring result;
};

TEST(WideStringCleaners, RemoveQuotesW)
{
    const QuoteCase cases[] = {
        {L"a\"b\"c", true, L"abc\0\0"s},
        {L"\"\"\"", false, L"\"\"\""},
        {L"a\0\"b"s, true, L"a\0b\0"s},
        {L"abc", true, L"abc"},
    };
    for (const QuoteCase& c : cases) {
        std::wstring buffer = c.buffer;
        EXPECT_EQ(RemoveQuotesW(buffer.data(), int(buffer.size())), c.answer);
        EXPECT_EQ(buffer, c.result);
    }
    EXPECT_FALSE(RemoveQuotesW(nullptr, 3));
}

TEST(WideStringCleaners, ChangeAllNonDigit)
{
    std::wstring text = L"12a-3";
    wchar_t* buffer = text.data();
    EXPECT_TRUE(ChangeAllNonDigit(buffer, L'0'));
    EXPECT_EQ(text, L"12003");
    std::wstring empty;
    wchar_t* none = empty.data();
    EXPECT_FALSE(ChangeAllNonDigit(none, L'0'));
    wchar_t* null = nullptr;
    EXPECT_FALSE(ChangeAllNonDigit(null, L'0'));
}

TEST(WideStringCleaners, RemoveBothSlashes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/x/y/\\", "/x/y"}, {"/x///", "/x/"}, {"/x/", "/x"}, {"/x", "/x"}, {"", ""}, {"\\\\", ""},
    };
    for (const auto& c : cases) {
        wxString path = c.first;
        RemoveBothSlashes(path);
        EXPECT_EQ(path, c.second) << c.first;
    }
}

TEST(WideStringCleaners, FindOneOf)
{
    EXPECT_EQ(ZDx_FindOneOf(L"hello", L"lo"), 2);
    EXPECT_EQ(ZDx_FindOneOf(L"hello", L"xyz"), -1);
    EXPECT_EQ(ZDx_FindOneOf(nullptr, L"a"), -1);
    EXPECT_EQ(ZDx_FindOneOf(L"a", nullptr), -1);
}

struct PartCase
{
    int position;
    int count;
    const char* result;
};

TEST(WideStringCleaners, DeleteStringPart)
{
    const PartCase cases[] = {
        {1, 2, "adef"}, {4, 2, "abcd"}, {4, 3, "abcdef"}, {-1, 2, "abcdef"}, {2, -1, "abcdef"},
    };
    for (const PartCase& c : cases) {
        wxString text = "abcdef";
        ZDx_DeleteStringPart(text, c.position, c.count);
        EXPECT_EQ(text, c.result) << c.position << "," << c.count;
    }
}

} // namespace
