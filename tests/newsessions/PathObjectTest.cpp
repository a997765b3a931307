#include "newsessions/model/PathObject.h"
#include "newsessions/model/PathHistory.h"

#include <gtest/gtest.h>

namespace {

PathObject HistoryEntry(const wxString& path, const wxString& display = wxString())
{
    PathObject entry;
    entry.m_path = path;
    entry.m_displayPath = display;
    return entry;
}

PathObject WithItems()
{
    PathObject entry = HistoryEntry("ftp://host/dir/", "ftp://host/dir/");
    RemoteFileItem folder{"dir", "/dir/", true, {{"a.txt", "/dir/a.txt", false, {}}}};
    entry.m_ftpItems = std::make_unique<std::vector<RemoteFileItem>>(1, folder);
    entry.m_valid = true;
    entry.m_accountName = "account";
    entry.m_dateTime1 = wxDateTime::Now();
    return entry;
}

TEST(PathObjectTest, EqualityLooksAtDisplayPathPathAndFlagOnly)
{
    struct Case
    {
        PathObject a, b;
        bool equal;
    };
    PathObject validCopy = HistoryEntry("/a", "/a");
    validCopy.m_valid = true;
    validCopy.m_accountName = "x";
    PathObject flagged = HistoryEntry("/a", "/a");
    flagged.m_pathFlag = true;
    const Case cases[] = {
        {HistoryEntry("/a", "/a"), HistoryEntry("/a", "/a"), true},
        {HistoryEntry("/a", "/a"), HistoryEntry("/a", "/b"), false},
        {HistoryEntry("/a"), HistoryEntry("/a", "/a"), false},
        {HistoryEntry("/A", "/A"), HistoryEntry("/a", "/a"), false},
        {HistoryEntry("/a", "/a"), validCopy, true},
        {HistoryEntry("/a", "/a"), flagged, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.IsPathEqual(c.b), c.equal) << c.a.m_path << " / " << c.b.m_path;
}

TEST(PathObjectTest, CopiesOwnTheirRemoteItemsAndNeverTheDates)
{
    auto source = std::make_unique<PathObject>(WithItems());
    PathObject copy(*source);
    PathObject assigned = HistoryEntry("/other");
    assigned = *source;
    source.reset();
    for (const PathObject* entry : {&copy, &assigned}) {
        ASSERT_TRUE(entry->m_ftpItems);
        ASSERT_EQ(entry->m_ftpItems->size(), 1u);
        EXPECT_EQ((*entry->m_ftpItems)[0].children.at(0).name, "a.txt");
        EXPECT_TRUE(entry->m_valid);
        EXPECT_EQ(entry->m_accountName, "account");
        EXPECT_FALSE(entry->m_dateTime1.IsValid());
    }
}

TEST(PathObjectTest, AssigningOrResettingDropsRemoteItems)
{
    PathObject target = WithItems();
    target = HistoryEntry("/plain");
    EXPECT_FALSE(target.m_ftpItems);

    PathObject reset = WithItems();
    const PathObject& itself = reset;
    reset = itself;
    ASSERT_TRUE(reset.m_ftpItems);
    reset.ResetPathObjectData(false);
    EXPECT_FALSE(reset.m_ftpItems);
    EXPECT_FALSE(reset.m_valid);
    EXPECT_TRUE(reset.m_accountName.empty());
    EXPECT_TRUE(reset.IsPathEqual(PathObject()));
}

TEST(PathHistoryTest, AddingKeepsTheFirstOfEqualEntries)
{
    PathHistory history;
    PathObject first = HistoryEntry("/a", "/a");
    PathObject sameButValid = first;
    sameButValid.m_valid = true;
    sameButValid.m_accountName = "x";
    history.AddItemToHistory(first);
    history.AddItemToHistory(HistoryEntry("/b", "/b"));
    history.AddItemToHistory(sameButValid);
    history.AddItemToHistory(first);
    ASSERT_EQ(history.m_pathList.size(), 2u);
    EXPECT_EQ(history.m_pathList[0].m_path, "/a");
    EXPECT_FALSE(history.m_pathList[0].m_valid);
    EXPECT_EQ(history.m_pathList[1].m_path, "/b");
    EXPECT_TRUE(history.IsPathInHistory(sameButValid));
    EXPECT_FALSE(history.IsPathInHistory(HistoryEntry("/b")));
}

TEST(PathHistoryTest, SetListAndAssignmentTakeTheSourceAsItIs)
{
    PathHistory history;
    history.AddItemToHistory(HistoryEntry("/old"));
    const std::vector<PathObject> repeats = {HistoryEntry("/x"), HistoryEntry("/x"),
                                             HistoryEntry("/y")};
    history.SetHistoryList(&repeats);
    ASSERT_EQ(history.m_pathList.size(), 3u);

    PathHistory other;
    other.AddItemToHistory(HistoryEntry("/z"));
    history = other;
    ASSERT_EQ(history.m_pathList.size(), 1u);
    EXPECT_EQ(history.m_pathList[0].m_path, "/z");
    const PathHistory& itself = history;
    history = itself;
    EXPECT_EQ(history.m_pathList.size(), 1u);

    history.SetHistoryList(&history.m_pathList);
    EXPECT_EQ(history.m_pathList.size(), 1u);
    history.SetHistoryList(nullptr);
    EXPECT_TRUE(history.m_pathList.empty());
}

} // namespace
