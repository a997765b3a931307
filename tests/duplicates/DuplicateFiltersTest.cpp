// The wildcard patterns of a search, row by row, then the three lists together.
#include "duplicates/DuplicateFilters.h"

#include <gtest/gtest.h>

namespace {

struct PatternRow
{
    const wchar_t* pattern;
    const wchar_t* text;
    bool match;
};

// Case is ignored, and a pattern must cover the whole text, so "*a" fails on "ab". A "?" takes
// exactly one character. A "#" takes one digit, not two and not a letter; it may also stand for
// nothing in "a#b" on "ab", but not in "file#.log" on "file.log". Keep these rows together when
// changing the matcher.
const PatternRow kPatternRows[] = {
    {L"*.txt", L"a.TXT", true},
    {L"*.txt", L".txt", true},
    {L"*.txt", L"a.txt.bak", false},
    {L"a?c", L"abc", true},
    {L"a?c", L"ac", false},
    {L"a?c", L"abbc", false},
    {L"file#.log", L"file1.log", true},
    {L"file#.log", L"file.log", false},
    {L"file#.log", L"file12.log", false},
    {L"file#.log", L"filex.log", false},
    {L"a#b", L"ab", true},
    {L"a#b", L"a5b", true},
    {L"*", L"", true},
    {L"**", L"anything", true},
    {L"", L"", true},
    {L"", L"a", false},
    {L"*a", L"ab", false},
    {L"*a*", L"ab", true},
    {L"*b*c", L"abxbyc", true},
    {L"photo*.JPG", L"Photo 1.jpg", true},
};

TEST(DuplicateFilters, CompareStringsRows)
{
    for (const PatternRow& row : kPatternRows)
        EXPECT_EQ(CompareStrings(row.pattern, row.text), row.match)
            << wxString(row.pattern) << " ~ " << wxString(row.text);
}

TEST(DuplicateFilters, ExcludeWinsOverIncludeAndEmptyIncludeAdmitsAll)
{
    // With no lists at all, nothing is turned away.
    const DuplicateFilters none;
    EXPECT_TRUE(none.EnumerateFile("x.tmp"));
    // The lists are files to include, files to exclude and excluded folders, in that order.
    // "x.tmp" matches both of the first two, and the exclusion decides.
    const DuplicateFilters both({"*"}, {"*.tmp"}, {});
    EXPECT_FALSE(both.EnumerateFile("x.tmp"));
    EXPECT_TRUE(both.EnumerateFile("x.txt"));
    const DuplicateFilters onlyText({"*.txt"}, {}, {});
    EXPECT_TRUE(onlyText.EnumerateFile("A.TXT"));
    EXPECT_FALSE(onlyText.EnumerateFile("a.md"));
}

struct FolderRow
{
    const char* entry;
    const char* path;
    bool isFolder;
    bool searched;
};

// An entry without a slash is matched against a folder's whole name, wherever the folder lies. One
// with a slash is matched as a path and covers files at any depth below; a slash at its end
// changes nothing, and wildcards work in both kinds.
const FolderRow kFolderRows[] = {
    {"node_modules", "/p/node_modules", true, false},
    {"node_modules", "/q/r/Node_Modules", true, false},
    {"node_modules", "/q/r/node_modules2", true, true},
    {"*cache*", "/home/u/.cache", true, false},
    {"/Users/me/tmp", "/Users/me/tmp/x.txt", false, false},
    {"/Users/me/tmp", "/Users/me/tmp/sub/y.txt", false, false},
    // An entry with "/" names that folder, never one whose name only begins alike.
    {"/Users/me/tmp", "/Users/me/tmp2/y.txt", false, true},
    {"/Users/me/tmp", "/Users/me/tmp2", true, true},
    {"/Users/me/tmp", "/Users/me/tmp", true, false},
    {"/Users/me/tmp/", "/Users/me/tmp/z", false, false},
    {"/Users/*/tmp", "/Users/you/tmp/z", false, false},
};

TEST(DuplicateFilters, ExcludedFolderRows)
{
    for (const FolderRow& row : kFolderRows) {
        // Only the folder list is filled, so a refusal can come from nothing else.
        const DuplicateFilters filters({}, {}, {row.entry});
        EXPECT_EQ(filters.EnumerateDir(row.path, row.isFolder), row.searched)
            << row.entry << " on " << row.path;
    }
}

} // namespace
