// The remote file dialog as the manager shows it, against the real vsftpd on
// loopback: connect, go into a folder, filter, pick a file and get it downloaded,
// save a local file under a new remote name. Judged on the server's disk with cmp and
// against the folder's own listing.
#include "Net/NetEventRecorder.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/events/NetEventIds.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"
#include "Net/wx/NetFileDialog.h"
#include "Net/wx/NetManagerWindows.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "support/Cmp.h"
#include "support/FolderTree.h"
#include "support/LoopbackFtpServer.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using orv::NetFileDialog;

struct DialogSite
{
    explicit DialogSite(const wxString& connectionLimit = "2")
        : account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority)
    {
        themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MODERN_LIGHT);
        BuildTree(server.Root(), {TreeFile("top.txt", "top\n"), TreeFolder("docs"),
                                  TreeFile("docs/report.txt", "report body\n"),
                                  TreeFile("docs/reportxtxt", "x"), TreeFile("docs/txt", "t"),
                                  TreeFile("docs/data.bin", std::string("\0\1\2\r\n\xff", 6)),
                                  TreeFolder("docs/inner")});
        account.HandOver(server.Root());
        connection.connectTimeoutSeconds = 10;
        connection.knownHostsFile = dir.File("known_hosts");
        orv::AccountSettings settings = {{orv::keyAccountType, "AccountTypeFTP"},
                                         {orv::keyProtocol, "FTP"},
                                         {orv::keyAccountId, "SITE"},
                                         {orv::keyAccountName, "Loopback site"},
                                         {orv::keyServerAddress, "127.0.0.1"},
                                         {orv::keyPort, wxString::Format("%d", server.Port())},
                                         {orv::keyUserName, account.Name()},
                                         {orv::keyPassword, account.Password()},
                                         {orv::keyFilterType, "FilterTypeLocal"},
                                         {orv::keyConnectionLimit, connectionLimit},
                                         {orv::keyNoPassword, "false"},
                                         {orv::keyUseProxy, "false"},
                                         {orv::keySSHKeyRequiresPassphrase, "false"},
                                         {orv::keySSLCertificateRequiresPassphrase, "false"}};
        orv::AccountList accounts;
        accounts.Insert(settings);
        manager.SetAccountList(accounts);
        manager.SetWindows(std::make_unique<orv::NetManagerWindows>(manager));
        manager.RegisterForEvents(
            &host, {orv::orvID_NET_PROTOCOL_FILE_OPEN, orv::orvID_NET_PROTOCOL_FILE_SAVE});
    }

    ~DialogSite()
    {
        manager.UnregisterForEvents(&host);
        manager.ShutDown();
        ProcessEventsUntil([&] { return manager.IsShutdownComplete(); }, std::chrono::seconds(30));
        wxTheApp->ProcessIdle(); // the dialogs' delayed destruction
    }

    NetFileDialog& Dialog() const
    {
        return *dynamic_cast<NetFileDialog*>(
            wxWindow::FindWindowById(NetFileDialog::ID_NETFILEDIALOG));
    }
    template <class Control> Control& Get(int id) const
    {
        return *dynamic_cast<Control*>(Dialog().FindWindow(id));
    }
    void Click(int id) const
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(&Get<wxButton>(id));
        Dialog().GetEventHandler()->ProcessEvent(click);
    }
    void Enter(int id, const wxString& text) const
    {
        Get<wxComboBox>(id).SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
        enter.SetEventObject(&Get<wxComboBox>(id));
        Dialog().GetEventHandler()->ProcessEvent(enter);
    }
    wxListCtrl& List() const { return Get<wxListCtrl>(NetFileDialog::ID_LISTCTRL_DIRECTORY); }
    std::set<wxString> Rows() const
    {
        std::set<wxString> rows;
        for (long row = 0; row < List().GetItemCount(); ++row)
            rows.insert(List().GetItemText(row));
        return rows;
    }
    long Row(const wxString& name) const { return List().FindItem(-1, name); }
    wxString Status() const
    {
        return Get<wxStatusBar>(NetFileDialog::ID_STATUSBAR).GetStatusText(0);
    }
    // Waits for the listing that shows name.
    bool Shows(const wxString& name) const
    {
        return ProcessEventsUntil([&] { return Row(name) >= 0; }, std::chrono::seconds(30));
    }
    // A double click: the row is selected, then activated.
    void Activate(const wxString& name) const
    {
        List().SetItemState(Row(name), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, NetFileDialog::ID_LISTCTRL_DIRECTORY);
        activate.m_itemIndex = Row(name);
        activate.SetEventObject(&List());
        Dialog().GetEventHandler()->ProcessEvent(activate);
    }
    std::shared_ptr<orv::NetEventData> HostGot(int id) const
    {
        std::shared_ptr<orv::NetEventData> got;
        ProcessEventsUntil(
            [&] {
                const std::vector<RecordedEvent> events = host.Protocol(id);
                if (!events.empty())
                    got = events.back().data;
                return got != nullptr;
            },
            std::chrono::seconds(30));
        return got;
    }

    themeTest::LibraryScope themes; // the themed controls read the current theme
    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
    orv::NetConnectionSettings connection;
    orv::NetManager manager{[this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
        return orv::ThreadFactory(s, std::move(h), connection);
    }};
    NetEventRecorder host;
};

TEST(NetFileDialogServers, BrowseFilterAndOpenAFileDownloadsItForTheHost)
{
    DialogSite site;
    ASSERT_TRUE(site.manager.ShowNetOpenDialog(nullptr, orv::NET_SHOW_FILEDLG_DEFAULT));
    NetFileDialog& dialog = site.Dialog();
    EXPECT_EQ(dialog.GetTitle(), "FTP Open");
    site.Click(NetFileDialog::ID_BUTTON_CONNECT);
    ASSERT_TRUE(site.Shows("docs")) << site.Status().ToStdString();
    EXPECT_EQ(site.Rows(), (std::set<wxString>{"docs", "top.txt"}));

    site.Activate("docs");
    ASSERT_TRUE(site.Shows("report.txt")) << site.Status().ToStdString();
    // The worker's current folder is the one listed, also after its size and date queries.
    EXPECT_EQ(site.Get<wxComboBox>(NetFileDialog::ID_COMBOBOX_CURRENTDIRECTORY).GetValue(),
              wxString(site.server.Root() + "/docs"));
    const std::set<wxString> docs = {"report.txt", "reportxtxt", "txt", "data.bin", "inner"};
    EXPECT_EQ(site.Rows(), docs);

    // The full stop of the filter matches any character; folders stay.
    site.Enter(NetFileDialog::ID_COMBOBOX_FILTER, "*.txt");
    EXPECT_EQ(site.Rows(), (std::set<wxString>{"report.txt", "reportxtxt", "inner"}));
    // A pattern that does not compile leaves the list as it was and says so.
    site.Enter(NetFileDialog::ID_COMBOBOX_FILTER, "report(");
    EXPECT_EQ(site.Rows(), (std::set<wxString>{"report.txt", "reportxtxt", "inner"}));
    EXPECT_TRUE(site.Status().Contains("not a valid regular expression")) << site.Status();
    auto& filter = site.Get<wxComboBox>(NetFileDialog::ID_COMBOBOX_FILTER);
    EXPECT_EQ(filter.FindString("report(", true), wxNOT_FOUND);
    EXPECT_EQ(filter.FindString("*.txt", true), 0);
    site.Enter(NetFileDialog::ID_COMBOBOX_FILTER, "");
    EXPECT_EQ(site.Rows(), docs);

    site.Activate("data.bin");
    const std::shared_ptr<orv::NetEventData> opened =
        site.HostGot(orv::orvID_NET_PROTOCOL_FILE_OPEN);
    ASSERT_TRUE(opened) << site.Status().ToStdString();
    EXPECT_TRUE(opened->success);
    EXPECT_EQ(
        CmpFirstDifference(opened->localPath.ToStdString(), site.server.Root() + "/docs/data.bin"),
        -1);
    EXPECT_EQ(opened->handlerName, dialog.GetHandlerName());
}

TEST(NetFileDialogServers, SaveAsANewNameUploadsTheLocalFile)
{
    DialogSite site;
    const std::string local = site.dir.File("local.txt");
    BuildTree(site.dir.Path(), {TreeFile("local.txt", std::string("saved\r\nbytes\0\xfe", 14))});
    ASSERT_TRUE(site.manager.ShowNetSaveAsDialog(nullptr, local, "", "local.txt", "SITE",
                                                 orv::NET_SHOW_FILEDLG_DEFAULT));
    NetFileDialog& dialog = site.Dialog();
    EXPECT_EQ(dialog.GetTitle(), "FTP Save As");
    site.Click(NetFileDialog::ID_BUTTON_CONNECT);
    ASSERT_TRUE(site.Shows("docs")) << site.Status().ToStdString();
    site.Activate("docs");
    ASSERT_TRUE(site.Shows("report.txt")) << site.Status().ToStdString();
    site.Get<wxTextCtrl>(NetFileDialog::ID_TEXTCTRL_FILE).SetValue("copy of local.txt");
    site.Click(NetFileDialog::ID_BUTTON_OPEN);
    const std::shared_ptr<orv::NetEventData> saved =
        site.HostGot(orv::orvID_NET_PROTOCOL_FILE_SAVE);
    ASSERT_TRUE(saved) << site.Status().ToStdString();
    EXPECT_TRUE(saved->success);
    EXPECT_EQ(CmpFirstDifference(local, site.server.Root() + "/docs/copy of local.txt"), -1);
    // The folder is listed again with the new file.
    EXPECT_TRUE(site.Shows("copy of local.txt"));
}

bool OnServer(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0;
}

TEST(NetFileDialogServers, ReplacingOrDeletingOnTheServerAsksAndEnterKeeps)
{
    DialogSite site;
    ScriptedPrompts prompts;
    const std::string local = site.dir.File("new.txt");
    BuildTree(site.dir.Path(), {TreeFile("new.txt", "new bytes\n")});
    ASSERT_TRUE(site.manager.ShowNetSaveAsDialog(nullptr, local, "", "top.txt", "SITE",
                                                 orv::NET_SHOW_FILEDLG_DEFAULT));
    site.Click(NetFileDialog::ID_BUTTON_CONNECT);
    ASSERT_TRUE(site.Shows("top.txt")) << site.Status().ToStdString();
    site.Get<wxTextCtrl>(NetFileDialog::ID_TEXTCTRL_FILE).SetValue("top.txt");
    prompts.PressEnter();
    site.Click(NetFileDialog::ID_BUTTON_OPEN);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "The file, top.txt, already exists on the server.\nDo you want to replace it?");
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(site.host.Protocol(orv::orvID_NET_PROTOCOL_FILE_SAVE).empty());
    EXPECT_EQ(CmpFirstDifference(site.server.Root() + "/top.txt", local), 0);

    site.Activate("docs");
    ASSERT_TRUE(site.Shows("reportxtxt")) << site.Status().ToStdString();
    for (const char* name : {"txt", "reportxtxt"})
        site.List().SetItemState(site.Row(name), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxCommandEvent remove(wxEVT_MENU, NetFileDialog::ID_REMOTE_DELETE);
    prompts.PressEnter();
    site.Dialog().GetEventHandler()->ProcessEvent(remove);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_TRUE(prompts.boxes[1].text.EndsWith(":\n\n    reportxtxt\n    txt\n"))
        << prompts.boxes[1].text;
    EXPECT_TRUE(OnServer(site.server.Root() + "/docs/txt"));
    prompts.AnswerBox(zdxANSWER_YES);
    site.Dialog().GetEventHandler()->ProcessEvent(remove);
    EXPECT_TRUE(ProcessEventsUntil([&] { return site.Row("txt") < 0; }, std::chrono::seconds(30)));
    EXPECT_FALSE(OnServer(site.server.Root() + "/docs/txt"));
    EXPECT_FALSE(OnServer(site.server.Root() + "/docs/reportxtxt"));
    EXPECT_TRUE(OnServer(site.server.Root() + "/docs/report.txt"));
}

// Closing a connected dialog logs its worker out: a quick worker is already running that
// logout while the close goes on, and the logout is no operation to ask about.
TEST(NetFileDialogServers, ClosingAConnectedDialogAsksNothingAndLogsOut)
{
    const struct
    {
        const char* how;
        std::function<void(DialogSite&)> close;
    } ways[] = {
        {"the Close button", [](DialogSite& site) { site.Click(wxID_CLOSE); }},
        {"the title bar's close box", [](DialogSite& site) { site.Dialog().Close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        DialogSite site;
        ScriptedPrompts prompts;
        ASSERT_TRUE(site.manager.ShowNetOpenDialog(nullptr, orv::NET_SHOW_FILEDLG_DEFAULT));
        site.Click(NetFileDialog::ID_BUTTON_CONNECT);
        ASSERT_TRUE(site.Shows("docs")) << site.Status().ToStdString();
        way.close(site);
        EXPECT_FALSE(site.Dialog().IsShown());
        EXPECT_TRUE(prompts.boxes.empty());
        // The logout's answer empties the list.
        EXPECT_TRUE(
            ProcessEventsUntil([&] { return site.Row("docs") < 0; }, std::chrono::seconds(30)));
        EXPECT_TRUE(prompts.boxes.empty());
    }
}

// With one connection allowed the dialog shares its worker with the program's remote
// files, which hold it between requests. Closing the dialog ends its own commands and
// leaves the other user's download on that worker to finish, without asking about it.
TEST(NetFileDialogServers, ClosingEndsItsOwnCommandsAndNotAnotherUsersOnTheSharedWorker)
{
    DialogSite site("1");
    ScriptedPrompts prompts;
    const std::string big = site.server.Root() + "/big.bin";
    TempDir::WriteFile(big, "");
    ASSERT_EQ(::truncate(big.c_str(), 1LL << 30), 0);
    site.account.HandOver(big);
    ASSERT_TRUE(site.manager.ShowNetOpenDialog(nullptr, orv::NET_SHOW_FILEDLG_DEFAULT));
    site.Click(NetFileDialog::ID_BUTTON_CONNECT);
    ASSERT_TRUE(site.Shows("docs")) << site.Status().ToStdString();
    // The one worker of the account, seen as a third user.
    wxString probeId;
    orv::NetThread* worker = site.manager.GetRegisteredThread("SITE", "probe", probeId, true);
    ASSERT_TRUE(worker);
    const wxString own = site.Dialog().GetHandlerName();

    orv::NetRemoteFiles files(site.manager);
    const std::string got = site.dir.File("got.bin");
    std::atomic<bool> returned{false};
    bool downloaded = false;
    wxString error;
    std::thread other([&] {
        downloaded =
            files.Download({"SITE", wxString::FromUTF8(big)}, wxString::FromUTF8(got), error, {});
        returned = true;
    });
    ASSERT_TRUE(ProcessEventsUntil(
        [&] {
            return (worker->IsBusy() && !worker->IsBusyFor(own) &&
                    worker->GetCommandQueueLength() == 0) ||
                   returned.load();
        },
        std::chrono::seconds(30)));
    // A listing of the dialog's own waits behind the download; the close drops it.
    site.Click(NetFileDialog::ID_BITMAPBUTTON_REFRESH);
    ASSERT_EQ(worker->GetCommandQueueLength(), 1u);
    site.Click(wxID_CLOSE);
    EXPECT_FALSE(site.Dialog().IsShown());
    EXPECT_FALSE(returned.load());
    EXPECT_TRUE(prompts.boxes.empty());

    EXPECT_TRUE(ProcessEventsUntil([&] { return returned.load(); }, std::chrono::seconds(120)));
    other.join();
    EXPECT_TRUE(downloaded) << error;
    EXPECT_EQ(CmpFirstDifference(big, got), -1);
    files.Close();
    site.manager.UnregisterThread("SITE", "probe", probeId);
}

} // namespace
