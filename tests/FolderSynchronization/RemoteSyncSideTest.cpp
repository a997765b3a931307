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
    AddFTPItemToList(list, {"acc", "a", true});
    EXPECT_EQ(list.size(), 2u);
}

TEST(RemoteSyncSide, TheSideThatIsNotThereYetSaysSo)
{
    NotAvailableRemoteSide side;
    wxString error;
    EXPECT_FALSE(side.Apply({{"acc", "a", false}}, true, error));
    EXPECT_EQ(error, "Synchronizing folders on a server is not available yet.");
    EXPECT_FALSE(side.Fetch({"acc", "a", false}, "/tmp/x", error));
}

} // namespace
