// A question that a remote connection asks while the user works in the slid-out Places
// & Sessions pane stands centred over the main window, wholly inside it, not over the
// narrow pane: the first-use question about the SFTP server's host key.
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(RemoteQuestionPlace, TheHostKeyQuestionStandsCentredOverTheMainWindow)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site{desktop};
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "Copper")}));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    const std::string mainId = FirstWindowId(desktop);
    const WindowRect main = WindowRectOf(desktop, mainId);
    ASSERT_TRUE(OpenRemoteTab(desktop));
    ScreenWord account;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
                if (word.text.find("Copper") != std::string::npos)
                    account = word;
            return account.width > 0;
        },
        std::chrono::seconds(30)))
        << "the account is not in the remote tree";
    desktop.Click(account.CentreX(), account.CentreY());
    desktop.Keys({"Right"}); // connects: the host key was never seen
    const auto asked = [&] {
        for (const ScreenWord& word : ReadScreenWords(desktop, 0, 100, 1400, 700))
            if (word.text.find("Trust") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(DesktopProgram::WaitFor(asked, std::chrono::seconds(40))) << "no host key question";
    // The main window, the slid-out pane and the question, which takes the keys.
    desktop.WaitForFocusedWindows(3);
    const std::string questionId = ActiveWindowId(desktop);
    ASSERT_NE(questionId, mainId) << "the question does not have the keyboard";
    const WindowRect question = WindowRectOf(desktop, questionId);
    EXPECT_TRUE(question.Inside(main)) << question << " in " << main;
    // The toolkit centres its box with the window manager's frame: within a title bar.
    constexpr int kCentred = 24;
    EXPECT_LE(std::abs(question.CentreX() - main.CentreX()), kCentred)
        << question << " in " << main;
    EXPECT_LE(std::abs(question.CentreY() - main.CentreY()), kCentred)
        << question << " in " << main;
    desktop.Keys({"Return"}); // No, the question's default: the key is not taken
    EXPECT_FALSE(TempDir::Exists(site.KnownHostsFile()));
}

} // namespace
