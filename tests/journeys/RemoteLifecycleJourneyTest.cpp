// The remote files from the program's start to its end: a file opened from the remote
// tree is downloaded into the run's own folder, which only this user may enter; a
// close, after the download or while a slow one still runs, ends cleanly and leaves
// nothing of the run behind in the temporary folder.
#include "journeys/OutputWindowPages.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

class RemoteLifecycleJourney : public ::testing::Test
{
protected:
    ScreenWord FindIn(const std::string& text, int x, int y, int width, int height)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, x, y, width, height))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }
    ScreenWord FindInTree(const std::string& text) { return FindIn(text, 220, 185, 230, 580); }
    bool WaitInTree(const std::string& text)
    {
        return DesktopProgram::WaitFor([&] { return FindInTree(text).width > 0; },
                                       std::chrono::seconds(30));
    }
    // Started with the site's FTP account; name opened from the remote tree.
    void OpenFromTree(RemoteSite& site, const std::string& name)
    {
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "loopback")}));
        ASSERT_TRUE(desktop.Start({}, site.Environment()));
        desktop.Click(210, 210); // the Places & Sessions pane's tab on the left bar
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Click(396, 175); // its tab "Remote"
        desktop.WaitSettled();
        ASSERT_TRUE(WaitInTree("loopback"));
        const ScreenWord account = FindInTree("loopback");
        desktop.Click(account.CentreX(), account.CentreY());
        desktop.Keys({"Right"});
        ASSERT_TRUE(WaitInTree(name));
        const ScreenWord file = FindInTree(name);
        desktop.Click(file.CentreX(), file.CentreY());
        desktop.Keys({"Return"});
    }
    // What the run left in its temporary folder.
    std::string LeftInTemp()
    {
        return ProgramOutput({"find", desktop.TempFolder(), "-mindepth", "1"});
    }
    void CloseAndExpectNothingLeft()
    {
        desktop.Click(900, 500); // the pane slides back in
        desktop.WaitSettled();
        desktop.Keys({"ctrl+q"});
        const int end = desktop.WaitExit(std::chrono::seconds(40));
        if (end != 0)
            desktop.Shot(std::string(::testing::TempDir()) + "/remote-lifecycle-close.png");
        EXPECT_EQ(end, 0) << desktop.Output();
        EXPECT_EQ(LeftInTemp(), "");
    }

    DesktopProgram desktop;
};

TEST_F(RemoteLifecycleJourney, TheCopyIsInAFolderOnlyTheUserEntersAndGoesAtTheClose)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const std::string root = site.User().Home();
    TempDir::WriteFile(root + "/small.txt", "small\n");
    ProgramOutput({"chown", "-R", site.User().Name() + ":", root});
    ASSERT_EQ(LeftInTemp(), "");
    OpenFromTree(site, "small.txt");

    // Copies are named after the file with some letters between.
    std::string copy;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            copy = ProgramOutput({"find", desktop.TempFolder(), "-type", "f", "-name", "small*"});
            return !copy.empty();
        },
        std::chrono::seconds(30)));
    copy = copy.substr(0, copy.find('\n'));
    EXPECT_EQ(TempDir::ReadFile(copy), "small\n");
    for (std::string folder = copy.substr(0, copy.rfind('/'));
         folder.size() > desktop.TempFolder().size();
         folder = folder.substr(0, folder.rfind('/'))) {
        struct stat status = {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0) << folder;
        EXPECT_EQ(status.st_mode & 077, 0u) << folder;
    }
    CloseAndExpectNothingLeft();
}

TEST_F(RemoteLifecycleJourney, ACloseWhileADownloadRunsWaitsForItAndLeavesNoPartOfIt)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.LimitFtpSpeed(256 * 1024); // half a minute for the file
    const std::string root = site.User().Home();
    TempDir::WriteFile(root + "/big.bin", std::string(size_t{8} << 20, 'b'));
    ProgramOutput({"chown", "-R", site.User().Name() + ":", root});
    OpenFromTree(site, "big.bin");
    desktop.WaitSettled();
    ASSERT_TRUE(ShowOutputPage(desktop, "Transfers")) << "no page of remote transfers";
    desktop.WaitSettled();
    std::string row;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            row.clear();
            for (const ScreenWord& word : ReadScreenWords(desktop, 229, 597, 945, 80))
                row += word.text + " ";
            return row.find("KB/s") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << row;

    CloseAndExpectNothingLeft();
    EXPECT_EQ(ProgramOutput({"find", desktop.Home(), "-name", "big*"}), "");
}

} // namespace
