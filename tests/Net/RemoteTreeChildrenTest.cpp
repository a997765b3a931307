/*
 * Checks with a table that RemoteTreeItemFolder turns an item's path or full address into a folder
 * without a trailing slash, except for the root.
 */
#include "Net/RemoteTreeChildren.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteTreeItemFolder, TheAccountsItemIsTheRootAndAnAddressGivesItsDecodedPath)
{
    // Decoding happens once: "%25kept" becomes "%kept" and goes no further.
    const struct
    {
        const char* itemPath;
        const char* folder;
    } cases[] = {
        {"", "/"},
        {"/", "/"},
        {"/pub/", "/pub"},
        {"/pub/docs", "/pub/docs"},
        {"ftp://host:21/pub/two%20words/", "/pub/two words"},
        {"sftp://user@host:22/home/u/%25kept", "/home/u/%kept"},
        {"ftp://host:21", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::RemoteTreeItemFolder(c.itemPath), c.folder) << c.itemPath;
}

} // namespace
