// The checksum settlement a folder run with remote sides makes before its engine
// starts: the servers are asked only when the session uses checksums, each remote
// side's server through its account, the shared command chosen without a question,
// and the user's answer deciding the run when there is none.
#include "comparewindow/model/FolderRemoteStart.h"
#include "folders/ServedFolderRemoteFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Settles the checksum command for a run against a scripted server query and a scripted user, then
// tries the real query on a fake file service. MasksQuery answers with a fixed mask for each side
// and records the accounts it was asked for, so a test can check both the outcome and which
// servers were contacted. The settlement combines the masks, and the callback supplies the user's
// answer when they have no command in common.
class MasksQuery : public RemoteFeatureQuery
{
public:
    explicit MasksQuery(std::vector<int> masks) : m_masks(std::move(masks)) {}
    int GetFTPCRCMode(int side, const wxString&, const wxString& account) override
    {
        asked.push_back(account);
        // Sides count from 1 and the masks from 0.
        return m_masks[side - 1];
    }
    std::vector<wxString> asked;

private:
    std::vector<int> m_masks;
};

// The cases cover both ways to skip the query, a shared command, and both answers to the question.
TEST(FolderRemoteStart, ChecksumsAreSettledOnlyWhenUsedAndTheUserDecidesWithoutOne)
{
    struct Case
    {
        const char* what;
        bool useChecksums;
        bool remote[3];
        // Each bit is one command, and -1 fills the sides that are not remote. The lowest shared
        // bit wins: 12 is 8 + 4 and gives 4; 3 and 6 share 2; 1 and 2 share nothing, so the user
        // is asked.
        std::vector<int> masks;
        bool answer; // the user's, when asked
        bool asked;
        // Held as run, confirmed and command. OK without a shared command still runs, but
        // unconfirmed and with command 0; Abort clears run as well.
        FolderRemoteStart expected;
        std::vector<wxString> queried;
    };
    const Case cases[] = {
        {"checksums not used",
         false,
         {false, true, false},
         {-1, 3, -1},
         true,
         false,
         {true, 0, 0},
         {}},
        {"no remote side",
         true,
         {false, false, false},
         {-1, -1, -1},
         true,
         false,
         {true, 0, 0},
         {}},
        {"one server's lowest command",
         true,
         {false, true, false},
         {-1, 12, -1},
         true,
         false,
         {true, 1, 4},
         {"acct-2"}},
        {"two servers share XMD5",
         true,
         {true, true, false},
         {3, 6, -1},
         true,
         false,
         {true, 1, 2},
         {"acct-1", "acct-2"}},
        {"no shared command, OK",
         true,
         {true, true, false},
         {1, 2, -1},
         true,
         true,
         {true, 0, 0},
         {"acct-1", "acct-2"}},
        {"no command at all, Abort",
         true,
         {false, true, false},
         {-1, 0, -1},
         false,
         true,
         {false, 0, 0},
         {"acct-2"}},
    };
    const wxString paths[3] = {"ftp://h:21/a/", "sftp://h:22/b/", ""};
    const orv::RemoteAddress addresses[3] = {{"acct-1", "/a"}, {"acct-2", "/b"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MasksQuery query(c.masks);
        wxString question;
        // The callback stands in for the message box. It stores the text, so a question left empty
        // proves that the user was never asked.
        const FolderRemoteStart start = SettleRemoteChecksums(
            query, paths, addresses, c.remote, c.useChecksums, 1, [&](const wxString& text) {
                question = text;
                return c.answer;
            });
        EXPECT_EQ(start.run, c.expected.run);
        EXPECT_EQ(start.confirmed, c.expected.confirmed);
        EXPECT_EQ(start.command, c.expected.command);
        // Compares accounts and their order, so an extra query, or one to a local side, fails too.
        EXPECT_EQ(query.asked, c.queried);
        EXPECT_EQ(!question.empty(), c.asked);
        if (c.asked)
            EXPECT_TRUE(question.EndsWith("ZD will compare the folders using Full mode."));
    }
}

// The real query passes on the server's feature mask, here 2 + 4 = 6, and answers 0 when it has no
// account or no file service to ask through.
TEST(FolderRemoteStart, TheFeatureQueryAsksTheSidesAccountsServer)
{
    ServedFolderRemoteFiles served("/nonexistent");
    served.features = orv::RemoteFeatureXMD5 | orv::RemoteFeatureXSHA1;
    RemoteFilesFeatureQuery query(&served, nullptr);
    EXPECT_EQ(query.GetFTPCRCMode(2, "sftp://served/x", "served"), 6);
    EXPECT_EQ(query.GetFTPCRCMode(2, "sftp://served/x", ""), 0); // no account: not asked
    RemoteFilesFeatureQuery unreachable(nullptr, nullptr);
    EXPECT_EQ(unreachable.GetFTPCRCMode(1, "sftp://served/x", "served"), 0);
}

} // namespace
