#include "FolderSynchronization/CDMSUndoRedo.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

stDMSUndoRedo Record(unsigned char side, const wxString& path)
{
    stDMSUndoRedo record;
    record.side = side;
    record.file_path = path;
    return record;
}

TEST(CDMSUndoRedo, MatchesBySideAndExactPathAndKeepsLongPathsWhole)
{
    CDMSUndoRedo list;
    stDMSUndoRedo out;
    EXPECT_EQ(list.IsItemInDMSUndoRedo(L"/a", 1), 0);
    EXPECT_EQ(list.GetElementByNum(0, out), 0);
    const wxString longPath = "/" + wxString(800, 'p');
    list.AddElement(Record(1, "/dl/File"));
    list.AddElement(Record(1, longPath));
    const struct
    {
        const wchar_t* path;
        unsigned char side;
        int found;
    } cases[] = {{L"/dl/File", 1, 1},
                 {L"/dl/File", 2, 0},
                 {L"/dl/file", 1, 0},
                 {L"/dl/File/", 1, 0},
                 {longPath.wc_str(), 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(list.IsItemInDMSUndoRedo(c.path, c.side), c.found) << c.path;
    ASSERT_EQ(list.GetElementByNum(1, out), 1);
    EXPECT_EQ(out.file_path, longPath); // not cut to 782 characters: that names another file
    EXPECT_EQ(list.GetElementByNum(-1, out), 0);
}

TEST(CDMSUndoRedo, RemovalsByPathAndBySide)
{
    CDMSUndoRedo list;
    list.AddElement(Record(1, "/f"));
    list.AddElement(Record(1, "/f"));
    list.RemoveItemFromDMSUndoRedo(L"/f", 1);
    EXPECT_EQ(list.IsItemInDMSUndoRedo(L"/f", 1), 1);
    list.RemoveItemFromDMSUndoRedo(L"/f", 1);
    EXPECT_EQ(list.IsItemInDMSUndoRedo(L"/f", 1), 0);
    list.RemoveItemFromDMSUndoRedo(L"/none", 1);
    for (const auto& [side, path] :
         std::vector<std::pair<int, const char*>>{{2, "/a"}, {2, "/b"}, {1, "/c"}, {2, "/d"}})
        list.AddElement(Record(static_cast<unsigned char>(side), path));
    list.RemoveItemFromDMSUndoRedo(nullptr, 2);
    list.AddElement(Record(3, "/e"));
    stDMSUndoRedo out;
    ASSERT_EQ(list.Count(), 2);
    list.GetElementByNum(0, out);
    EXPECT_EQ(out.file_path, "/c");
    list.GetElementByNum(1, out);
    EXPECT_EQ(out.file_path, "/e");
}

TEST(CDMSUndoRedo, AccountsPerSide)
{
    CDMSUndoRedo list;
    list.SetAccounts(L"one", L"two", L"three");
    list.SetAccounts(nullptr, L"second", nullptr);
    wxString a, b, c;
    list.GetAccounts(a, b, c);
    EXPECT_EQ(a + "," + b + "," + c, "one,second,three");
    list.InitVariables(0);
    list.GetAccounts(a, b, c);
    EXPECT_EQ(b, "second");
    list.InitVariables(1);
    list.GetAccounts(a, b, c);
    EXPECT_TRUE(a.empty() && b.empty() && c.empty());
}

TEST(CDMSUndoRedo, AppendsAndRemovalsFromTwoThreadsLeaveAConsistentList)
{
    CDMSUndoRedo list;
    constexpr int kEach = 5000;
    std::thread producer([&] {
        for (int i = 0; i < kEach; ++i)
            list.AddElement(Record(1, wxString::Format("/p%d", i)));
    });
    std::thread other([&] {
        for (int i = 0; i < kEach; ++i) {
            list.AddElement(Record(2, wxString::Format("/q%d", i)));
            list.RemoveItemFromDMSUndoRedo(wxString::Format("/q%d", i).wc_str(), 2);
        }
    });
    producer.join();
    other.join();
    EXPECT_EQ(list.Count(), kEach);
    stDMSUndoRedo out;
    for (int i = 0; i < kEach; i += 997)
        EXPECT_EQ(list.IsItemInDMSUndoRedo(wxString::Format("/p%d", i).wc_str(), 1), 1);
    EXPECT_EQ(list.GetElementByNum(kEach - 1, out), 1);
}

} // namespace
