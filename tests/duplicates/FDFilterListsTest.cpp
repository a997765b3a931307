/*
 * Runs entries through FDFilterLists and compares both the verdict and the exact message, then
 * checks the order a list keeps as entries are added and removed. The two tests share no state, as
 * each builds its own lists. In the first one the Set calls must come before the rows run, because
 * the duplicate rows are refused on account of entries already there.
 */
#include "duplicates/FDFilterLists.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(FDFilterLists, EntriesAreCheckedByTheirKind)
{
    FDFilterLists lists;
    // This entry sits in the include list alone, yet the exclude list refuses it too, so the two
    // are checked against one another. "*.TXT" passes, so the comparison minds case.
    lists.Set(FDFilterLists::kInclude, {"*.txt"});
    lists.Set(FDFilterLists::kExcludedFolders, {"/u/tmp"});
    struct Case
    {
        int kind;
        wxString text;
        const char* message; // "" when accepted
    };
    const Case cases[] = {
        {FDFilterLists::kExclude, "*.txt",
         "Include file list has the same item. Please add another item."},
        {FDFilterLists::kInclude, "*.txt",
         "Include file list has the same item. Please add another item."},
        {FDFilterLists::kExclude, "*.TXT", ""},
        {FDFilterLists::kExclude, "a/b", "Special characters are not allowed"},
        {FDFilterLists::kInclude, "a:b", "Special characters are not allowed"},
        {FDFilterLists::kInclude, "a|b", "Special characters are not allowed"},
        {FDFilterLists::kInclude, "..", "Special characters are not allowed"},
        {FDFilterLists::kInclude, "", "Please enter a valid item to be added."},
        {FDFilterLists::kInclude, wxString(300, 'a'), "Please enter a valid item to be added."},
        {FDFilterLists::kInclude, "photo?.jp#", ""},
        {FDFilterLists::kExcludedFolders, "/u/*/cache", ""},
        {FDFilterLists::kExcludedFolders, "/u/tmp", "Duplicate item. Please add another item."},
        {FDFilterLists::kExcludedFolders, "/u/<x>", "Special characters are not allowed"},
        {FDFilterLists::kExcludedFolders, "/u/a\tb", "Special characters are not allowed"},
    };
    for (const Case& c : cases) {
        wxString message;
        EXPECT_EQ(lists.IsValidEntry(c.kind, c.text, message), *c.message == 0) << c.text;
        // Accepted rows expect an empty text, so a message left behind on success fails here as
        // well.
        EXPECT_EQ(message, c.message) << c.text;
    }
}

TEST(FDFilterLists, AddedEntriesComeFirstAndRemovedOnesGo)
{
    FDFilterLists lists;
    wxString message;
    for (const char* entry : {"*.a", "*.b", "*.c"})
        ASSERT_TRUE(lists.Add(FDFilterLists::kExclude, entry, message));
    EXPECT_EQ(lists.List(FDFilterLists::kExclude), (std::vector<wxString>{"*.c", "*.b", "*.a"}));
    // After three adds, index 0 is "*.c" and index 1 is "*.b", so removing {1, 0} must leave
    // "*.a".
    EXPECT_EQ(lists.Remove(FDFilterLists::kExclude, {1, 0}), 0);
    EXPECT_EQ(lists.List(FDFilterLists::kExclude), (std::vector<wxString>{"*.a"}));
    EXPECT_TRUE(lists.List(FDFilterLists::kInclude).empty());
}

} // namespace
