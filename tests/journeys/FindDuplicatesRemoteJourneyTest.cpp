// Find Duplicates over a local folder and a folder on the site's servers, as a person
// runs it: the window opened with its keys, the folders typed and added, Start, the
// groups read off the screen once the program says its search has ended. A server's
// files found are renamed and deleted from the results on that server, judged on the
// server's disk; one in a folder the login may not write to is refused with the
// server's reason (what the boxes say is asked of the program) and stays listed.
// Accounts applied in the Account Manager serve the window, also when it is already open.
#include "journeys/AccountManagerSteps.h"
#include "journeys/FindDuplicatesWindow.h"
#include "journeys/RemoteSite.h"

#include "Net/accounts/AccountKeys.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string PseudoRandomBytes(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

size_t Count(const std::string& text, const std::string& needle)
{
    size_t count = 0;
    for (size_t at = 0; (at = text.find(needle, at)) != std::string::npos; at += needle.size())
        ++count;
    return count;
}

class FindDuplicatesRemoteJourney : public ::testing::Test
{
protected:
    // The folder's address as a person types it, with the login's name or without.
    std::string Url(RemoteSite& site, RemoteSite::Login login, const std::string& path,
                    bool withUser = true)
    {
        const char* scheme = login == RemoteSite::Login::Sftp ? "sftp" : "ftp";
        return std::string(scheme) + "://" + (withUser ? site.User().Name() + "@" : "") +
               "127.0.0.1:" + std::to_string(site.PortOf(login)) + path;
    }
    void Keep(const std::string& name) { window.Keep("remote-" + name); }
    // The environment the program starts in: the site's bus, which carries the
    // accessibility bus too, so the program is asked what its boxes say and when its
    // search has ended.
    std::vector<std::string> Attended(RemoteSite& site)
    {
        const std::string bus = site.Environment().front();
        accessibility = std::make_unique<AccessibilityBus>(bus.substr(bus.find('=') + 1));
        window.AskThrough(accessibility.get());
        return accessibility->Environment();
    }
    // The remote file dialog in front, waited for as long as the program works on it (a
    // first dialog takes long under a checker), then a moment more.
    bool WaitForFileDialog()
    {
        const auto inFront = [&] { return desktop.ActiveTitle() == "FTP Open"; };
        const auto moment = std::chrono::seconds(5);
        return DesktopProgram::WaitFor(inFront, moment) ||
               (desktop.WaitSettled(std::chrono::seconds(120)) &&
                DesktopProgram::WaitFor(inFront, moment));
    }
    // The folder box of the remote file dialog in front, as its text is copied.
    std::string FileDialogFolder()
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        desktop.Click(dialog.x + kFileDialogFolderX, dialog.y + kFileDialogFolderY);
        desktop.Keys({"ctrl+a", "ctrl+c"});
        return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    }
    static constexpr int kFileDialogFolderX = 230, kFileDialogFolderY = 50;
    // Places in the remote file dialog (from its right or bottom edge when negative).
    static constexpr int kFileDialogConnectX = -55, kFileDialogAccountY = 23;
    static constexpr int kFileDialogAccountsX = 50;
    static constexpr int kFileDialogNameX = 60, kFileDialogFirstRowY = 120;
    static constexpr int kFileDialogOpenX = -54, kFileDialogOpenY = -106;
    // The remote browse button beside the search folder box.
    static constexpr int kRemoteBrowseX = 718, kRemoteBrowseY = 64;
    // The rows of the remote file dialog in front, as its list shows them.
    std::string FileDialogRows()
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        return DialogText(desktop, dialog.x + 5, dialog.y + 85, 300, 200, 6);
    }
    // The folder a holding one file, and its copy b in the login's home, which the
    // servers serve.
    std::pair<std::string, std::string> FolderAndServedCopy(RemoteSite& site)
    {
        const std::string a = desktop.Home() + "/a";
        ::mkdir(a.c_str(), 0755);
        TempDir::WriteFile(a + "/first.bin", PseudoRandomBytes(1000, 1));
        const std::string served = site.User().Home() + "/b";
        ProgramOutput({"cp", "-a", "--", a, served});
        site.User().HandOver(served);
        return {a, served};
    }

    std::unique_ptr<AccessibilityBus> accessibility; // outlives the program
    DesktopProgram desktop;
    FindDuplicatesWindow window{desktop};
};

TEST_F(FindDuplicatesRemoteJourney, ALocalAndARemoteFolderGiveTheGroupsOfTwoLocalCopies)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    // a: three sets of equal files of three sizes, and one file whose served copy
    // differs in its bytes but not in its size.
    const std::string a = desktop.Home() + "/a";
    ::mkdir(a.c_str(), 0755);
    ::mkdir((a + "/sub").c_str(), 0755);
    TempDir::WriteFile(a + "/first.bin", PseudoRandomBytes(1000, 1));
    TempDir::WriteFile(a + "/sub/first copy.bin", PseudoRandomBytes(1000, 1));
    TempDir::WriteFile(a + "/second.bin", PseudoRandomBytes(3000, 2));
    TempDir::WriteFile(a + "/third.bin", PseudoRandomBytes(10000, 3));
    TempDir::WriteFile(a + "/changed.bin", PseudoRandomBytes(5000, 4));
    const std::string served = site.User().Home() + "/b";
    ProgramOutput({"cp", "-a", "--", a, served});
    TempDir::WriteFile(served + "/changed.bin", PseudoRandomBytes(5000, 5));
    site.User().HandOver(served);
    const std::string c = desktop.Home() + "/c";
    ProgramOutput({"cp", "-a", "--", served, c});
    const std::string before =
        ProgramOutput({"md5sum", served + "/first.bin", served + "/changed.bin"});

    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "loopback");
    ASSERT_TRUE(site.WriteAccounts({account}));
    CompareContentsOnly(desktop);
    ASSERT_TRUE(desktop.Start({}, Attended(site)));
    ASSERT_TRUE(window.Open());
    window.AddFolder(a);
    window.AddFolder(Url(site, RemoteSite::Login::Ftp, served));
    Keep("folders");
    const std::vector<std::string> remote = window.Search(3);
    Keep("groups");
    ASSERT_EQ(remote.size(), 3u) << desktop.Output();
    const std::string locations = window.Locations();
    Keep("locations");
    EXPECT_EQ(Count(locations, "ftp://"), 2u) << locations;
    EXPECT_NE(locations.find("first"), std::string::npos) << locations;

    // The remote folder, listed first, goes; the local copy of it comes.
    desktop.Click(window.x + 68, window.y - 1); // the "Search Criteria" tab
    desktop.WaitSettled();
    desktop.Click(window.x + 91, window.y + 103); // the folders list's first row
    desktop.Keys({"Delete"});
    desktop.WaitSettled();
    Keep("removed");
    desktop.Click(window.x + 293, window.y + 64); // the search folder box
    window.AddFolder(c);
    const std::vector<std::string> local = window.Search(3);
    EXPECT_EQ(local, remote);
    const std::string localLocations = window.Locations();
    EXPECT_EQ(localLocations.find("ftp://"), std::string::npos) << localLocations;
    EXPECT_NE(localLocations.find("first"), std::string::npos) << localLocations;

    // The server's files are as they were; no copy of theirs is left on this side.
    EXPECT_EQ(ProgramOutput({"md5sum", served + "/first.bin", served + "/changed.bin"}), before);
    EXPECT_EQ(ProgramOutput({"find", desktop.Home(), "-name", "ZDXFDRemote-*"}), "");
    if (HasFailure())
        Keep("end");
}

// An account made in the account manager in this run: the Find Duplicates window opened
// afterwards is given the accounts of the main window and searches a folder that account
// serves.
TEST_F(FindDuplicatesRemoteJourney, AnAccountAppliedInThisRunServesTheWindow)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const auto [a, served] = FolderAndServedCopy(site);
    ASSERT_TRUE(site.WriteAccounts({}));
    CompareContentsOnly(desktop);
    ASSERT_TRUE(desktop.Start({}, Attended(site)));
    OpenAccountManager(desktop);
    AddInAccountManager(desktop, site, {"Amber", RemoteSite::Login::Ftp, 0, true});
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    ASSERT_EQ(site.ReadAccounts().size(), 1u); // written when OK was pressed

    ASSERT_TRUE(window.Open());
    window.AddFolder(a);
    window.AddFolder(Url(site, RemoteSite::Login::Ftp, served));
    const std::vector<std::string> groups = window.Search(1);
    ASSERT_EQ(groups.size(), 1u) << desktop.Output();
    const std::string locations = window.Locations();
    EXPECT_NE(locations.find("ftp://"), std::string::npos) << locations;
    if (HasFailure())
        Keep("applied");
}

// The window is open while the account its folder needs is mended in the Account
// Manager (its saved password was wrong): the next search logs in with the new one.
TEST_F(FindDuplicatesRemoteJourney, AnAccountEditedWhileTheWindowIsOpenServesItsNextSearch)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const auto [a, served] = FolderAndServedCopy(site);
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "Amber");
    account[orv::keyPassword] = "not the password";
    ASSERT_TRUE(site.WriteAccounts({account}));
    CompareContentsOnly(desktop);
    ASSERT_TRUE(desktop.Start({}, Attended(site)));
    ASSERT_TRUE(window.Open());
    window.AddFolder(a);
    window.AddFolder(Url(site, RemoteSite::Login::Ftp, served));
    desktop.Keys({"alt+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "the refused folder is not said";
    desktop.WaitSettled();
    Keep("wrong-password");
    const std::string refused = window.BoxText();
    EXPECT_NE(refused.find("ftp://"), std::string::npos) << refused;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    EXPECT_TRUE(window.Groups().empty());

    // The main window's free corner, then its Account Manager: the password mended.
    desktop.Click(260, 700);
    OpenAccountManager(desktop, 2);
    ClickInAccountManager(desktop, kAccountManagerNameX, kAccountManagerNameY);
    desktop.Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a"});
    desktop.Type(site.User().Password());
    Keep("mended");
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the dialog stays open";

    desktop.Click(window.x + 60, window.y + 400);
    const std::vector<std::string> groups = window.Search(1);
    Keep("mended-search");
    ASSERT_EQ(groups.size(), 1u) << desktop.Output();
    EXPECT_NE(window.Locations().find("ftp://"), std::string::npos) << window.LocationsShown();
}

// The remote browse button shows the window's remote file dialog; the server's folder
// picked there stands in the search folder box, to be added, and its files are found
// beside their local copies.
TEST_F(FindDuplicatesRemoteJourney, TheRemoteBrowseButtonPicksAServersFolderInTheFileDialog)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const auto [a, served] = FolderAndServedCopy(site);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "served")}));
    CompareContentsOnly(desktop);
    ASSERT_TRUE(desktop.Start({}, Attended(site)));
    ASSERT_TRUE(window.Open());
    window.AddFolder(a);

    desktop.Click(window.x + kRemoteBrowseX, window.y + kRemoteBrowseY);
    const bool shown = WaitForFileDialog();
    desktop.WaitSettled();
    Keep("remote-browse");
    ASSERT_TRUE(shown) << "no remote file dialog: " << window.BoxText();
    ASSERT_TRUE(desktop.ClickInWindow("FTP Open", kFileDialogConnectX, kFileDialogAccountY));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return FileDialogRows().find("b") != std::string::npos; }, std::chrono::seconds(30)))
        << FileDialogRows();
    ASSERT_TRUE(desktop.ClickInWindow("FTP Open", kFileDialogNameX, kFileDialogFirstRowY));
    desktop.WaitSettled();
    Keep("remote-chosen");
    ASSERT_TRUE(desktop.ClickInWindow("FTP Open", kFileDialogOpenX, kFileDialogOpenY));
    const bool closed = desktop.WaitForWindowCount(2);
    desktop.WaitSettled();
    Keep("remote-picked");
    ASSERT_TRUE(closed) << "the file dialog stays";
    desktop.Keys({"Return"});
    desktop.WaitSettled();
    const std::vector<std::string> groups = window.Search(1);
    ASSERT_EQ(groups.size(), 1u) << desktop.Output();
    const std::string locations = window.Locations();
    EXPECT_EQ(Count(locations, "ftp://"), 1u) << locations;
    EXPECT_NE(locations.find("first"), std::string::npos) << locations;
}

// An account added in the Account Manager reached from the window's remote file dialog
// is the main window's too: its Account Manager lists it.
TEST_F(FindDuplicatesRemoteJourney, AnAccountAddedFromTheWindowsFileDialogIsTheMainWindowsToo)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "served")}));
    ASSERT_TRUE(desktop.Start({}, Attended(site)));
    ASSERT_TRUE(window.Open());
    desktop.Click(window.x + kRemoteBrowseX, window.y + kRemoteBrowseY);
    ASSERT_TRUE(WaitForFileDialog()) << "no remote file dialog";
    desktop.WaitSettled();
    ASSERT_TRUE(desktop.ClickInWindow("FTP Open", kFileDialogAccountsX, kFileDialogAccountY));
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == "Account Manager"; },
                                        std::chrono::seconds(20)))
        << desktop.ActiveTitle();
    desktop.WaitSettled();
    AddInAccountManager(desktop, site, {"Beryl", RemoteSite::Login::Ftp, 0, true});
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == "FTP Open"; },
                                        std::chrono::seconds(20)))
        << desktop.ActiveTitle();
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the file dialog stays";
    Keep("account-added");

    // The main window's Account Manager lists it.
    desktop.Click(260, 700);
    desktop.WaitSettled();
    OpenAccountManager(desktop, 2);
    Keep("main-accounts");
    EXPECT_TRUE(accessibility->WaitForText(desktop, "Beryl", std::chrono::seconds(10)))
        << accessibility->ActiveWindowText(desktop);
    desktop.Keys({"Escape"});
}

// With the remote features locked the remote browse button does nothing.
TEST_F(FindDuplicatesRemoteJourney, TheRemoteBrowseButtonIsOffWhileRemoteFilesAreLocked)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "served")}));
    desktop.PresetSettings("[Locks]\nFTP=true\n");
    ASSERT_TRUE(desktop.Start({}, Attended(site)));
    ASSERT_TRUE(window.Open());
    desktop.Click(window.x + kRemoteBrowseX, window.y + kRemoteBrowseY);
    desktop.WaitSettled();
    EXPECT_FALSE(desktop.WaitForWindowCount(3, std::chrono::seconds(5)))
        << desktop.ActiveTitle() << ": " << window.BoxText();
    EXPECT_EQ(desktop.ActiveTitle(), "Find Duplicates");
}

// The stand-in for the desktop's opener: every call's arguments, one a line, and a copy
// of the file it was given.
void InstallOpener(const std::string& bin, const std::string& calls, const std::string& copy)
{
    ::mkdir(bin.c_str(), 0755);
    TempDir::WriteFile(bin + "/xdg-open", "#!/bin/sh\necho \"$#:$*\" >> '" + calls +
                                              "'\ncat -- \"$1\" > '" + copy + "'\n");
    ::chmod((bin + "/xdg-open").c_str(), 0755);
}

// A local file and two copies on the server. Open on a server's row hands the desktop's
// opener a local copy, its only argument; Open Containing Folder shows the remote file
// dialog at the row's folder; a rename onto the other copy's name is refused with the
// reason; a deleted row stays, in the deleted colours, and the group's row takes them
// once no more than one file of it is left untouched (seen once another group is
// chosen: the chosen row shows the selection's colours).
TEST_F(FindDuplicatesRemoteJourney, AServersRowOpensShowsItsFolderAndStaysListedOnceDeleted)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const std::string bytes = PseudoRandomBytes(1500, 9);
    const std::string a = desktop.Home() + "/a";
    ::mkdir(a.c_str(), 0755);
    TempDir::WriteFile(a + "/original.bin", bytes);
    for (const char* name : {"/pair one.bin", "/pair two.bin"})
        TempDir::WriteFile(a + name, PseudoRandomBytes(3000, 10));
    const std::string served = site.User().Home() + "/b";
    ::mkdir(served.c_str(), 0755);
    for (const char* name : {"twin.bin", "other.bin"})
        TempDir::WriteFile(served + "/" + name, bytes);
    site.User().HandOver(served);
    const std::string bin = desktop.Home() + "/bin", calls = desktop.Home() + "/opened.txt",
                      copy = desktop.Home() + "/opened.copy";
    InstallOpener(bin, calls, copy);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "served")}));
    CompareContentsOnly(desktop);
    std::vector<std::string> env = Attended(site);
    env.push_back("PATH=" + bin + ":" + std::getenv("PATH"));
    ASSERT_TRUE(desktop.Start({}, env));
    ASSERT_TRUE(window.Open());
    window.AddFolder(a);
    window.AddFolder(Url(site, RemoteSite::Login::Ftp, served, false));
    ASSERT_EQ(window.Search(2).size(), 2u) << desktop.Output();
    const std::vector<std::string> listed = window.Groups(); // in the list's order
    const int servedGroup = listed[0].find("1.46") != std::string::npos ? 0 : 1;
    window.Locations(servedGroup);
    window.WidenPaths();
    const int twin = window.RowOf("twin.bin");
    ASSERT_GE(twin, 0) << window.LocationsShown();

    window.ChooseFromMenu(twin, 1); // Open
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::Exists(copy); }, std::chrono::seconds(30)))
        << "the opener was not started";
    desktop.WaitSettled();
    const std::string call = TempDir::ReadFile(calls);
    EXPECT_EQ(call.substr(0, 2), "1:") << call;
    EXPECT_NE(call.find("/twin.bin\n"), std::string::npos) << call;
    EXPECT_EQ(call.find("ftp:"), std::string::npos) << call;
    EXPECT_EQ(TempDir::ReadFile(copy), bytes);

    window.ChooseFromMenu(twin, 3); // Open Containing Folder
    const bool shown = WaitForFileDialog();
    desktop.WaitSettled();
    Keep("containing-folder");
    ASSERT_TRUE(shown) << "no remote file dialog in front";
    const DesktopProgram::Geometry at = desktop.ActiveGeometry();
    EXPECT_EQ(FileDialogFolder(), served) << at.x << "," << at.y;
    // Connected and listed at once, no Refresh pressed.
    EXPECT_TRUE(accessibility->WaitForText(desktop, "Disconnect", std::chrono::seconds(15)))
        << accessibility->ActiveWindowText(desktop);
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return FileDialogRows().find("twin") != std::string::npos; },
                                std::chrono::seconds(15)))
        << FileDialogRows();
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the file dialog stays";
    desktop.WaitSettled();

    window.Rename(twin, "other.bin");
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "the used name is not said";
    desktop.WaitSettled();
    const std::string refused = window.BoxText();
    EXPECT_NE(refused.find("already used in this folder"), std::string::npos) << refused;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    EXPECT_EQ(TempDir::ReadFile(served + "/twin.bin"), bytes);
    EXPECT_EQ(TempDir::ReadFile(served + "/other.bin"), bytes);

    window.Tick(twin);
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    desktop.WaitSettled();
    window.ConfirmDeletion(false);
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no end box";
    desktop.WaitSettled();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    desktop.WaitSettled();
    Keep("deleted-row");
    EXPECT_FALSE(TempDir::Exists(served + "/twin.bin"));
    EXPECT_GT(window.RowColourShare(twin, "#D9D9FF"), 50) << "the deleted row is not shown deleted";
    window.Locations(1 - servedGroup);
    EXPECT_LT(window.GroupColourShare(servedGroup, "#D9D9FF"), 10) << "two files are left";
    window.Locations(servedGroup);

    const int other = window.RowOf("other.bin");
    ASSERT_GE(other, 0) << window.LocationsShown();
    window.Rename(other, "renamed.bin");
    desktop.WaitSettled();
    EXPECT_EQ(TempDir::ReadFile(served + "/renamed.bin"), bytes);
    window.Locations(1 - servedGroup);
    EXPECT_GT(window.GroupColourShare(servedGroup, "#D9D9FF"), 30)
        << "the resolved group is not coloured";
    if (HasFailure())
        Keep("server-row-end");
}

struct ServerCase
{
    const char* name;
    RemoteSite::Login login;
    const char* refusal; // a word of the server's reason for the refused deletion
};

void PrintTo(const ServerCase& c, std::ostream* os)
{
    *os << c.name;
}

class FindDuplicatesServerRows : public FindDuplicatesRemoteJourney,
                                 public ::testing::WithParamInterface<ServerCase>
{
};

// A local file and four copies on the server: one renamed from its row's menu, two
// ticked and deleted with Delete Checked, of which the one in a read-only folder stays;
// the deleted one's row stays, in the deleted colours.
TEST_P(FindDuplicatesServerRows, AreRenamedAndDeletedOnTheServer)
{
    const ServerCase& c = GetParam();
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const std::string bytes = PseudoRandomBytes(2000, 7);
    const std::string a = desktop.Home() + "/a";
    ::mkdir(a.c_str(), 0755);
    TempDir::WriteFile(a + "/original.bin", bytes);
    const std::string served = site.User().Home() + "/b";
    ::mkdir(served.c_str(), 0755);
    ::mkdir((served + "/ro").c_str(), 0755);
    for (const char* name : {"-gone 'q'", "twin.bin", "ro/kept.bin", "zz.bin"})
        TempDir::WriteFile(served + "/" + name, bytes);
    site.User().HandOver(served);
    // The login may not delete in ro.
    ASSERT_EQ(::chmod((served + "/ro").c_str(), 0555), 0);
    if (c.login == RemoteSite::Login::Sftp)
        site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(c.login, "served")}));
    CompareContentsOnly(desktop);
    ASSERT_TRUE(desktop.Start({}, Attended(site)));
    ASSERT_TRUE(window.Open());
    window.AddFolder(a);
    // Without the login's name, so the addresses fit the list.
    window.AddFolder(Url(site, c.login, served, false));
    const std::vector<std::string> groups = window.Search(1);
    ASSERT_EQ(groups.size(), 1u) << desktop.Output();
    EXPECT_NE(groups[0].find("(5)"), std::string::npos) << groups[0];
    window.Locations();
    window.WidenPaths();
    Keep(std::string(c.name) + "-found");

    const int renamed = window.RowOf("twin.bin");
    ASSERT_GE(renamed, 0) << window.LocationsShown();
    window.Rename(renamed, "new's.bin");
    desktop.WaitSettled();
    Keep(std::string(c.name) + "-renamed");
    EXPECT_EQ(TempDir::ReadFile(served + "/new's.bin"), bytes) << window.LocationsShown();
    EXPECT_FALSE(TempDir::Exists(served + "/twin.bin"));
    EXPECT_GE(window.RowOf("new"), 0) << window.LocationsShown();

    const int doomed = window.RowOf("gone");
    const int kept = window.RowOf("kept.bin");
    ASSERT_GE(doomed, 0) << window.LocationsShown();
    ASSERT_GE(kept, 0) << window.LocationsShown();
    window.Tick(doomed);
    window.Tick(kept);
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    desktop.WaitSettled();
    const std::string question = window.BoxText();
    EXPECT_NE(question.find("from the server"), std::string::npos) << question;
    EXPECT_NE(question.find("gone"), std::string::npos) << question;
    EXPECT_NE(question.find("kept.bin"), std::string::npos) << question;
    window.ConfirmDeletion(false);
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no end box";
    desktop.WaitSettled();
    Keep(std::string(c.name) + "-deleted");
    const std::string said = window.BoxText();
    EXPECT_NE(said.find("1 deleted, 1 not deleted"), std::string::npos) << said;
    EXPECT_NE(said.find("kept.bin"), std::string::npos) << said;
    EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    desktop.WaitSettled();

    EXPECT_FALSE(TempDir::Exists(served + "/-gone 'q'"));
    EXPECT_EQ(TempDir::ReadFile(served + "/ro/kept.bin"), bytes);
    EXPECT_EQ(TempDir::ReadFile(served + "/zz.bin"), bytes);
    EXPECT_EQ(TempDir::ReadFile(a + "/original.bin"), bytes);
    EXPECT_GT(window.RowColourShare(doomed, "#D9D9FF"), 50)
        << "the deleted row is not shown deleted";
    EXPECT_LT(window.RowColourShare(kept, "#D9D9FF"), 10) << "the kept row is shown deleted";
    const std::vector<std::string> after = window.Groups();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0].find("(4)"), std::string::npos) << after[0];
    ::chmod((served + "/ro").c_str(), 0755);
}

const ServerCase kServers[] = {
    {"Ftp", RemoteSite::Login::Ftp, "550"},
    {"Ftps", RemoteSite::Login::FtpsData, "550"},
    {"Sftp", RemoteSite::Login::Sftp, "Permission denied"},
};

INSTANTIATE_TEST_SUITE_P(FindDuplicatesRemoteJourney, FindDuplicatesServerRows,
                         ::testing::ValuesIn(kServers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
