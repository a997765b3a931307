// The window's remote account records: stored order kept across load and save, the
// oldest prefix record deciding, and remote files' ignore options.
#include "duplicates/FDAccountStore.h"

#include <gtest/gtest.h>

namespace {

TEST(FDAccountStore, LoadKeepsTheStoredOrderSoTheCapDropsTheOldest)
{
    wxArrayString stored;
    for (int i = 0; i < 60; ++i)
        stored.push_back(wxString::Format("ftp://h:21/d%d/\tacc%d", i, i));
    // Three malformed records go in behind the first: no tab, nothing before the tab, nothing
    // after it. The result runs from d0 to d46 without a gap, so they are skipped and take none of
    // the 47 places, and d47 to d59 are dropped.
    stored.insert(stored.begin() + 1, "no tab");
    stored.insert(stored.begin() + 2, "\tleading");
    stored.insert(stored.begin() + 3, "ftp://h/empty\t");
    FTPAccountsList list;
    LoadFTPAccountsList(list, stored);
    wxArrayString saved;
    ASSERT_TRUE(SaveFTPAccountsList(list, saved));
    ASSERT_EQ(saved.size(), 47u);
    EXPECT_EQ(saved[0], "ftp://h:21/d0/\tacc0");
    EXPECT_EQ(saved[46], "ftp://h:21/d46/\tacc46");
    // Loading what was saved gives the same items again.
    LoadFTPAccountsList(list, saved);
    wxArrayString again;
    ASSERT_TRUE(SaveFTPAccountsList(list, again));
    EXPECT_EQ(again, saved);
}

TEST(FDAccountStore, EmptyListLeavesTheStoredValue)
{
    FTPAccountsList list;
    wxArrayString stored;
    stored.push_back("ftp://h/\ta");
    // The array starts with one entry, so clearing it would show.
    EXPECT_FALSE(SaveFTPAccountsList(list, stored));
    EXPECT_EQ(stored.size(), 1u);
}

TEST(FDAccountStore, PrefixModeTakesTheOldestMatchingRecord)
{
    FTPAccountsList list;
    // Both records are prefixes of the path looked up below. A was added first and wins, although
    // B's prefix is longer.
    list.AddFTPAccontToList("ftp://h:21/", "A");
    list.AddFTPAccontToList("ftp://h:21/pub/", "B");
    wxString account;
    ASSERT_TRUE(list.FindAccountByPrefix("ftp://h:21/pub/x.txt", account));
    EXPECT_EQ(account, "A");
    EXPECT_FALSE(list.FindAccountByPrefix("ftp://other/", account));
    // The lookup by path finds B's record even without the final slash.
    ASSERT_TRUE(list.FindAccountByPath("ftp://h:21/pub", account));
    EXPECT_EQ(account, "B");
}

TEST(FDAccountStore, RemoteIgnoreOptions)
{
    zdxDuplicateCriteria criteria;
    criteria.m_ignoreHiddenFiles = 1;
    // True means the file is kept. The empty file "a" passes until zero-byte files are ignored as
    // well.
    EXPECT_FALSE(ApplyIgnoreOptionsForFTP(criteria, ".profile", 10));
    EXPECT_TRUE(ApplyIgnoreOptionsForFTP(criteria, "a", 0));
    criteria.m_ignoreZeroBytes = 1;
    EXPECT_FALSE(ApplyIgnoreOptionsForFTP(criteria, "a", 0));
}

} // namespace
