// A server's file renamed onto the name of another one, as a person does it in the
// remote browser, the remote file dialog and the remote tree, over FTP (whose RNTO
// replaces without a word) and SFTP (whose rename refuses): the program asks before the
// other file goes, No keeps both, Yes replaces it; a rename the server refuses leaves the
// list showing what the server holds. Judged on the server's disk and on the screen.
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"

#include "Net/accounts/AccountKeys.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>

namespace {

constexpr char kReplaceQuestion[] = "File Already Exists";

struct RenameServer
{
    const char* name;
    RemoteSite::Login login;
};

class RemoteRenameOntoNameJourney : public ::testing::Test
{
protected:
    void Serve(RemoteSite::Login login)
    {
        ASSERT_TRUE(desktop.Ready());
        if (login == RemoteSite::Login::Sftp)
            site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(login, "loopback")}));
        BuildTree(site.User().Home(), {TreeFile("a.txt", "the first\n"),
                                       TreeFile("b.txt", "the second, longer one\n")});
        site.User().HandOver(Served("a.txt"));
        site.User().HandOver(Served("b.txt"));
    }
    std::string Served(const std::string& name) const { return site.User().Home() + "/" + name; }
    std::string ServedText(const std::string& name) const
    {
        return TempDir::Exists(Served(name)) ? TempDir::ReadFile(Served(name)) : "<none>";
    }

    // The question is up, names the file and is answered with answer's key.
    void Answer(const std::string& key)
    {
        ASSERT_TRUE(desktop.WaitForDialog(kReplaceQuestion))
            << "no question; the server holds a.txt: " << ServedText("a.txt");
        const std::string asked = FrontBoxText(desktop);
        EXPECT_NE(asked.find("a.txt"), std::string::npos) << asked;
        desktop.Keys({key});
        ASSERT_TRUE(desktop.WaitForDialogGone(kReplaceQuestion));
    }
    // The label being edited becomes text, and Return ends the edit.
    void TypeLabel(const std::string& text)
    {
        desktop.Keys({"ctrl+a"});
        desktop.Type(text);
        desktop.Keys({"Return"});
    }
    bool WaitServed(const std::string& a, const std::string& b)
    {
        return DesktopProgram::WaitFor(
            [&] { return ServedText("a.txt") == a && ServedText("b.txt") == b; },
            std::chrono::seconds(30));
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
};

// The remote browser: File > FTP > Browse..., Connect.
class BrowserRename : public RemoteRenameOntoNameJourney,
                      public ::testing::WithParamInterface<RenameServer>
{
protected:
    static constexpr char kBrowser[] = "Browser";
    static constexpr int kConnectX = -50, kRowY = 21, kRemoteRowX = 493, kFirstRowY = 120,
                         kRowHeight = 23;
    // The status bar's first field and the remote list's names, on the screen.
    static constexpr int kStatusX = 284, kStatusY = 717, kNamesX = 745, kNamesY = 308;

    void Connect()
    {
        ASSERT_TRUE(desktop.Start({}, site.Environment()));
        ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
        ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Right"}));
        ASSERT_TRUE(desktop.ChooseMenuItem({"Return"}));
        ASSERT_TRUE(desktop.WaitForDialog(kBrowser)) << "no browser";
        ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kRowY));
        ASSERT_TRUE(WaitNames("a.txt b.txt")) << Names();
    }
    // b.txt's row: its label edit from the row's menu. A click on the row chosen already
    // would start an edit of its own.
    void RenameSecondRow(const std::string& to)
    {
        const int y = kFirstRowY + kRowHeight;
        ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kRemoteRowX, kFirstRowY));
        ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kRemoteRowX, y));
        ASSERT_TRUE(desktop.OpenContextMenu(kBrowser, kRemoteRowX, y));
        ASSERT_TRUE(desktop.ChooseMenuItem({"r"}));
        TypeLabel(to);
    }
    // The names of the remote list's rows, one blank between; a click beside the rows
    // first, as a chosen row's light text reads badly.
    std::string Names()
    {
        desktop.ClickInWindow(kBrowser, kRemoteRowX, kFirstRowY + 8 * kRowHeight);
        std::istringstream lines(DialogText(desktop, kNamesX, kNamesY, 100, 4 * kRowHeight, 6));
        std::string names, line;
        while (std::getline(lines, line))
            if (!line.empty())
                names += (names.empty() ? "" : " ") + line;
        return names;
    }
    bool WaitNames(const std::string& names)
    {
        return DesktopProgram::WaitFor([&] { return Names() == names; }, std::chrono::seconds(30));
    }
    std::string Status() { return DialogText(desktop, kStatusX, kStatusY, 520, 24, 7); }
};

TEST_P(BrowserRename, OntoAListedNameAsksAndNoKeepsBoth)
{
    Serve(GetParam().login);
    Connect();
    RenameSecondRow("a.txt");
    Answer("Return"); // No is the default
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ServedText("a.txt"), "the first\n");
    EXPECT_EQ(ServedText("b.txt"), "the second, longer one\n");
    EXPECT_TRUE(WaitNames("a.txt b.txt")) << Names();

    RenameSecondRow("a.txt");
    Answer("alt+y");
    EXPECT_TRUE(WaitServed("the second, longer one\n", "<none>"))
        << ServedText("a.txt") << " / " << ServedText("b.txt");
    EXPECT_TRUE(WaitNames("a.txt")) << Names();
}

INSTANTIATE_TEST_SUITE_P(Servers, BrowserRename,
                         ::testing::Values(RenameServer{"Ftp", RemoteSite::Login::Ftp},
                                           RenameServer{"Sftp", RemoteSite::Login::Sftp}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list was made before another client put a.txt there: nothing asks, the SFTP server
// refuses, and the list then shows the server's two files, not two rows named a.txt.
TEST_F(BrowserRename, ARefusedRenameListsWhatTheServerHolds)
{
    Serve(RemoteSite::Login::Sftp);
    ASSERT_TRUE(TempDir::Exists(Served("a.txt")));
    std::remove(Served("a.txt").c_str());
    BuildTree(site.User().Home(), {TreeFile("c.txt", "listed\n")});
    site.User().HandOver(Served("c.txt"));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
    ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Right"}));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Return"}));
    ASSERT_TRUE(desktop.WaitForDialog(kBrowser)) << "no browser";
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kConnectX, kRowY));
    ASSERT_TRUE(WaitNames("b.txt c.txt")) << Names();
    BuildTree(site.User().Home(), {TreeFile("a.txt", "the first\n")});
    site.User().HandOver(Served("a.txt"));

    // b.txt is the first row now.
    ASSERT_TRUE(desktop.ClickInWindow(kBrowser, kRemoteRowX, kFirstRowY));
    ASSERT_TRUE(desktop.OpenContextMenu(kBrowser, kRemoteRowX, kFirstRowY));
    ASSERT_TRUE(desktop.ChooseMenuItem({"r"}));
    TypeLabel("a.txt");
    EXPECT_TRUE(WaitNames("a.txt b.txt c.txt")) << Names();
    EXPECT_EQ(Status().find("successful"), std::string::npos) << Status();
    EXPECT_EQ(ServedText("a.txt"), "the first\n");
    EXPECT_EQ(ServedText("b.txt"), "the second, longer one\n");
}

// The remote file dialog of a text comparison: File > FTP > Open FTP File..., Connect.
TEST_F(RemoteRenameOntoNameJourney, TheFileDialogAsksBeforeARenameReplacesAFile)
{
    constexpr char kDialog[] = "FTP Open";
    constexpr int kConnectX = -55, kAccountRowY = 23, kNameX = 60, kFirstRowY = 120,
                  kRowHeight = 25;
    Serve(RemoteSite::Login::Ftp);
    BuildTree(desktop.Home(), {TreeFile("one.txt", "a\nb\n"), TreeFile("two.txt", "a\nc\n")});
    ASSERT_TRUE(desktop.Start({desktop.Home() + "/one.txt", desktop.Home() + "/two.txt"},
                              site.Environment()));
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
    ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Down", "Right"}));
    ASSERT_TRUE(desktop.ChooseMenuItem({"o"}));
    ASSERT_TRUE(desktop.WaitForDialog(kDialog)) << "no dialog";
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    const auto listed = [&] {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        return ScreenText(desktop, dialog.x + 5, dialog.y + 85, 160, 3 * kRowHeight);
    };
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return listed().find("b.txt") != std::string::npos; },
                                        std::chrono::seconds(30)))
        << listed();

    const int y = kFirstRowY + kRowHeight; // b.txt
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameX, y));
    ASSERT_TRUE(desktop.OpenContextMenu(kDialog, kNameX, y));
    ASSERT_TRUE(desktop.ChooseMenuItem({"r"}));
    TypeLabel("a.txt");
    Answer("alt+n");
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ServedText("a.txt"), "the first\n");
    EXPECT_EQ(ServedText("b.txt"), "the second, longer one\n");
}

// The Remote page of Places & Sessions: the account expanded, b.txt's label edited from
// its menu.
TEST_F(RemoteRenameOntoNameJourney, TheRemoteTreeAsksBeforeARenameReplacesAFile)
{
    Serve(RemoteSite::Login::Ftp);
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    desktop.Click(210, 210); // the Places & Sessions pane's tab on the left bar
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(396, 175); // its tab "Remote"
    ASSERT_TRUE(desktop.WaitSettled());
    const auto find = [&](const std::string& text) {
        for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    };
    const auto waitShown = [&](const std::string& text) {
        return DesktopProgram::WaitFor([&] { return find(text).width > 0; },
                                       std::chrono::seconds(30));
    };
    ASSERT_TRUE(waitShown("loopback"));
    const ScreenWord account = find("loopback");
    desktop.DoubleClick(account.CentreX(), account.CentreY());
    ASSERT_TRUE(waitShown("b.txt"));

    for (const char* answer : {"alt+n", "alt+y"}) {
        SCOPED_TRACE(answer);
        // A click on the item chosen already would start an edit of its own.
        const ScreenWord first = find("a.txt");
        desktop.Click(first.CentreX(), first.CentreY());
        const ScreenWord second = find("b.txt");
        desktop.Click(second.CentreX(), second.CentreY());
        ASSERT_TRUE(desktop.OpenContextMenuAt(second.CentreX(), second.CentreY()));
        ASSERT_TRUE(desktop.ChooseMenuItem({"r"}));
        TypeLabel("a.txt");
        Answer(answer);
        if (std::string(answer) == "alt+n") {
            ASSERT_TRUE(desktop.WaitSettled());
            EXPECT_EQ(ServedText("a.txt"), "the first\n");
            EXPECT_EQ(ServedText("b.txt"), "the second, longer one\n");
            ASSERT_TRUE(waitShown("b.txt"));
        } else {
            EXPECT_TRUE(WaitServed("the second, longer one\n", "<none>"))
                << ServedText("a.txt") << " / " << ServedText("b.txt");
        }
    }
}

} // namespace
