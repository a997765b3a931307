/*
 * Pins how local paths become server paths and in what order items are queued for the server. One
 * table turns paths below the download folder into relative ones or expects a refusal, another
 * checks that a copied file pulls its parent folders into the queue ahead of it. The queue is a
 * plain std::list, optionally helped by a key set that must not change the result.
 */
#include "FolderSynchronization/RemoteSyncSide.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteSyncSide, RemotePathsComeOnlyFromBelowTheDownloadFolder)
{
    const struct
    {
        const char* folder;
        const char* local;
        const char* remote; // null: refused
    } cases[] = {
        {"/tmp/dl/", "/tmp/dl/a/b.txt", "a/b.txt"}, {"/tmp/dl", "/tmp/dl/b", "b"},
        {"/tmp/dl/", "/tmp/dlx/b", nullptr}, // a longer name is no prefix
        {"/tmp/dl/", "/tmp/dl", nullptr},           {"/tmp/dl/", "/tmp/dl/../etc/passwd", nullptr},
        {"/tmp/dl/", "/other/b", nullptr},
    };
    for (const auto& c : cases) {
        // Seeded so that a refusal can be seen to leave the output argument alone.
        wxString remote = "unchanged";
        EXPECT_EQ(GetFTPRemoteDirName(c.folder, c.local, remote), c.remote != nullptr) << c.local;
        EXPECT_EQ(remote, c.remote ? c.remote : "unchanged") << c.local;
    }
}

TEST(RemoteSyncSide, ListedItemsAreNotQueuedTwice)
{
    std::list<RemoteItem> list;
    AddFTPItemToList(list, {"acc", "a", false});
    AddFTPItemToList(list, {"acc", "a", false});
    // The folder flag is part of an item's identity: the same path as a folder is a second entry,
    // hence 2 and not 1.
    AddFTPItemToList(list, {"acc", "a", true});
    EXPECT_EQ(list.size(), 2u);
}

TEST(RemoteSyncSide, ACopyIsQueuedAfterTheFoldersOnItsWay)
{
    const struct
    {
        std::vector<const char*> copies;
        const char* queued; // path and kind, one a line
    } cases[] = {
        {{"f"}, "f file\n"},
        {{"A/B/f", "A/B/g"}, "A folder\nA/B folder\nA/B/f file\nA/B/g file\n"},
        {{"A//f"}, "A folder\nA//f file\n"},
        {{"A/B"}, "A folder\nA/B file\n"},
    };
    // A long list's keys give the same queue as searching the list.
    for (const bool keyed : {false, true})
        for (const auto& c : cases) {
            std::list<RemoteItem> list;
            // The keys describe one list, so each case starts with an empty pair of both.
            RemoteItemKeys keys;
            for (const char* copy : c.copies)
                AddFTPItemWithFolders(list, "acc", copy, false, keyed ? &keys : nullptr);
            wxString queued;
            for (const RemoteItem& item : list)
                queued += item.path + (item.folder ? " folder\n" : " file\n");
            EXPECT_EQ(queued, c.queued) << (keyed ? "keyed" : "searched");
        }
}

TEST(RemoteSyncSide, OnlyPlainNamesStayBelowTheServerFolder)
{
    // Dots are refused as whole path parts, not as characters: "..x" passes, "a/../b" does not.
    for (const char* good : {"a", "a/b", "with space/-dash", "..x", ".hidden"})
        EXPECT_TRUE(IsConfinedRemotePath(good)) << good;
    for (const char* bad : {"", "/a", "a/", "a//b", ".", "..", "a/../b", "./a"})
        EXPECT_FALSE(IsConfinedRemotePath(bad)) << bad;
}

} // namespace
