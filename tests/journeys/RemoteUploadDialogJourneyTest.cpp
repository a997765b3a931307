// The upload dialog of a folder session with a side on a server, used as a person uses
// it: a copy to the server that its read-only folder refuses (said at the copy's end),
// the folder made writable again, File > FTP > Save FTP File As, the server side's
// Upload. Only the file that waited goes up, and the server's tree then equals the
// local one.
#include "journeys/FolderPaneInput.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/MenuWords.h"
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

} // namespace
