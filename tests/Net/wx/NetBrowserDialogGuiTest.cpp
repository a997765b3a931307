// The two-pane browser against the real vsftpd and sshd on loopback, driven through
// its buttons, menus and label edits: a nested folder of hostile names goes up and a
// remote one comes down, judged with diff -r; renames and deletions land on the
// server; the local pane's deletions ask first and go to the Trash; a file that could
// not be downloaded says so.
#include "Net/accounts/AccountKeys.h"
#include "Net/forms/ValueTextForms.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetPromptAnswerer.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/workers/ThreadFactory.h"
#include "Net/wx/NetBrowserDialog.h"
#include "Net/wx/NetManagerWindows.h"
#include "support/Cmp.h"
#include "support/ConsoleEventLoop.h"
#include "support/DesktopTrash.h"
#include "support/FolderTree.h"
#include "support/LoopbackFtpServer.h"
#include "support/LoopbackSshServer.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/statusbr.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// SetUp and the tests work through this interface alone, so one test body serves both protocols.
// The fixture deletes a site through a pointer to this base, which is why the destructor is
// virtual.
struct Site
{
    virtual ~Site() = default;
    virtual std::string Root() const = 0;
    virtual orv::AccountSettings Settings() const = 0;
    virtual const TestAccount& User() const = 0;
};

// Members are built in the order they are declared, not the order of the initialiser list: the
// server is constructed from the account and the authority, so it has to stay below them. They go
// in reverse, the server first.
struct FtpSite : Site
{
    explicit FtpSite(const std::string& dir)
        : account(dir + "/home"), authority(dir + "/ca"), server(dir + "/ftp", account, authority)
    {
    }
    std::string Root() const override { return server.Root(); }
    const TestAccount& User() const override { return account; }
    orv::AccountSettings Settings() const override
    {
        // Holds what differs between the protocols; SetUp adds the address, the user and the flags
        // common to both. The port is known once the server has been constructed, and settings
        // carry it as text.
        return {{orv::keyAccountType, "AccountTypeFTP"},
                {orv::keyProtocol, "FTP"},
                {orv::keyPort, wxString::Format("%d", server.Port())}};
    }
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
};

// The same order rule as for the FTP site: the account is declared before the server built from
// it. No certificate authority is needed here.
struct SftpSite : Site
{
    explicit SftpSite(const std::string& dir)
        : account(dir + "/home"), server(dir + "/ssh", account)
    {
    }
    std::string Root() const override { return server.Root(); }
    const TestAccount& User() const override { return account; }
    orv::AccountSettings Settings() const override
    {
        // The authentication type selects the password, so logging in leads to AskSecret rather
        // than to a key file.
        return {{orv::keyAccountType, "AccountTypeSFTP"},
                {orv::keyProtocol, "SFTP"},
                {orv::keySSHAuthenticationType, "AuthenticationTypePassword"},
                {orv::keyPort, wxString::Format("%d", server.Port())}};
    }
    TestAccount account;
    LoopbackSshServer server;
};

// The first-use question for the test server's host key is answered yes.
class TrustingAnswerer : public orv::NetPromptAnswerer
{
public:
    // The settings built in SetUp hold no password, so it has to come from here. The request is
    // not looked at: each secret asked for gets the same answer.
    wxString AskSecret(const orv::NetPromptRequest&) override { return TestAccount::kPassword; }
    bool ConfirmNewHostKey(const orv::NetPromptRequest&) override { return true; }
};

// The case carries a factory and not a finished site, because the cases are listed before any test
// runs. A server starts when SetUp calls make with that test's own folder.
struct ServerCase
{
    const char* label;
    std::function<std::unique_ptr<Site>(const std::string&)> make;
};

// Returns 0 for equal trees. The verdict rests on the "<failed>" text ProgramOutput gives back,
// not on the differences diff prints. With --no-dereference symbolic links are compared as links,
// not as the files they point to.
int DiffTrees(const std::string& a, const std::string& b)
{
    const std::string out = ProgramOutput({"diff", "-r", "--no-dereference", a, b});
    return out == "<failed>" ? 1 : 0;
}

// Each TEST_P below runs once per entry of kServers, with a fresh server, manager and browser. The
// usual path is to build both trees, refresh the local pane, connect, act through control ids,
// wait, and then look at the disk, the rows and the status bar.
class BrowserOnServer : public ::testing::TestWithParam<ServerCase>
{
protected:
    // A fatal assertion in here makes gtest skip the test body but still run TearDown.
    void SetUp() override
    {
        // Comes first, since Settings() below needs the port of a running server.
        site = GetParam().make(dir.Path());
        connection.connectTimeoutSeconds = 10;
        // A file in the test's own folder: host keys accepted here do not reach the user's list,
        // and none is known from an earlier test.
        connection.knownHostsFile = dir.File("known_hosts");
        orv::AccountSettings settings = site->Settings();
        // The shared-worker test names this id again in its download request, so the two have to
        // stay equal.
        settings[orv::keyAccountId] = "BROWSE";
        settings[orv::keyAccountName] = "loopback";
        settings[orv::keyServerAddress] = "127.0.0.1";
        settings[orv::keyUserName] = site->User().Name();
        // With a limit of one, the browser and the program's remote files have to use the same
        // worker. The last server test depends on it.
        settings[orv::keyConnectionLimit] = "1";
        settings[orv::keyNoPassword] = "false";
        settings[orv::keyUseProxy] = "false";
        settings[orv::keySSHKeyRequiresPassphrase] = "false";
        settings[orv::keySSLCertificateRequiresPassphrase] = "false";
        // The browser's local pane starts at this root, which the end of SetUp checks.
        settings[orv::keyLocalRoot] = wxString::FromUTF8(local);
        orv::AccountList accounts;
        accounts.Insert(settings);
        // The lambda reads connection through this each time a worker is made, so the fixture's
        // connection settings have to outlive the manager. They do: the manager is declared after
        // them and is also reset in TearDown.
        manager = std::make_unique<orv::NetManager>(
            [this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return orv::ThreadFactory(s, std::move(h), connection);
            });
        manager->SetAccountList(accounts);
        // The manager gets a plain pointer; the answerer is declared above it and so is destroyed
        // later.
        manager->SetPromptAnswerer(&answerer);
        manager->SetWindows(std::make_unique<orv::NetManagerWindows>(*manager));
        // Has to come before the dialog is shown, because the dialog opens on this folder.
        BuildTree(local, {});
        ASSERT_TRUE(manager->ShowNetBrowserDialog(nullptr, "", "", false));
        // The manager does not hand back the window it made, so it is looked up by the browser's
        // window id, 10000, among all top-level windows. This is why a browser left over from an
        // earlier test would be a problem.
        browser = wxDynamicCast(wxWindow::FindWindowById(10000), NetBrowserDialog);
        ASSERT_NE(browser, nullptr);
        ASSERT_EQ(browser->GetCurrentAccountId(), "BROWSE");
        ASSERT_EQ(browser->GetCurrentLocalFolder(), wxString::FromUTF8(local));
    }
    void TearDown() override
    {
        // SetUp may have stopped before the manager was made.
        if (!manager)
            return;
        // Shutting down finishes through events, so the loop has to keep running until the manager
        // reports completion; the manager is released after that wait.
        manager->ShutDown();
        ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }, std::chrono::seconds(30));
        manager.reset();
        // The browser goes at the next idle time; the next test finds only its own.
        wxTheApp->ProcessIdle();
    }

    // Gives null when the id is absent or belongs to another class of control.
    template <class Control> Control* Find(int id)
    {
        return wxDynamicCast(browser->FindWindow(id), Control);
    }
    // The handler runs inside this call, so what it does directly is visible on return. Work it
    // gives to the worker is not; that needs WaitDone.
    void Send(wxEvent& event) { browser->GetEventHandler()->ProcessEvent(event); }
    // The event names the button as its source, as a real click would. No mouse or focus is
    // involved.
    void Click(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(browser->FindWindow(id));
        Send(click);
    }
    // Sends the command a menu entry would send, without opening the menu, so the selection has to
    // be made beforehand.
    void Menu(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        Send(command);
    }
    // Until the queued work has answered.
    void WaitDone()
    {
        // Both signs are needed: the button reads "Close" again and the worker has nothing left to
        // do. The worker is asked for through the browser, so this belongs after Connect's first
        // wait. On a timeout the status bar's text is printed with the failure.
        ASSERT_TRUE(ProcessEventsUntil(
            [&] {
                return Find<wxButton>(10099)->GetLabel() == "Close" &&
                       !browser->GetThread()->IsBusy();
            },
            std::chrono::seconds(60)))
            << Status();
    }
    wxString Status() { return Find<wxStatusBar>(10102)->GetStatusText(0); }
    wxListCtrl* List(int id) { return Find<wxListCtrl>(id); }
    // A set drops the order and any duplicates, so this tells which names are listed and not how
    // they are sorted.
    std::set<std::string> Rows(int id)
    {
        std::set<std::string> rows;
        for (long row = 0; row < List(id)->GetItemCount(); ++row)
            rows.insert(List(id)->GetItemText(row).utf8_string());
        return rows;
    }
    // Sets the state of every row, so an earlier selection is cleared as well. A name that is not
    // listed is passed over silently; the checks after the action have to notice it.
    void Select(int id, const std::set<std::string>& names)
    {
        wxListCtrl* list = List(id);
        for (long row = 0; row < list->GetItemCount(); ++row) {
            const bool chosen = names.count(list->GetItemText(row).utf8_string()) != 0;
            list->SetItemState(row, chosen ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        }
    }
    // Plays the end of a label edit without opening an edit control. The row is found by the name
    // it shows now, so after a rename the new name has to be used.
    void EndEdit(int id, const std::string& name, const std::string& text)
    {
        wxListCtrl* list = List(id);
        wxListEvent edit(wxEVT_LIST_END_LABEL_EDIT, id);
        edit.SetEventObject(list);
        edit.SetIndex(list->FindItem(-1, wxString::FromUTF8(name)));
        edit.m_item.SetText(wxString::FromUTF8(text));
        list->GetEventHandler()->ProcessEvent(edit);
    }
    void Connect()
    {
        // The remote folder is empty until the server has answered. Waiting for it first keeps
        // WaitDone from taking the quiet state before the connection for the finished one.
        Click(10078);
        // The connection's own answer comes before its listing.
        ASSERT_TRUE(ProcessEventsUntil([&] { return !browser->GetCurrentRemoteFolder().empty(); },
                                       std::chrono::seconds(60)))
            << Status();
        WaitDone();
    }
    // The path on this machine's disk, so results can be checked without going through the client.
    // An empty path gives the root itself, with no slash at the end.
    std::string Served(const std::string& path = {}) const
    {
        return site->Root() + (path.empty() ? "" : "/" + path);
    }

    // Declared first because the local folder and the keyring take their paths from it; it is
    // therefore also the last of them to go.
    TempDir dir;
    std::string local = dir.File("local");
    // The account's password is saved on connecting: into a keyring of the test's own.
    PrivateKeyring keyring{dir.File("keyring")};
    std::unique_ptr<Site> site;
    orv::NetConnectionSettings connection;
    TrustingAnswerer answerer;
    std::unique_ptr<orv::NetManager> manager;
    // The window belongs to wxWidgets and is not deleted here. The pointer is of no use after
    // TearDown.
    NetBrowserDialog* browser = nullptr;
    // Answers are queued before the action that raises the question, since the box comes up inside
    // the call that triggers it.
    ScriptedPrompts prompts;
};

// Each entry breaks a different shortcut: a name that reads as an option, blanks that trimming
// would lose, a letter of two UTF-8 bytes, a file of no bytes, characters that formats and shells
// expand, and a folder with nothing in it, which has to be created for its own sake because no
// file inside would bring it along.
const std::vector<TreeEntry> kHostileTree = {
    TreeFile("up/-rf", "dash\n"),
    TreeFile("up/ lead and trail ", "blanks\n"),
    TreeFile("up/caf\xC3\xA9.txt", std::string(5000, 'c')),
    TreeFile("up/inner/deeper/empty", ""),
    TreeFile("up/inner/100% $HOME", "percent\n"),
    TreeFolder("up/inner/nothing here"),
};

TEST_P(BrowserOnServer, AFolderGoesUpAndAnotherComesDownAsDiffSeesThem)
{
    BuildTree(local, kHostileTree);
    // The 70000 bytes of the deepest file are 4464 more than 65536, so it cannot pass in a single
    // block of 64 KiB.
    BuildTree(Served(), {TreeFile("down/a.txt", "remote a\n"), TreeFile("down/sub/b", "b\n"),
                         TreeFile("down/sub/deeper/c", std::string(70000, 'x'))});
    // The test process wrote these files itself; they are handed to the account before the server
    // has to act on them.
    site->User().HandOver(Served("down"));
    // The pane was filled in SetUp, when the folder was still empty. Without the refresh there
    // would be no "up" row to select.
    Click(10080); // the local refresh
    Connect();
    EXPECT_EQ(Rows(10090).count("down"), 1u);

    Select(10085, {"up"});
    Click(10089);
    WaitDone();
    // Read straight from the server's disk, so a mistake made the same way in both directions
    // cannot hide.
    EXPECT_EQ(DiffTrees(local + "/up", Served("up")), 0) << Status();
    EXPECT_EQ(Rows(10090).count("up"), 1u) << "the remote folder is listed again";

    Select(10090, {"down"});
    Click(10088);
    WaitDone();
    EXPECT_EQ(DiffTrees(Served("down"), local + "/down"), 0) << Status();
    EXPECT_EQ(Rows(10085).count("down"), 1u) << "the local folder is listed again";
    EXPECT_TRUE(Status().StartsWith("Download complete - ")) << Status();
}

TEST_P(BrowserOnServer, RenamesAndDeletionsLandOnTheServerAndLocalOnesGoToTheTrash)
{
    BuildTree(Served(), {TreeFile("old name", "1\n"), TreeFile("doomed", "2\n"),
                         TreeFile("kept", "3\n"), TreeFile("deep/inner/x", "4\n")});
    // The whole root is handed over, not just the files: on Unix, renaming or deleting an entry
    // takes write permission on the folder that holds it.
    site->User().HandOver(Served());
    BuildTree(local, {TreeFile("mine", "local\n"), TreeFile("other", "o\n")});
    Click(10080);
    Connect();
    // A download walks the server's folders: what follows still acts in the one shown.
    Select(10090, {"deep"});
    Click(10088);
    WaitDone();
    ASSERT_TRUE(TempDir::Exists(local + "/deep/inner/x")) << Status();
    // The exact set shows that the download brought "deep" and nothing else from the remote
    // folder, such as "kept".
    EXPECT_EQ(TempDir::Names(local), (std::set<std::string>{"deep", "mine", "other"}));
    // rm prints nothing when it succeeds, so any text at all stops the test. The folder is removed
    // so that the final row check sees only what the local steps left.
    ASSERT_EQ(ProgramOutput({"rm", "-r", local + "/deep"}), "");
    Click(10080);

    EndEdit(10090, "old name", "new name");
    WaitDone();
    EXPECT_TRUE(TempDir::Exists(Served("new name"))) << Status();
    EXPECT_FALSE(TempDir::Exists(Served("old name")));
    EXPECT_EQ(Rows(10090).count("new name"), 1u);

    // Adds a row under the proposed name "New Folder"; the label edit that follows gives the
    // folder its real name, and the server is checked for that one.
    Menu(10002);
    EndEdit(10090, "New Folder", "made here");
    WaitDone();
    // The new row is awaited separately, because the end of the work is not taken as proof that
    // the list has been filled again.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Rows(10090).count("made here") == 1; },
                                   std::chrono::seconds(30)))
        << Status();
    EXPECT_TRUE(TempDir::Exists(Served("made here")));

    Select(10090, {"doomed"});
    // With No there is nothing to wait for, so the file is looked for at once. The row is then
    // selected afresh for the second attempt.
    prompts.AnswerBox(zdxANSWER_NO);
    Menu(10004);
    EXPECT_TRUE(TempDir::Exists(Served("doomed")));
    Select(10090, {"doomed"});
    prompts.AnswerBox(zdxANSWER_YES);
    Menu(10004);
    WaitDone();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Rows(10090).count("doomed") == 0; },
                                   std::chrono::seconds(30)));
    EXPECT_FALSE(TempDir::Exists(Served("doomed")));
    EXPECT_TRUE(TempDir::Exists(Served("kept")));

    // Local renames happen within the event itself, so the disk can be checked with no wait.
    EndEdit(10085, "other", "renamed here");
    EXPECT_TRUE(TempDir::Exists(local + "/renamed here"));
    const std::string home = dir.File("trashhome");
    ::mkdir(home.c_str(), 0700);
    ::mkdir((home + "/data").c_str(), 0700);
    // For the rest of the test the home and data folders point into the temporary folder, so the
    // deleted file lands in data/Trash there and not in the user's own. Both folders are created
    // beforehand.
    GlibUserFolders trashFolders(home, home + "/data");
    Select(10085, {"mine"});
    // Enter takes the box's default button, so this pins the default to the answer that deletes
    // nothing.
    prompts.PressEnter();
    Menu(10016);
    EXPECT_TRUE(TempDir::Exists(local + "/mine")) << "Enter keeps the file";
    Select(10085, {"mine"});
    prompts.AnswerBox(zdxANSWER_YES);
    Menu(10016);
    EXPECT_FALSE(TempDir::Exists(local + "/mine"));
    const std::vector<TrashedEntry> trashed = TrashedEntries(home + "/data/Trash");
    ASSERT_EQ(trashed.size(), 1u);
    // The trash entry records where the file came from, which is what restoring it relies on.
    EXPECT_EQ(trashed[0].path, local + "/mine");
    EXPECT_EQ(Rows(10085), (std::set<std::string>{"renamed here"}));
}

// The box the batch's end shows, "" when none came.
wxString EndBox(const ScriptedPrompts& prompts)
{
    // Gives the first match of everything recorded so far. A test that judges a second batch has
    // to clear the boxes in between.
    for (const ScriptedPrompts::PlainBox& box : prompts.boxes)
        if (box.title == "Not Every Item Was Copied")
            return box.text;
    return wxString();
}

TEST_P(BrowserOnServer, AFileThatCouldNotComeDownSaysSoInsteadOfComplete)
{
    BuildTree(Served(), {TreeFile("wanted.txt", "w\n")});
    site->User().HandOver(Served());
    // The local folder is gone by the time the file comes: nothing can be written.
    BuildTree(local, {TreeFolder("gone")});
    wxComboBox* box = Find<wxComboBox>(10081);
    // Setting the value does not move the pane; the Enter event sent below does. The folder has to
    // exist at that moment and is removed straight afterwards, before the download starts.
    box->SetValue(wxString::FromUTF8(local + "/gone"));
    wxCommandEvent enter(wxEVT_TEXT_ENTER, 10081);
    enter.SetEventObject(box);
    Send(enter);
    ASSERT_EQ(::rmdir((local + "/gone").c_str()), 0);
    Connect();
    Select(10090, {"wanted.txt"});
    // Queued for the box that lists what was not copied, which comes up when the batch ends.
    prompts.AnswerBox(zdxANSWER_OK);
    Click(10088);
    WaitDone();
    // "Download complete - " contains this word, so the check rules out the success message
    // wherever it might stand in the text.
    EXPECT_FALSE(Status().Contains("complete")) << Status();
    EXPECT_TRUE(Status().StartsWith("wanted.txt: ")) << Status();
    EXPECT_TRUE(EndBox(prompts).StartsWith("wanted.txt: ")) << EndBox(prompts);
}

// The one item not copied is a folder, after a file that came down: the file's
// "complete" does not stand for the batch.
TEST_P(BrowserOnServer, ASingleFolderThatCouldNotBeMadeIsNamedAtTheBatchsEnd)
{
    BuildTree(Served(), {TreeFile("down/a.txt", "a\n"), TreeFile("down/sub/b", "b\n")});
    site->User().HandOver(Served("down"));
    // A file stands where the folder would be made.
    BuildTree(local, {TreeFile("down/sub", "in the way\n")});
    Click(10080);
    Connect();
    Select(10090, {"down"});
    // The answers are used in the order they are queued: the question about replacing comes before
    // the transfer, the list of failures after it.
    prompts.AnswerBox(zdxANSWER_YES); // replace what the local folder holds
    prompts.AnswerBox(zdxANSWER_OK);
    Click(10088);
    WaitDone();
    // The file beside the blocked folder still arrives, so one failure does not stop the rest of
    // the batch; the file in the way is left as it was.
    EXPECT_EQ(TempDir::ReadFile(local + "/down/a.txt"), "a\n");
    EXPECT_EQ(TempDir::ReadFile(local + "/down/sub"), "in the way\n");
    EXPECT_FALSE(Status().Contains("complete")) << Status();
    EXPECT_TRUE(Status().Contains("sub")) << Status();
    // The box gives the path from the selected folder down, so "sub" can be told from another
    // folder of that name.
    EXPECT_TRUE(EndBox(prompts).Contains("down/sub: ")) << EndBox(prompts);

    // A batch that did every item shows no box.
    ASSERT_EQ(::unlink((local + "/down/sub").c_str()), 0);
    Select(10090, {"down"});
    // Otherwise EndBox would find the box of the first batch again. One answer is enough this
    // time: the local "down" is still there and raises the replace question, but no failure is to
    // follow.
    prompts.boxes.clear();
    prompts.AnswerBox(zdxANSWER_YES);
    Click(10088);
    WaitDone();
    EXPECT_EQ(TempDir::ReadFile(local + "/down/sub/b"), "b\n");
    EXPECT_EQ(EndBox(prompts), "");
    EXPECT_TRUE(Status().StartsWith("Download complete - ")) << Status();
}

// The browser's one connection is the one the program's remote files hold between
// their requests: closing the browser leaves their download on it to finish, without
// asking about it.
TEST_P(BrowserOnServer, ClosingLeavesAnotherUsersDownloadOnTheSharedWorkerToFinish)
{
    const std::string big = Served("big.bin");
    TempDir::WriteFile(big, "");
    // Stretches the empty file to 1073741824 bytes without writing them, which is quick to set up
    // and yet long enough to transfer that the browser can be closed halfway. The file has to
    // exist first, as truncate creates none.
    ASSERT_EQ(::truncate(big.c_str(), 1LL << 30), 0);
    site->User().HandOver(big);
    Connect();
    orv::NetThread* worker = browser->GetThread();
    ASSERT_TRUE(worker);
    // Lets the wait below tell the browser's own work from another user's on the same worker.
    const wxString own = browser->GetHandlerName();

    orv::NetRemoteFiles files(*manager);
    const std::string got = dir.File("got.bin");
    // Atomic because this thread polls it while the other one sets it. The two plain variables
    // after it are read here only once the other thread has been joined.
    std::atomic<bool> returned{false};
    bool downloaded = false;
    wxString error;
    // Download returns when the file is there, so it runs on a thread of its own while this one
    // keeps the events moving.
    std::thread other([&] {
        downloaded =
            files.Download({"BROWSE", wxString::FromUTF8(big)}, wxString::FromUTF8(got), error, {});
        returned = true;
    });
    // Waits until the worker is busy for somebody other than the browser. A download that ends
    // early also ends the wait, and the check after the click then reports it.
    ASSERT_TRUE(ProcessEventsUntil(
        [&] { return (worker->IsBusy() && !worker->IsBusyFor(own)) || returned.load(); },
        std::chrono::seconds(30)));
    Click(10099);
    EXPECT_FALSE(browser->IsShown());
    // Shows that the download was still running when the browser closed; without it the test could
    // pass with nothing left to finish.
    EXPECT_FALSE(returned.load());
    EXPECT_TRUE(prompts.boxes.empty());

    EXPECT_TRUE(ProcessEventsUntil([&] { return returned.load(); }, std::chrono::seconds(120)));
    // Comes before the result and the error text are read.
    other.join();
    EXPECT_TRUE(downloaded) << error;
    // -1 stands for no differing byte.
    EXPECT_EQ(CmpFirstDifference(big, got), -1);
    // The fixture's manager is still alive here; it is shut down later, in TearDown.
    files.Close();
}

// The labels become the end of the test names, where gtest accepts letters, digits and
// underscores.
const ServerCase kServers[] = {
    {"Ftp", [](const std::string& dir) { return std::make_unique<FtpSite>(dir); }},
    {"Sftp", [](const std::string& dir) { return std::make_unique<SftpSite>(dir); }},
};

INSTANTIATE_TEST_SUITE_P(Servers, BrowserOnServer, ::testing::ValuesIn(kServers),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace

namespace {

// Complete enough to be listed without any server behind it.
orv::AccountSettings Unreachable(const char* id, const char* name)
{
    return {{orv::keyAccountId, id},
            {orv::keyAccountName, name},
            {orv::keyAccountType, "AccountTypeFTP"},
            {orv::keyProtocol, "FTP"},
            {orv::keyServerAddress, "127.0.0.1"},
            {orv::keyPort, "1"}};
}

// The accounts go in as B, A, C and are expected as "zulu", "beta": ordered by id, since by name
// "beta" would lead. C has an empty name and is left out, which makes two.
TEST(BrowserAccounts, ListedByIdWithoutNamelessOnesAndAnEnteredPathJoinsTheHistoryOnce)
{
    wxArrayString history;
    history.Add("/one");
    orv::AccountSettings beta = Unreachable("B", "beta");
    // Writes the one-entry history into the account in the text form that settings use.
    orv::ToString(history, beta[orv::keyRemotePathHistory]);
    beta[orv::keyInitialDirectory] = "/start";
    orv::AccountList accounts;
    for (const orv::AccountSettings& account :
         {beta, Unreachable("A", "zulu"), Unreachable("C", "")})
        accounts.Insert(account);
    orv::NetConnectionSettings connection;
    // Keeps any attempt to connect short.
    connection.connectTimeoutSeconds = 1;
    // The last account named is gone: the first listed one is chosen.
    orv::NET_MANAGER_PARAMS options;
    options.browserLastAccount = "GONE";
    options.browserHideRemoteDirectories = true;
    options.browserCollapseTree = true;
    // Stands for no particular order here; it has to come through to the dialog and back
    // unchanged.
    options.browserRemoteSortType = 5;
    orv::NetManager manager(options,
                            [&](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                                return orv::ThreadFactory(s, std::move(h), connection);
                            });
    manager.SetAccountList(accounts);
    manager.SetWindows(std::make_unique<orv::NetManagerWindows>(manager));
    ASSERT_TRUE(manager.ShowNetBrowserDialog(nullptr, "", "", false));
    auto* browser = wxDynamicCast(wxWindow::FindWindowById(10000), NetBrowserDialog);
    ASSERT_NE(browser, nullptr);
    auto* choice = wxDynamicCast(browser->FindWindow(10077), wxChoice);
    ASSERT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetString(0), "zulu");
    EXPECT_EQ(choice->GetString(1), "beta");
    EXPECT_EQ(browser->GetCurrentAccountId(), "A");
    EXPECT_TRUE(browser->GetHideRemoteDirectories());
    EXPECT_FALSE(browser->IsLocalTreeShown());
    EXPECT_EQ(browser->GetRemoteSortType(), 5);

    choice->SetSelection(1);
    // SetSelection changes the control without sending an event, so the choice is announced by
    // hand.
    wxCommandEvent chosen(wxEVT_CHOICE, 10077);
    chosen.SetInt(1);
    browser->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(browser->GetCurrentAccountId(), "B");
    auto* folder = wxDynamicCast(browser->FindWindow(10094), wxComboBox);
    EXPECT_EQ(folder->GetValue(), "/start");
    // Starting from "/one", the first "/two" is added, the second is a duplicate, "/TWO" counts as
    // another path because case matters, and the empty text adds nothing: three entries remain.
    for (const char* typed : {"/two", "/two", "/TWO", ""}) {
        folder->SetValue(typed);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, 10094);
        browser->GetEventHandler()->ProcessEvent(enter);
    }
    const wxArrayString kept = folder->GetStrings();
    EXPECT_EQ(std::vector<wxString>(kept.begin(), kept.end()),
              (std::vector<wxString>{"/one", "/two", "/TWO"}));
    // Differs from the start value, so the parameters read at the end show a change and not just
    // what went in.
    browser->SetHideRemoteDirectories(false);
    manager.ShutDown();
    ProcessEventsUntil([&] { return manager.IsShutdownComplete(); }, std::chrono::seconds(30));
    // Lets the closed browser be destroyed before the parameters are read.
    wxTheApp->ProcessIdle();
    // What the user left goes back into the manager's start-up parameters.
    const orv::NET_MANAGER_PARAMS left = manager.GetParams();
    EXPECT_EQ(left.browserLastAccount, "B");
    EXPECT_FALSE(left.browserHideRemoteDirectories);
    EXPECT_TRUE(left.browserCollapseTree);
    EXPECT_EQ(left.browserRemoteSortType, 5);
    EXPECT_FALSE(left.browserSortRemoteListing);
}

} // namespace
