// A folder against an FTP server that has no checksum command, with checksums asked
// for, as a person meets it: the program asks whether to compare without them; Abort
// ends that start, and Go is there to start again, which asks again, and OK then
// compares the folders.
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

// The folder session's Go, between the two address bars.
constexpr int kChecksumGoX = 700, kChecksumGoY = 230;

class RemoteChecksumAbort : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "tree server")}));
        const std::string conf = site.OwnFolder() + "/zdx.conf";
        std::string text = TempDir::ReadFile(conf);
        const std::string group = "[Settings]\n";
        const size_t at = text.find(group);
        ASSERT_NE(at, std::string::npos) << text;
        text.insert(at + group.size(), "FTPUseCRC=1\nFTPShowCRCNSMsg=1\n");
        TempDir::WriteFile(conf, text);
        BuildTree(left, {TreeFile("a.txt", "same\n"), TreeFile("b.txt", "left\n")});
        BuildTree(served, {TreeFile("a.txt", "same\n"), TreeFile("b.txt", "server\n")});
        desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    }

    // The question whether to go on without checksums is up and reads so.
    ::testing::AssertionResult Asked()
    {
        std::string question;
        const bool asked = DesktopProgram::WaitFor(
            [&] {
                question = desktop.WindowCount() == 2 ? FrontBoxText(desktop) : std::string();
                return question.find("does not support CRC command") != std::string::npos;
            },
            std::chrono::seconds(40));
        if (asked)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not asked: " << question;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/A";
    std::string served = site.User().Home() + "/served";
};

TEST_F(RemoteChecksumAbort, AbortLeavesGoToStartAgain)
{
    ASSERT_TRUE(desktop.StartShowing(
        2, {"-d", "-dmf", left, ServerFolderUrl(site, RemoteSite::Login::Ftp, served)},
        site.Environment()));
    ASSERT_TRUE(Asked());
    desktop.Keys({"Escape"}); // the box's Abort
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays";

    desktop.Click(kChecksumGoX, kChecksumGoY);
    ASSERT_TRUE(Asked()) << "Go started nothing";
    desktop.Keys({"Return"}); // OK: without checksums
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return ScreenLine(desktop, 205, 798, 205, 22).find("Complete") != std::string::npos;
        },
        std::chrono::seconds(60)))
        << ScreenLine(desktop, 205, 798, 205, 22);
}

} // namespace
