/*
 * Keeps accounts in memory by id and, beside them, a record of which ids were inserted and
 * removed. Insert finds the id in the settings it is given, and the tests read the record back
 * through ChangedIds and RemovedIds. Copying or swapping a list has to carry that record along
 * with the accounts.
 */
#include "Net/accounts/AccountList.h"
#include "Net/accounts/AccountKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

AccountSettings Named(const char* id, const char* name)
{
    return AccountSettings{{keyAccountId, id}, {keyAccountName, name}};
}

TEST(AccountList, ChangesAreRecordedOncePerRun)
{
    AccountList list;
    list.Insert(Named("A", "a"));
    list.Insert(Named("A", "a2"));
    list.Insert(Named("B", "b"));
    list.Insert(Named("A", "a3"));
    // Only an id equal to the last one recorded is skipped. The second insert of A adds nothing,
    // but after B it is recorded again, which gives A, B, A.
    EXPECT_EQ(list.ChangedIds(), (std::vector<wxString>{"A", "B", "A"}));
    EXPECT_EQ(list.GetAccountData("A")[keyAccountName], "a3");

    EXPECT_FALSE(list.Remove("unknown"));
    EXPECT_TRUE(list.Remove("A"));
    list.Insert(Named("A", "a"));
    EXPECT_TRUE(list.Remove("A"));
    // The insert between the two removals does not count: no other id was removed in between, so A
    // is recorded once.
    EXPECT_EQ(list.RemovedIds(), (std::vector<wxString>{"A"}));
}

TEST(AccountList, RemovingTwiceInARowRecordsOnce)
{
    AccountList list(AccountList::Accounts{{"A", Named("A", "a")}, {"B", Named("B", "b")}});
    // Accounts handed to the constructor are the starting state and not changes.
    EXPECT_TRUE(list.ChangedIds().empty());
    EXPECT_TRUE(list.Remove("A"));
    EXPECT_FALSE(list.Remove("A"));
    EXPECT_EQ(list.RemovedIds(), (std::vector<wxString>{"A"}));
}

TEST(AccountList, UnknownIdsGiveNothingAndChangeNothing)
{
    AccountList list;
    list.Insert(Named("A", "a"));
    // Asking for an unknown id must not create an account under it, which the later Find confirms.
    EXPECT_TRUE(list.GetAccountData("Z").empty());
    EXPECT_EQ(list.GetAccount("Z"), nullptr);
    EXPECT_TRUE(list.Find("A"));
    EXPECT_FALSE(list.Find("Z"));
    ASSERT_NE(list.GetAccount("A"), nullptr);
    EXPECT_EQ(list.GetAccount("A")->GetAccountId(), "A");
}

TEST(AccountList, NamesSortCaseSensitively)
{
    AccountList list;
    list.Insert(Named("1", "alpha"));
    list.Insert(Named("2", "Zulu"));
    list.Insert(AccountSettings{{keyAccountId, "3"}});
    std::map<wxString, wxString> names{{"keep", "me"}};
    // Names are added to what the map already holds, while the sorted vector below loses its old
    // content.
    list.GetAccountNameMap(names);
    EXPECT_EQ(names, (std::map<wxString, wxString>{
                         {"1", "alpha"}, {"2", "Zulu"}, {"3", ""}, {"keep", "me"}}));
    std::vector<std::pair<wxString, wxString>> sorted{{"old", "old"}};
    EXPECT_TRUE(AccountList::GetSortedVector(names, sorted));
    ASSERT_EQ(sorted.size(), 4u);
    // The empty name comes first, and Z sorts before a because capitals have the lower character
    // codes.
    EXPECT_EQ(sorted[0].second, "");
    EXPECT_EQ(sorted[1].second, "Zulu");
    EXPECT_EQ(sorted[2].second, "alpha");
}

TEST(AccountList, CopiesAndSwapsCarryTheChangeRecord)
{
    AccountList list;
    list.Insert(Named("A", "a"));
    list.Remove("A");
    AccountList copy = list;
    AccountList other;
    other.Swap(copy);
    EXPECT_EQ(other.ChangedIds(), list.ChangedIds());
    EXPECT_EQ(other.RemovedIds(), list.RemovedIds());
    EXPECT_TRUE(copy.ChangedIds().empty());
}

} // namespace
