// A text pane's remote file: fetched with the server's listing recorded, sent back only
// after the server's file was found as it was, or the user said to overwrite it. The
// server here is a folder of this test's own behind the remote-files interface; the
// real servers are the journeys'.
#include "comparewindow/model/RemotePaneFiles.h"
#include "comparewindow/model/FolderServerForPanes.h"
#include "comparewindow/model/HeadlessTextSession.h"
#include "comparewindow/model/SessionSettingsDefaults.h"

#include "Config/SettingsSandbox.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <map>

namespace {

stRemoteStamp PaneStamp(bool known, wxLongLong_t size, const wxDateTime& date)
{
    stRemoteStamp stamp;
    stamp.known = known;
    stamp.size = size;
    stamp.date = date;
    return stamp;
}

TEST(RemotePaneStamps, TheServersFileCountsAsChangedOnlyWhenItsListingSaysSo)
{
    const wxDateTime noon = FolderServerForPanes::Noon();
    const wxDateTime later = noon + wxTimeSpan::Minute();
    struct Case
    {
        const char* what;
        stRemoteStamp recorded;
        bool listed;
        stRemoteStamp now;
        RemoteServerCopy expected;
    };
    // A different size or date counts as a change. Without a date now, the size alone decides,
    // since a missing date proves nothing. With nothing recorded at open there is nothing to
    // compare, so even 99 bytes and a later date count as unchanged.
    const Case cases[] = {
        {"same size and date", PaneStamp(true, 10, noon), true, PaneStamp(true, 10, noon),
         RemoteServerCopy::Unchanged},
        {"another size", PaneStamp(true, 10, noon), true, PaneStamp(true, 11, noon),
         RemoteServerCopy::Changed},
        {"a later date, same size", PaneStamp(true, 10, noon), true, PaneStamp(true, 10, later),
         RemoteServerCopy::Changed},
        {"no date now", PaneStamp(true, 10, noon), true, PaneStamp(true, 10, wxDateTime()),
         RemoteServerCopy::Unchanged},
        {"gone or not listed", PaneStamp(true, 10, noon), false, stRemoteStamp(),
         RemoteServerCopy::Unlisted},
        {"nothing recorded at open", stRemoteStamp(), true, PaneStamp(true, 99, later),
         RemoteServerCopy::Unchanged},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareServerCopy(c.recorded, c.listed, c.now), c.expected) << c.what;
}

// Starts each test as after an open and an edit: the server's file is fetched, its listing
// recorded in the stamp, and the local copy then changed. What the server holds at the moment of
// Save decides what happens next.
class RemotePaneSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.files["/docs/a.txt"] = {"one\ntwo\n", FolderServerForPanes::Noon()};
        ASSERT_TRUE(remote.Resolve("sftp://tester@127.0.0.1:2222/docs/a.txt", "", where, error));
        copy = wxString::FromUTF8(dir.File("a.txt"));
        ASSERT_TRUE(remote.Fetch(where, copy, stamp, error, {})) << error;
        // Written after the fetch, which would otherwise replace the edit with the server's text.
        TempDir::WriteFile(copy.utf8_string(), "one\nmerged\n");
    }
    // Another writer's save between open and save.
    void ChangeOnServer()
    {
        // The date stays the one seen at open, so the size alone gives the change away: 7 bytes
        // where 8 were recorded.
        server.files["/docs/a.txt"] = {"theirs\n", FolderServerForPanes::Noon()};
    }
    RemoteSaveResult Save()
    {
        // The stamp goes in as the listing recorded last and comes back renewed after a sent save.
        // The callback lets the server's stopped flag end the save partway.
        return remote.Save(copy, where, "a.txt", stamp, error,
                           [this] { return server.stopped.load(); });
    }

    FolderServerForPanes server;
    RemotePaneFiles remote{server};
    TempDir dir;
    orv::RemoteAddress where;
    wxString copy;
    stRemoteStamp stamp;
    wxString error;
    ScriptedPrompts prompts;
};

// Saves twice in a row, because the first save changes the server's file itself. If the stamp kept
// the old listing, the second save would take that change for another writer's and ask.
TEST_F(RemotePaneSave, AnUnchangedFileIsReplacedWithoutAQuestionAndItsNewListingKept)
{
    EXPECT_EQ(TempDir::ReadFile(copy.utf8_string()), "one\nmerged\n");
    EXPECT_EQ(Save(), RemoteSaveResult::Sent) << error;
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(server.files["/docs/a.txt"].bytes, "one\nmerged\n");
    // The next save finds the file as this one left it.
    EXPECT_EQ(stamp.date, server.files["/docs/a.txt"].date);
    TempDir::WriteFile(copy.utf8_string(), "again\n");
    EXPECT_EQ(Save(), RemoteSaveResult::Sent);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(RemotePaneSave, AFileChangedOnTheServerIsOverwrittenOnlyWhenTheUserSaysSo)
{
    ChangeOnServer();
    // No keeps the other writer's file, and the next save asks again.
    struct Case
    {
        int answer;
        RemoteSaveResult expected;
        const char* serverBytes;
    };
    // No comes first on purpose: a declined save must leave the recorded listing as it was, or the
    // second round would find nothing changed and send without asking.
    const Case cases[] = {{zdxANSWER_NO, RemoteSaveResult::Declined, "theirs\n"},
                          {zdxANSWER_YES, RemoteSaveResult::Sent, "one\nmerged\n"}};
    for (const Case& c : cases) {
        // Emptied for each round, so that the count below covers this save's question alone.
        prompts.boxes.clear();
        prompts.AnswerBox(c.answer);
        EXPECT_EQ(Save(), c.expected);
        EXPECT_EQ(server.files["/docs/a.txt"].bytes, c.serverBytes);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text,
                  "a.txt was changed on the server since it was opened. Overwrite it?");
        // Enter keeps the other writer's file.
        EXPECT_EQ(ScriptedPrompts::DefaultAnswer(prompts.boxes[0].style), zdxANSWER_NO);
    }
}

// A file that is gone leads to a question and not to a silent upload, and the question carries the
// server's reason. The second half answers Yes while uploads are refused, so the result has to be
// Failed, with the refusal as the error, and not Declined.
TEST_F(RemotePaneSave, AFileGoneFromTheServerAsksAndAFailedUploadSaysWhy)
{
    server.files.erase("/docs/a.txt");
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_EQ(Save(), RemoteSaveResult::Declined);
    EXPECT_TRUE(server.uploads.empty());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find("could not be found on the server (No such file)"),
              wxString::npos)
        << prompts.boxes[0].text;

    server.failUploads = true;
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_EQ(Save(), RemoteSaveResult::Failed);
    EXPECT_EQ(error, "Permission denied");
}

TEST_F(RemotePaneSave, AStopDuringTheCheckSendsNothingAndAsksNothing)
{
    // A changed file would normally bring up the question. The stop arrives after the server's
    // listing was read, so an empty list of boxes shows that it is looked at before the user is
    // asked.
    ChangeOnServer();
    server.stopAfterStat = true;
    EXPECT_EQ(Save(), RemoteSaveResult::Failed);
    EXPECT_EQ(error, "Stopped");
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(server.uploads.empty());
}

TEST(RemotePaneFetch, AnAddressNoAccountServesOrAFileNotThereIsSaidAndRecordsNothing)
{
    FolderServerForPanes server;
    RemotePaneFiles remote(server);
    orv::RemoteAddress where;
    wxString error;
    EXPECT_FALSE(remote.Resolve("ftp://elsewhere.example/a.txt", "", where, error));
    EXPECT_EQ(error, "No remote account serves ftp://elsewhere.example/a.txt.");
    // An account chosen with the address serves it.
    ASSERT_TRUE(remote.Resolve("sftp://tester@127.0.0.1:2222/b.txt", "picked", where, error));
    EXPECT_EQ(where.accountId, "picked");
    EXPECT_EQ(where.path, "/b.txt");

    TempDir dir;
    const wxString local = wxString::FromUTF8(dir.File("b.txt"));
    stRemoteStamp stamp;
    // A failed fetch has to leave no trace: with the stamp still unknown and no local file,
    // nothing later can take this for an opened pane.
    EXPECT_FALSE(remote.Fetch(where, local, stamp, error, {}));
    EXPECT_EQ(error, "No such file");
    EXPECT_FALSE(stamp.known);
    EXPECT_FALSE(wxFileExists(local));
}

// A server that cannot list the file's folder is not asked for the file as well: a
// refused login or host key would be asked about twice.
TEST(RemotePaneFetch, AFolderTheServerCannotListIsNotAskedForItsFile)
{
    FolderServerForPanes server;
    server.files["/docs/a.txt"] = {"one\n", FolderServerForPanes::Noon()};
    // The file itself is there, so a fetch that went on after the failed listing could succeed.
    // The expected error is the one about the connection, not about a file.
    server.unlistable = true;
    RemotePaneFiles remote(server);
    orv::RemoteAddress where;
    wxString error;
    ASSERT_TRUE(remote.Resolve("sftp://tester@127.0.0.1:2222/docs/a.txt", "", where, error));
    TempDir dir;
    const wxString local = wxString::FromUTF8(dir.File("a.txt"));
    stRemoteStamp stamp;
    EXPECT_FALSE(remote.Fetch(where, local, stamp, error, {}));
    EXPECT_EQ(error, "Unable to connect to 127.0.0.1:2222.");
    EXPECT_FALSE(wxFileExists(local));
}

// The session's own rules for which pane goes where.
class RemotePaneSession : public ::testing::Test
{
protected:
    // The mode makes this a 2-way session, so panes 1 and 2 exist and 3 does not. The server
    // becomes the program's remote files, which sessions reach without being handed it.
    void SetUp() override
    {
        TempDir::WriteFile(dir.File("copy.txt"), "mine\n");
        server->files["/docs/a.txt"] = {"server\n", FolderServerForPanes::Noon()};
        ReadSessionDefaults(*zdConfig::Instance(), settings);
        settings.mode = 3;
        orv::SetProgramRemoteFiles(server);
    }
    // The setting belongs to the whole program, so it is taken back, or this test's server would
    // serve the tests after it.
    void TearDown() override { orv::SetProgramRemoteFiles(nullptr); }
    void MakeRemote(HeadlessTextSession& session, int pane)
    {
        stTextPaneSession& ps = session.PaneSession(pane);
        ps.hasFile = true;
        ps.path = wxString::FromUTF8(dir.File("copy.txt"));
        ps.remote = true;
        ps.remotePath = "sftp://tester@127.0.0.1:2222/docs/a.txt";
        // 7 bytes and the same date match "server\n" as SetUp puts it on the server, so a save
        // finds the file unchanged and asks nothing. Another size here would bring up the
        // overwrite question.
        ps.remoteStamp = PaneStamp(true, 7, FolderServerForPanes::Noon());
    }

    SettingsSandbox sandbox;
    TempDir dir;
    TempDir work;
    // Held by a shared pointer because the program's setting receives it too.
    std::shared_ptr<FolderServerForPanes> server = std::make_shared<FolderServerForPanes>();
    stSessionSettings settings;
    ScriptedPrompts prompts;
};

TEST_F(RemotePaneSession, ARemotePanesCopyGoesToItsOwnPlaceAndALocalPaneSendsNothing)
{
    // The working folder given to the session is apart from the one holding the pane's copy.
    HeadlessTextSession session(settings, wxString::FromUTF8(work.Path()));
    session.PaneSession(1).hasFile = true;
    session.PaneSession(1).path = wxString::FromUTF8(dir.File("copy.txt"));
    MakeRemote(session, 2);
    int done = 1;
    EXPECT_TRUE(session.SaveToFTP(1, 0, done)); // local: nothing to send
    EXPECT_TRUE(server->uploads.empty());
    EXPECT_FALSE(session.SaveToFTP(3, 0, done)); // no third pane in a 2-way session
    // The second argument of 0 sends to the pane's own address, and 1 asks for another place. Only
    // this call may reach the server, which the upload list confirms before and after it.
    EXPECT_TRUE(session.SaveToFTP(2, 0, done));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(server->files["/docs/a.txt"].bytes, "mine\n");
    EXPECT_EQ(server->uploads, std::vector<wxString>{"/docs/a.txt"});
    // Without a window there is no dialog to pick another place.
    EXPECT_FALSE(session.SaveToFTP(2, 1, done));
    EXPECT_EQ(server->uploads.size(), 1u);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(RemotePaneSession, WithoutTheProgramsRemoteFilesASaveSaysSoAndFails)
{
    // Takes back what SetUp installed, before the session tries to save.
    orv::SetProgramRemoteFiles(nullptr);
    HeadlessTextSession session(settings, wxString::FromUTF8(work.Path()));
    MakeRemote(session, 1);
    prompts.AnswerBox(zdxANSWER_OK);
    // Starts at 1 so that the 0 checked below must come from the failed save.
    int done = 1;
    EXPECT_FALSE(session.SaveToFTP(1, 0, done));
    EXPECT_EQ(done, 0);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "Remote files cannot be reached: the remote-files manager did not start.");
}

} // namespace
