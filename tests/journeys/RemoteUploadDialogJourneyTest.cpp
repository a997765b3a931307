// The upload dialog of a folder session with a side on a server, used as a person uses
// it: a copy to the server that its read-only folder refuses (said at the copy's end),
// the folder made writable again, File > FTP > Save FTP File As, the server side's
// Upload. Only the file that waited goes up, and the server's tree then equals the
// local one. A file the merge sent up stays listed as merged: the dialog offers it
// ticked, and its Upload sends it again.
#include "journeys/FolderPaneInput.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteFolderSide.h"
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
    desktop.Keys({"alt+y"});
    // The refused upload is said at the copy's end, as the remote browser says it.
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle() == "Not Every Item Was Copied"; },
        std::chrono::seconds(30)))
        << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_FALSE(TempDir::Exists(served + "/a waits"));
    ::chmod(served.c_str(), 0755);

    desktop.Click(kFileMenuX, kMenuBarY);
    desktop.Click(kFtpItemX, kFtpItemY);
    desktop.Keys({"Right", "Down", "Down", "Return"}); // Save FTP File As...
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no upload dialog";
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    // The waiting file is ticked; the second side's Upload sends it.
    desktop.Click(dialog.x + kSecondUploadX, dialog.y + kUploadButtonY);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TempDir::Exists(served + "/a waits"); },
                                        std::chrono::seconds(30)));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Shot(std::string(::testing::TempDir()) + "/upload-sent.png");
    desktop.Click(dialog.x + kUploadOkX, dialog.y + kUploadOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";

    EXPECT_EQ(ProgramOutput({"diff", "-r", "--no-dereference", local, served}), "");
    EXPECT_EQ(desktop.Tool({"stat", "-c", "%Y %i", served + "/same"}), sameBefore)
        << "a file that did not wait was sent again";
}

// What the server holds at path: its inode and change time, which a new upload changes.
std::string ServerStamp(DesktopProgram& desktop, const std::string& path)
{
    return desktop.Tool({"stat", "-c", "%i %z", path});
}

TEST(RemoteUploadDialogJourney, AFileTheMergeSentUpIsOfferedTickedAndGoesUpAgain)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "merge server")}));
    const std::string local = desktop.Home() + "/local";
    const std::string served = site.User().Home() + "/served";
    BuildTree(local, {TreeFile("merged one", "sent by the merge\n")});
    BuildTree(served, {});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d", "-dmb"}, local,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, served)));

    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX")) << "no question about the merge";
    desktop.Keys({"alt+y"});
    const std::string sent = served + "/merged one";
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::Exists(sent); }, std::chrono::seconds(30)))
        << "the merge sent nothing";
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string afterMerge = ServerStamp(desktop, sent);

    desktop.Click(kFileMenuX, kMenuBarY);
    ASSERT_TRUE(desktop.WaitForMenu()) << "no File menu";
    desktop.Click(kFtpItemX, kFtpItemY);
    ASSERT_TRUE(desktop.ChooseMenuItem({"Right", "Down", "Down", "Return"})); // Save FTP File As...
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no upload dialog";
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    desktop.Click(dialog.x + kSecondUploadX, dialog.y + kUploadButtonY);
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return ServerStamp(desktop, sent) != afterMerge; },
                                        std::chrono::seconds(30)))
        << "the merged file was not offered ticked";
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Shot(std::string(::testing::TempDir()) + "/upload-merged.png");
    desktop.Click(dialog.x + kUploadOkX, dialog.y + kUploadOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    EXPECT_EQ(ProgramOutput({"diff", "-r", local, served}), "");
}

} // namespace
