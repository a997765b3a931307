// The hide lists and their stored text.
#include "foldersession/FolderHideLists.h"
#include "Config/NativePath.h"

#include <gtest/gtest.h>

namespace {

// Goes through the native path conversion so that names which are not valid UTF-8, such as one
// ending in the byte 0xFF, can be listed too.
std::wstring Bytes(const std::string& bytes)
{
    return FromNativeBytes(bytes);
}

TEST(FolderHideLists, StoredTextRoundTripsOddPathsAndReadsOldTextsAsBefore)
{
    FolderHideLists lists;
    // The bar separates paths in the stored text, so names holding it inside, at the end or
    // doubled are the hard cases. A plain split would turn "/t/a|b" into two paths.
    const std::vector<std::wstring> paths = {Bytes("/t/a|b"),   Bytes("/t/semi;colon"),
                                             Bytes("/t/n\xFF"), Bytes("/t/caf\xE9"),
                                             Bytes("/t/end|"),  Bytes("/t/||two")};
    for (const std::wstring& path : paths)
        lists.AddPath(1, path, true, true);
    // The last argument is false, so this path is marked but not hidden, and only hidden paths are
    // stored.
    lists.AddPath(1, L"/t/marked-only", true, false);
    wxString text;
    ASSERT_TRUE(lists.GetHidePaths(1, text));
    EXPECT_EQ(text.Find("marked-only"), wxNOT_FOUND);
    FolderHideLists loaded;
    // Saved from list 1 and loaded into list 2: the text does not depend on the list number.
    loaded.LoadHidePaths(2, text);
    wxString again;
    loaded.GetHidePaths(2, again);
    EXPECT_EQ(again, text);
    for (const std::wstring& path : paths)
        EXPECT_TRUE(loaded.IsPathInList(2, path, false)) << wxString(path);
    // An equal count shows that no path was split into pieces or dropped.
    EXPECT_EQ(loaded.HiddenCount(2), paths.size());

    // Texts written before: each path and "|"; an empty piece ends the reading.
    FolderHideLists old;
    old.LoadHidePaths(1, "/first|/second|");
    EXPECT_TRUE(old.IsPathInList(1, L"/first", false));
    EXPECT_TRUE(old.IsPathInList(1, L"/second", false));
    FolderHideLists cut;
    cut.LoadHidePaths(1, "/first||/second|/third");
    EXPECT_TRUE(cut.IsPathInList(1, L"/first", false));
    EXPECT_FALSE(cut.IsPathInList(1, L"/second", false));
    EXPECT_EQ(cut.HiddenCount(1), 1u);
    wxString stored;
    old.GetHidePaths(1, stored);
    EXPECT_EQ(stored, "/first|/second|");
}

TEST(FolderHideLists, FilesAndFoldersAreLookedUpByTheirFullPaths)
{
    FolderHideLists lists;
    lists.AddPath(1, L"/r/sub/file", true, false);
    lists.AddPath(2, L"/q/folder", true, true);
    EXPECT_TRUE(lists.IsFileHidden(1, L"/r/sub/", L"file"));
    EXPECT_TRUE(lists.IsFileHidden(1, L"/r/sub", L"file"));
    EXPECT_FALSE(lists.IsFileHidden(2, L"/r/sub/", L"file"));
    // With a null name the folder path itself is looked up, and its trailing slash is ignored. A
    // list number without a list, such as 4 below, gives false.
    EXPECT_TRUE(lists.IsFileHidden(2, L"/q/folder/", nullptr));
    EXPECT_FALSE(lists.IsFileHidden(4, L"/q/folder/", nullptr));
    // The first argument chooses marked or hidden paths; the second decides whether list 3 counts
    // as well, as the checks on "/c/x" show.
    EXPECT_TRUE(lists.AreMarkedHiddenFiles(true, false));
    EXPECT_TRUE(lists.AreMarkedHiddenFiles(false, false));
    lists.RemoveMarked();
    EXPECT_FALSE(lists.AreMarkedHiddenFiles(true, false));
    lists.AddPath(3, L"/c/x", true, false);
    EXPECT_FALSE(lists.AreMarkedHiddenFiles(true, false));
    EXPECT_TRUE(lists.AreMarkedHiddenFiles(true, true));
    lists.HideAll();
    EXPECT_EQ(lists.HiddenCount(3), 1u);
    lists.RemoveHidden();
    EXPECT_FALSE(lists.AreMarkedHiddenFiles(false, true));
    lists.AddPath(1, L"/same", true, false);
    // Adding a listed path again does not change its entry, so it stays marked and does not become
    // hidden.
    lists.AddPath(1, L"/same", true, true);
    EXPECT_EQ(lists.HiddenCount(1), 0u);
}

} // namespace
