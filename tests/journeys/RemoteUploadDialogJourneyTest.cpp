// The upload dialog of a folder session with a side on a server, used as a person uses
// it: a copy to the server that its read-only folder refuses (said at the copy's end),
// the folder made writable again, File > FTP > Save FTP File As, the server side's
// Upload. Only the file that waited goes up, and the server's tree then equals the
// local one. A file the merge sent up stays listed as merged: the dialog offers it
// ticked, and its Upload sends it again.
#include "journeys/FolderPaneInput.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/MenuWords.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteUploadDialogJourney, OnlyTheRefusedCopyGoesUpAndTheServerEqualsTheLocalTree)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "upload server")}));
    const std::string local = desktop.Home() + "/local";
    const std::string served = site.User().Home() + "/served";
    BuildTree(local, {TreeFile("a waits", "refused first\n"), TreeFile("same", "same\n")});
    BuildTree(served, {TreeFile("same", "same\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    // The server's own copy of "same", which must not be sent again.
    const std::string sameBefore = desktop.Tool({"stat", "-c", "%Y %i", served + "/same"});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d", "-dmb"}, local,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, served)));

    ::chmod(served.c_str(), 0555);
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the question does not take the keys";
    desktop.Keys({"alt+y"});
    // The refused upload is said at the copy's end, as the remote browser says it.
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle() == "Not Every Item Was Copied"; },
        std::chrono::seconds(30)))
        << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    EXPECT_FALSE(TempDir::Exists(served + "/a waits"));
    ::chmod(served.c_str(), 0755);

    ASSERT_TRUE(OpenMenuByTitle(desktop, "File")) << "no File menu";
    ASSERT_TRUE(OpenSubmenuByLabel(desktop, "FTP")) << "no FTP menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "Save FTP File As")) << "no Save FTP File As...";
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no upload dialog";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the upload dialog does not take the keys";
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    // The waiting file is ticked; the second side's Upload sends it.
    desktop.Click(dialog.x + kSecondUploadX, dialog.y + kUploadButtonY);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TempDir::Exists(served + "/a waits"); },
                                        std::chrono::seconds(30)));
    // The dialog shows nothing new once the upload is done: the program is let end it.
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Shot(std::string(::testing::TempDir()) + "/upload-sent.png");
    desktop.Click(dialog.x + kUploadOkX, dialog.y + kUploadOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";

    EXPECT_EQ(ProgramOutput({"diff", "-r", "--no-dereference", local, served}), "");
    EXPECT_EQ(desktop.Tool({"stat", "-c", "%Y %i", served + "/same"}), sameBefore)
        << "a file that did not wait was sent again";
}

// The remote file dialog opened and closed first (File > FTP > Open FTP File..., its
// Close): Save FTP File As... then shows the upload dialog whole, as the first time, and
// Escape closes it; twice over.
TEST(RemoteUploadDialogJourney, AfterTheRemoteFileDialogTheUploadDialogShowsWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "upload server")}));
    const std::string local = desktop.Home() + "/local";
    const std::string served = site.User().Home() + "/served";
    BuildTree(local, {TreeFile("here", "here\n")});
    BuildTree(served, {TreeFile("there", "there\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d"}, local,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, served)));
    const auto ftpMenu = [&](const std::vector<std::string>& keys) {
        desktop.Click(kFileMenuX, kMenuBarY);
        ASSERT_TRUE(desktop.WaitForMenu());
        desktop.Click(kFtpItemX, kFtpItemY);
        // The click may open the submenu by itself; Right goes into it either way.
        desktop.Keys({"Right"});
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.MenuCount() > 1; },
                                            std::chrono::seconds(10)));
        ASSERT_TRUE(desktop.ChooseMenuItem(keys));
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ftpMenu({"o"}); // Open FTP File...
        ASSERT_TRUE(desktop.WaitForDialog("FTP Open"));
        // Its Close button, at the bottom right.
        const DesktopProgram::Geometry open = desktop.ActiveGeometry();
        desktop.Click(open.x + open.width - 50, open.y + open.height - 75);
        ASSERT_TRUE(desktop.WaitForDialogGone("FTP Open"));
        ASSERT_TRUE(desktop.WaitSettled());

        ftpMenu({"a"}); // Save FTP File As...
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no upload dialog";
        DesktopProgram::Geometry dialog;
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] {
                dialog = desktop.ActiveGeometry();
                return dialog.width >= 768 && dialog.height >= 471;
            },
            std::chrono::seconds(10)))
            << dialog.width << "x" << dialog.height;
        desktop.Keys({"Escape"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "Escape leaves the upload dialog open";
        ASSERT_TRUE(desktop.WaitSettled());
    }
}

// A file the folder merge copied to the server stands in the merged-files list: the upload
// dialog offers it ticked, and the second side's Upload sends it again (the server's copy
// is made anew), while a file no merge copied is not sent.
TEST(RemoteUploadDialogJourney, AMergedFileIsOfferedTickedForUpload)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "upload server")}));
    const std::string local = desktop.Home() + "/local";
    const std::string served = site.User().Home() + "/served";
    BuildTree(local, {TreeFile("a merged", "merged here\n"), TreeFile("same", "same\n")});
    BuildTree(served, {TreeFile("same", "same\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    const auto stamp = [&](const std::string& name) {
        return desktop.Tool({"stat", "-c", "%i", served + "/" + name});
    };
    const std::string sameBefore = stamp("same");
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d", "-dmb"}, local,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, served)));
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(served + "/a merged") == "merged here\n"; },
        std::chrono::seconds(30)));
    const std::string mergedBefore = stamp("a merged");

    desktop.Click(kFileMenuX, kMenuBarY);
    desktop.Click(kFtpItemX, kFtpItemY);
    desktop.Keys({"Right", "Down", "Down", "Return"}); // Save FTP File As...
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no upload dialog";
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    desktop.Click(dialog.x + kSecondUploadX, dialog.y + kUploadButtonY);
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return stamp("a merged") != mergedBefore; },
                                        std::chrono::seconds(30)))
        << "the merged file was not sent";
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(dialog.x + kUploadOkX, dialog.y + kUploadOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    EXPECT_EQ(TempDir::ReadFile(served + "/a merged"), "merged here\n");
    EXPECT_EQ(stamp("same"), sameBefore) << "a file no merge copied was sent";
}

// A server file opened from the folder view in a binary comparison (its row double-clicked)
// stands in the merged-files list: back in the folder session the upload dialog offers it
// ticked, and the second side's Upload sends it (the server's copy is made anew), while a
// file not opened is not sent.
TEST(RemoteUploadDialogJourney, AServerFileOpenedAsBinaryIsOfferedTickedForUpload)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "upload server")}));
    const std::string local = desktop.Home() + "/local";
    const std::string served = site.User().Home() + "/served";
    const std::string serverBytes("MZ\0\0served\xff\x01", 12);
    BuildTree(local, {TreeFile("app.exe", std::string("MZ\0\0local\xff\x01", 11)),
                      TreeFile("same", "same\n")});
    BuildTree(served, {TreeFile("app.exe", serverBytes), TreeFile("same", "same\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    const auto stamp = [&](const std::string& name) {
        return desktop.Tool({"stat", "-c", "%i %Z", served + "/" + name});
    };
    const std::string programBefore = stamp("app.exe"), sameBefore = stamp("same");
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d", "-dmb"}, local,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, served)));
    OpenRow(desktop, kLeftPaneX, 1); // app.exe, in a binary comparison of its own
    ASSERT_TRUE(WaitStatusSummary(desktop, "Byte(s)diff")) << StatusSummary(desktop);
    desktop.Click(kFirstTabX, kSessionTabY); // back to the folder session
    ASSERT_TRUE(WaitStatusBarWords(desktop, "Comparemethod")) << StatusBarWords(desktop);

    desktop.Click(kFileMenuX, kMenuBarY);
    ASSERT_TRUE(desktop.WaitForMenu());
    desktop.Click(kFtpItemX, kFtpItemY);
    desktop.Keys({"Right"});
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return desktop.MenuCount() > 1; }, std::chrono::seconds(10)));
    ASSERT_TRUE(desktop.ChooseMenuItem({"a"})); // Save FTP File As...
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no upload dialog";
    DesktopProgram::Geometry dialog;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            dialog = desktop.ActiveGeometry();
            return dialog.width >= 768 && dialog.height >= 471;
        },
        std::chrono::seconds(10)))
        << dialog.width << "x" << dialog.height;
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(dialog.x + kSecondUploadX, dialog.y + kUploadButtonY);
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return stamp("app.exe") != programBefore; },
                                        std::chrono::seconds(30)))
        << "the opened file was not sent";
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(dialog.x + kUploadOkX, dialog.y + kUploadOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    EXPECT_EQ(TempDir::ReadFile(served + "/app.exe"), serverBytes);
    EXPECT_EQ(stamp("same"), sameBefore) << "a file not opened was sent";
}

} // namespace
