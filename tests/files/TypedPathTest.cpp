#include "files/TypedPath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Typed
{
    int result;
    int isEmptyFile;
    int isWeb;
    int isRemote;
    std::wstring text;
};

Typed Typify(const std::wstring& input, int capacity = kTypedPathCapacity, int skipWeb = 0)
{
    std::vector<wchar_t> buffer(std::max(capacity, 1), L'\0');
    std::copy(input.begin(), input.begin() + std::min<size_t>(input.size(), buffer.size() - 1),
              buffer.begin());
    Typed out{-1, -1, -1, -1, L""};
    out.result = TestForFullPathW(buffer.data(), out.isEmptyFile, out.isWeb, out.isRemote, capacity,
                                  skipWeb);
    out.text = buffer.data();
    return out;
}

TEST(TypedPath, NormalisationTable)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/a/./b", L"/a/b"},
        {L"/a/b/../c", L"/a/c"},
        {L"/a/b/c/../../d", L"/a/d"},
        {L"/../x", L"/x"},
        {L"~/a/../b", L"~/b"},
        {L"x/../y", L"x/y"},
        {L"/a//b", L"/a//b"},
        {L"/a/b/..", L"/a/"},
        {L"/a/b/../..", L"/"},
        {L"/a/b/./", L"/a/b/"},
        {L"/a//..", L"/a/"},
        {L"\"/a/b c/\"", L"/a/b c/"},
        {L"/a/\"q\"/../b", L"/a/b"},
        {L"relative", L"relative"},
        {L"/..hidden/x..", L"/..hidden/x.."},
        {L"", L""},
    };
    for (const auto& [input, expected] : cases) {
        const Typed t = Typify(input);
        EXPECT_EQ(t.result, 0) << input;
        EXPECT_EQ(t.text, expected) << input;
        EXPECT_EQ(t.isWeb, 0);
        EXPECT_EQ(t.isRemote, 0);
        EXPECT_EQ(t.isEmptyFile, 0);
    }
}

// A file whose name holds double quotes keeps them; quotes around its path go.
TEST(TypedPath, QuotesOfAnExistingNameAreKept)
{
    TempDir dir;
    const std::string path = dir.File("say \"hi\".txt");
    TempDir::WriteFile(path, "hi\n");
    const std::wstring wide = wxString::FromUTF8(path).ToStdWstring();
    EXPECT_EQ(Typify(wide).text, wide);
    EXPECT_EQ(Typify(L"\"" + wide + L"\"").text, wide);
}

TEST(TypedPath, WebAndRemoteAreRecognisedAndLeftAlone)
{
    Typed t = Typify(L"HTTP://Example.org/a/../b");
    EXPECT_EQ(t.result, 1);
    EXPECT_EQ(t.isWeb, 1);
    EXPECT_EQ(t.text, L"HTTP://Example.org/a/../b");
    EXPECT_EQ(t.isEmptyFile, -1); // written only for the placeholder test

    t = Typify(L"HTTP://Example.org/a/../b", kTypedPathCapacity, 1);
    EXPECT_EQ(t.isWeb, 0);
    EXPECT_EQ(t.text, L"HTTP://Example.org/b"); // then an ordinary path

    t = Typify(L"\"sftp://host/a/../b\"");
    EXPECT_EQ(t.result, 1);
    EXPECT_EQ(t.isRemote, 1);
    EXPECT_EQ(t.text, L"sftp://host/a/../b");
}

TEST(TypedPath, EmptyFilePlaceholderIsKept)
{
    const Typed t = Typify(L"%EMPTY_FILE%");
    EXPECT_EQ(t.result, 0);
    EXPECT_EQ(t.isEmptyFile, 1);
    EXPECT_EQ(t.text, L"%EMPTY_FILE%");
}

TEST(TypedPath, SmallBufferIsRefusedUnchanged)
{
    const Typed t = Typify(L"\"/a/../b\"", kTypedPathCapacity - 1);
    EXPECT_EQ(t.result, 0);
    EXPECT_EQ(t.text, L"\"/a/../b\"");
    int e = 0, w = 0, r = 0;
    EXPECT_EQ(TestForFullPathW(nullptr, e, w, r, kTypedPathCapacity, 0), 0);
}

TEST(TypedPath, UnterminatedFullBufferStaysInside)
{
    std::vector<wchar_t> buffer(kTypedPathCapacity, L'a');
    buffer[0] = L'/';
    int e = 0, w = 0, r = 0;
    EXPECT_EQ(TestForFullPathW(buffer.data(), e, w, r, kTypedPathCapacity, 0), 0);
    EXPECT_EQ(std::wstring(buffer.data()).size(), size_t(kTypedPathCapacity - 1));
}

TEST(TypedPath, WebAddressOnlyAtTheStart)
{
    EXPECT_EQ(IsHTMLFileW(L"https://x"), 1);
    EXPECT_EQ(IsHTMLFileW(L"WWW.x.org"), 1);
    EXPECT_EQ(IsHTMLFileW(L" http://x"), 0);
    EXPECT_EQ(IsHTMLFileW(L"see http://x"), 0);
    EXPECT_EQ(IsHTMLFileW(L""), 0);
    EXPECT_EQ(IsHTMLFileW(nullptr), 0);
}

TEST(TypedPath, ComboPathBecomesFolderFormWithSingleSeparators)
{
    EXPECT_EQ(ValidateComboFilePath("a//b///c"), "a/b/c/");
    EXPECT_EQ(ValidateComboFilePath("ftp://h//x"), "ftp://h//x");
    EXPECT_EQ(ValidateComboFilePath(""), "");
    EXPECT_EQ(ValidateComboFilePath("/x/"), "/x/");
}

TEST(TypedPath, ExtraSeparatorsCollapseIntoFolderForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a//b", "/a/b/"},
        {"", "/"},
        {"/x/y.txt", "/x/y.txt/"},
        {"ftp://h//x", "ftp://h//x"},
    };
    for (const auto& [input, expected] : cases) {
        wxString path = input;
        RemoveExtraSlases(path);
        EXPECT_EQ(path, expected) << input;
    }
}

} // namespace
