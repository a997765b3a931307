// Remote search folders before remote files exist: their path forms, the refusal at
// Start, and remote actions that say they are not available and change nothing.
#include "DuplicateSearchTestTools.h"

#include "duplicates/FDRemotePaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(FDRemotePaths, RemotePathParts)
{
    EXPECT_EQ(GetRemotePath("ftp://host:21/pub/a.txt"), "pub/a.txt");
    EXPECT_EQ(GetRemotePath("sftp://host:22/~/a.txt"), "~/a.txt");
    EXPECT_EQ(GetRemotePath("ftp://host:21/"), "");
    EXPECT_EQ(GetRemotePath("ftp://host:21"), "host:21");
    FTPAccountsList list;
    list.AddFTPAccontToList("ftp://h:21/pub/", "id1");
    const std::map<wxString, wxString> accounts{{"id1", "Work"}};
    wxString local = "kept";
    EXPECT_EQ(GetFTPAccountName(list, accounts, "ftp://h:21/pub/x/y.txt", local, true), "Work");
    EXPECT_EQ(local, "Workpub/x/y.txt");
    EXPECT_EQ(DownloadFolderName(local), "Workpub_x_y.txt");
    wxString untouched = "kept";
    EXPECT_EQ(GetFTPAccountName(list, accounts, "ftp://h:21/pub/x/y.txt", untouched, false), "");
    EXPECT_EQ(untouched, "kept");
}

TEST(FDRemotePaths, RemoteFoldersAreRefusedAtStartAndNeverSearched)
{
    TempDir dir;
    Write(dir.File("a"), "x");
    Write(dir.File("b"), "x");
    const std::vector<wxString> folders{wxString::FromUTF8(dir.Path().c_str()), "ftp://h:21/pub/",
                                        "sftp://me@h/x"};
    const std::vector<wxString> remote = RemoteSearchFolders(folders);
    EXPECT_EQ(RemoteSearchRefusal(remote),
              "Searching remote folders is not available yet:\nftp://h:21/pub/\nsftp://me@h/x");
    zdxDuplicateCriteria criteria = ContentCriteria({dir.Path()});
    criteria.m_searchFolders = folders;
    const SearchOutcome out = RunSearch(criteria);
    EXPECT_EQ(out.groups.size(), 1u);
    ASSERT_EQ(out.summary.refusedFolders.size(), 2u);
    EXPECT_EQ(out.summary.refusedFolders[0].reason, "Remote files are not available yet.");
}

TEST(FDRemotePaths, RemoteActionsSayTheyAreNotAvailable)
{
    UnavailableRemoteWork work;
    wxString reason;
    EXPECT_FALSE(work.Rename("ftp://h/a", "b", reason));
    EXPECT_EQ(reason, "Remote files are not available yet.");
    EXPECT_FALSE(work.Delete("ftp://h/a", reason));
    EXPECT_FALSE(work.Open("ftp://h/a", reason));
    EXPECT_FALSE(work.OpenContainingFolder("ftp://h/a", reason));
}

} // namespace
