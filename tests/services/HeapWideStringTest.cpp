#include "services/HeapWideString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

// What a heap string holds, with "<null>" for none.
std::wstring Held(const wchar_t* text)
{
    return text ? std::wstring(text) : std::wstring(L"<null>");
}

struct JoinCase
{
    const wchar_t* a;
    const wchar_t* b;
    const wchar_t* c;
    int keepEmpty;
    const wchar_t* result;
};

TEST(HeapWideString, RewriteStringTJoinsThreeTexts)
{
    const JoinCase cases[] = {
        {nullptr, nullptr, nullptr, 0, L""}, {L"a", nullptr, L"c", 0, L"ac"},
        {L"/x", L"/", L"y", 0, L"/x/y"},     {L"", nullptr, L"", 0, L"<null>"},
        {L"", L"", nullptr, 1, L""},
    };
    for (const JoinCase& c : cases) {
        wchar_t* target = static_cast<wchar_t*>(std::calloc(4, sizeof(wchar_t)));
        RewriteStringT(target, c.a, c.b, c.c, c.keepEmpty);
        EXPECT_EQ(Held(target), c.result);
        std::free(target);
    }
}

// The texts may be the target's own: the old buffer must outlive the copy.
TEST(HeapWideString, TargetsOwnTextMayBeRewritten)
{
    wchar_t* joined = nullptr;
    RewriteStringT(joined, L"abc", nullptr, nullptr, 0);
    RewriteStringT(joined, joined, L"/", joined, 0);
    EXPECT_EQ(Held(joined), L"abc/abc");
    std::free(joined);

    wchar_t* copied = nullptr;
    RewriteString(copied, L"xyz", 0);
    RewriteString(copied, copied, 0);
    EXPECT_EQ(Held(copied), L"xyz");
    WriteInString(copied, copied);
    EXPECT_EQ(Held(copied), L"xyzxyz");
    delete[] copied;
}

TEST(HeapWideString, RewriteStringFromStrings)
{
    wchar_t* malloced = nullptr;
    RewriteStringT(malloced, wxString("path"), 0);
    EXPECT_EQ(Held(malloced), L"path");
    RewriteStringT(malloced, wxString(), 0);
    EXPECT_EQ(Held(malloced), L"<null>");
    RewriteStringT(malloced, wxString(), 1);
    EXPECT_EQ(Held(malloced), L"");
    std::free(malloced);

    wchar_t* array = nullptr;
    RewriteString(array, wxString("name"), 0);
    EXPECT_EQ(Held(array), L"name");
    RewriteString(array, wxString(), 0);
    EXPECT_EQ(Held(array), L"<null>");
    RewriteString(array, wxString(), 1);
    EXPECT_EQ(Held(array), L"");
    delete[] array;
}

TEST(HeapWideString, RewriteStringFromWideTexts)
{
    wchar_t* target = nullptr;
    RewriteString(target, static_cast<const wchar_t*>(nullptr), 0);
    EXPECT_EQ(Held(target), L"");
    RewriteString(target, L"", 0);
    EXPECT_EQ(Held(target), L"<null>");
    RewriteString(target, L"", 1);
    EXPECT_EQ(Held(target), L"");
    RewriteString(target, L"text", 0);
    EXPECT_EQ(Held(target), L"text");
    delete[] target;
}

TEST(HeapWideString, WriteInStringAppends)
{
    wchar_t* target = nullptr;
    WriteInString(target, L"first");
    EXPECT_EQ(Held(target), L"first");
    WriteInString(target, nullptr);
    EXPECT_EQ(Held(target), L"first");
    WriteInString(target, L" second");
    EXPECT_EQ(Held(target), L"first second");
    delete[] target;
}

TEST(HeapWideString, LoadStringOnlyFromAText)
{
    wxString out = "kept";
    ZDxLoadString(out, nullptr);
    EXPECT_EQ(out, "kept");
    ZDxLoadString(out, L"new");
    EXPECT_EQ(out, "new");
}

} // namespace
