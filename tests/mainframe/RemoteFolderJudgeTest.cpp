// What the start asks the servers of the command line's remote addresses: whether each
// names a folder, only when the answer changes the comparison, and nothing more once a
// server could not be asked, since its questions (a host key, a password) were answered.
#include "mainframe/RemoteFolderJudge.h"
#include "ParsedCommandLine.h"
#include "folders/ServedFolderRemoteFiles.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class RemoteFolderJudge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildTree(served.Path(), {TreeFile("tree/a.txt", "a\n"), TreeFile("tree/b.txt", "b\n")});
        ASSERT_EQ(::symlink("tree", served.File("linked").c_str()), 0);
        ASSERT_EQ(::symlink("tree/a.txt", served.File("linkedfile").c_str()), 0);
        orv::SetProgramRemoteFiles(files);
    }
    void TearDown() override { orv::SetProgramRemoteFiles(nullptr); }

    TempDir served;
    std::shared_ptr<ServedFolderRemoteFiles> files =
        std::make_shared<ServedFolderRemoteFiles>(served.Path());
};

TEST_F(RemoteFolderJudge, TellsAFolderOrALinkToOneFromAFileAndFromAServerThatCannotList)
{
    const struct
    {
        const char* address;
        RemoteEntryKind kind;
    } cases[] = {
        {"sftp://served/tree", RemoteEntryKind::kFolder},
        {"sftp://served/tree/", RemoteEntryKind::kFolder},
        {"sftp://served", RemoteEntryKind::kFolder},
        {"sftp://served/linked", RemoteEntryKind::kFolder},
        {"sftp://served/tree/a.txt", RemoteEntryKind::kFile},
        {"sftp://served/linkedfile", RemoteEntryKind::kFile},
        // The comparison then says what the server has there.
        {"sftp://served/tree/missing", RemoteEntryKind::kFile},
        {"sftp://elsewhere/tree", RemoteEntryKind::kFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        wxString error;
        EXPECT_EQ(ServerListsAs(*files, c.address, error), c.kind);
        EXPECT_TRUE(error.empty()) << error;
    }
    files->failListing = true;
    wxString error;
    EXPECT_EQ(ServerListsAs(*files, "sftp://served/tree", error), RemoteEntryKind::kUnknown);
    EXPECT_EQ(error, "425 Can't open data connection.");
}

struct JudgedStart
{
    std::vector<std::string> args;
    bool failing;  // the server cannot list
    int listings;  // the requests it gets
    unsigned mode; // the comparison chosen
    bool refused;  // the start is told why it cannot compare
};

TEST_F(RemoteFolderJudge, AsksWhatMattersAndStopsAtAServerThatCouldNotBeAsked)
{
    const std::string local = served.File("tree/b.txt");
    const JudgedStart cases[] = {
        // The link is listed twice: in its folder, and as a folder.
        {{"sftp://served/tree", "sftp://served/linked"}, false, 3, 1, false},
        {{"sftp://served/tree", local}, false, 0, 0, false},
        {{"sftp://served/tree", "sftp://served/linked"}, true, 1, 0, true},
        {{"sftp://served/tree", "sftp://served/tree/a.txt", "sftp://served/linked"},
         true,
         1,
         0,
         true},
    };
    for (const JudgedStart& c : cases) {
        SCOPED_TRACE(c.args.back() + (c.failing ? " (failing)" : ""));
        files->failListing = c.failing;
        files->listings = 0;
        ParsedLine line(c.args);
        zdxCmdLineProcessor processor;
        processor.ParseToken(line.parser);
        const wxString said = SettleRemoteCommandLineFolders(processor);
        EXPECT_EQ(files->listings, c.listings);
        EXPECT_EQ(processor.CompareMode(), c.mode);
        EXPECT_EQ(!said.empty(), c.refused) << said;
        if (c.refused) {
            EXPECT_NE(said.Find("sftp://served/tree"), wxNOT_FOUND) << said;
            EXPECT_NE(said.Find("425 Can't open data connection."), wxNOT_FOUND) << said;
        }
    }
}

} // namespace
