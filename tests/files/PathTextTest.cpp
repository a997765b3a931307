#include "files/PathText.h"

#include "services/HeapWideString.h"

#include <gtest/gtest.h>

namespace {

TEST(PathText, RelativePathRespectsFolderBoundaries)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/a/", "/a/b", "b"},
        {"/a", "/a/b/c", "b/c"},
        {"/a", "/ab/c", ""}, // /a is not the folder
                             // that holds /ab
        {"/a/b", "/a/b", ""},
        {"", "/a/b", ""},
        {"/a/b", "", ""},
        {"/A", "/a/b", ""},
        {"/", "/x", "x"},
    };
    for (const auto& [base, full, expected] : cases) {
        wxString out = "stale";
        GetRelativePath(base, full, out);
        EXPECT_EQ(out, expected) << base << " / " << full;
    }
}

TEST(PathText, CommonFolderOfTwoPaths)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/home/u/left/a/x.txt", "/home/u/left/b/y.txt", "/home/u/left/"},
        {"/a/bc/x", "/a/bd/y", "/a/"},
        {"/a/b", "/a/b/c", "/a/b"},
        {"/a/b/c", "/a/b", "/a/b"},
        {"/a/b", "/a/bc", "/a/"}, // a shorter text is no folder of a longer name
        {"/a/b/", "/a/b/", "/a/b/"},
        {"", "/x", ""},
        {"/x", "", "/x"},
        // Only the root in common: the first path stays, never "/".
        {"/home/u/left/x", "/srv/right/y", "/home/u/left/x"},
        {"/x/y", "/", "/x/y"},
        {"x/a", "y/b", "x/a"},
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(GetLCSPath(a, b), expected) << a << " , " << b;
}

struct AbbreviateCase
{
    const wchar_t* path;
    int count;
    int skip;
    bool shortened;
    const wchar_t* expected;
};

TEST(PathText, AbbreviateReplacesFolderNamesByDots)
{
    const AbbreviateCase cases[] = {
        {L"/a/b/c/d.txt", 1, 0, true, L"/.../b/c/d.txt"},
        {L"/a/b/c/d.txt", 2, 0, true, L"/.../c/d.txt"},
        {L"/a/b/c/d.txt", 1, 1, true, L"/a/.../c/d.txt"},
        {L"/a/b/c/d.txt", 4, 0, false, L"/a/b/c/d.txt"},
        {L"a//b", 1, 0, false, L"a//b"},
        {L"/a/", 1, 1, false, L"/a/"},
        {L"noslash", 1, 0, false, L"noslash"},
        {L"/a/b", 0, 0, false, L"/a/b"},
    };
    for (const AbbreviateCase& c : cases) {
        wchar_t* buffer = nullptr;
        RewriteString(buffer, c.path, 1);
        EXPECT_EQ(AbbreviatePathW(buffer, c.count, c.skip), c.shortened) << c.path;
        EXPECT_EQ(std::wstring(buffer), c.expected) << c.path;
        delete[] buffer;
    }
    wchar_t* none = nullptr;
    EXPECT_FALSE(AbbreviatePathW(none, 1, 0));
}

} // namespace
