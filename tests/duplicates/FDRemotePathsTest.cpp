// The path forms remote search folders name their files by.
#include "duplicates/FDRemotePaths.h"

#include <gtest/gtest.h>

namespace {

TEST(FDRemotePaths, RemotePathParts)
{
    EXPECT_EQ(GetRemotePath("ftp://host:21/pub/a.txt"), "pub/a.txt");
    EXPECT_EQ(GetRemotePath("sftp://host:22/~/a.txt"), "~/a.txt");
    EXPECT_EQ(GetRemotePath("ftp://host:21/"), "");
    // With no slash after the port there is no path part, and the result is what follows "://".
    EXPECT_EQ(GetRemotePath("ftp://host:21"), "host:21");
    FTPAccountsList list;
    list.AddFTPAccontToList("ftp://h:21/pub/", "id1");
    const std::map<wxString, wxString> accounts{{"id1", "Work"}};
    wxString local = "kept";
    // The file lies two levels below the registered folder, and the local name still joins the
    // account name to the path from "pub" on.
    EXPECT_EQ(GetFTPAccountName(list, accounts, "ftp://h:21/pub/x/y.txt", local, true), "Work");
    EXPECT_EQ(local, "Workpub/x/y.txt");
    EXPECT_EQ(DownloadFolderName(local), "Workpub_x_y.txt");
    // The preset value makes a write to the out parameter visible when the last argument is false.
    wxString untouched = "kept";
    EXPECT_EQ(GetFTPAccountName(list, accounts, "ftp://h:21/pub/x/y.txt", untouched, false), "");
    EXPECT_EQ(untouched, "kept");
}

} // namespace
