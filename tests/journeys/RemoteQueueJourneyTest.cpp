// A download from the remote tree stopped from the transfer queue, against the site's
// FTP server slowed so the transfer lasts: the queue's row says it was cancelled, and
// no part of the file is left on the local disk.
#include "journeys/OutputWindowPages.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RemoteQueueJourney : public ::testing::Test
{
protected:
    ScreenWord FindIn(const std::string& text, int x, int y, int width, int height)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, x, y, width, height))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }
    // The remote tree's page.
    ScreenWord FindInTree(const std::string& text) { return FindIn(text, 220, 185, 230, 580); }
    bool WaitInTree(const std::string& text)
    {
        return DesktopProgram::WaitFor([&] { return FindInTree(text).width > 0; },
                                       std::chrono::seconds(30));
    }
    // The first row of the queue's page.
    std::string RowText() { return QueueText(80); }
    // The queue's page from its top, height pixels of it.
    std::string QueueText(int height)
    {
        std::string text;
        for (const ScreenWord& word : ReadScreenWords(desktop, 229, 597, 945, height))
            text += word.text + " ";
        return text;
    }
    void OpenTree(RemoteSite& site)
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
    }
    void ShowQueuePage()
    {
        ASSERT_TRUE(ShowOutputPage(desktop, "Transfers")) << "no page of remote transfers";
        desktop.WaitSettled();
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-queue-" + name + ".png");
    }

    DesktopProgram desktop;
};

TEST_F(RemoteQueueJourney, ADownloadCancelledInTheQueueLeavesNoPartOfTheFile)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.LimitFtpSpeed(256 * 1024); // half a minute for the file
    const std::string root = site.User().Home();
    TempDir::WriteFile(root + "/big.bin", std::string(size_t{8} << 20, 'b'));
    ProgramOutput({"chown", "-R", site.User().Name() + ":", root});
    OpenTree(site);
    ASSERT_TRUE(WaitInTree("big.bin"));
    const ScreenWord file = FindInTree("big.bin");
    desktop.Click(file.CentreX(), file.CentreY());
    desktop.Keys({"Return"}); // opened: downloaded for a comparison
    desktop.WaitSettled();
    ShowQueuePage();

    // The row tells the bytes so far and the speed while the file arrives.
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return RowText().find("KB/s") != std::string::npos; },
                                        std::chrono::seconds(20)))
        << RowText();
    EXPECT_NE(RowText().find("Downloading"), std::string::npos) << RowText();
    desktop.Click(1152, 634); // the row's cancel button
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return RowText().find("Canceled") != std::string::npos; }, std::chrono::seconds(20)))
        << RowText();
    EXPECT_EQ(RowText().find("Failed"), std::string::npos) << RowText();
    // No part of the file, under its name or another.
    EXPECT_EQ(ProgramOutput({"find", desktop.Home(), "-name", "big*"}), "");
    EXPECT_EQ(ProgramOutput({"find", desktop.TempFolder(), "-type", "f", "-size", "+1k"}), "");
    EXPECT_TRUE(desktop.Running());
    if (HasFailure())
        Keep("end");
}

// Three files deleted from the remote tree go as one batch: the queue shows each of
// them with its own outcome, not only the first.
TEST_F(RemoteQueueJourney, EveryFileOfABatchShowsInTheQueue)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    const std::string root = site.User().Home();
    const char* const names[] = {"first.txt", "second.txt", "third.txt"};
    for (const char* name : names)
        TempDir::WriteFile(root + "/" + name, name);
    ProgramOutput({"chown", "-R", site.User().Name() + ":", root});
    OpenTree(site);
    ASSERT_TRUE(WaitInTree("third.txt"));
    for (const char* name : names) {
        const ScreenWord file = FindInTree(name);
        desktop.Tool({"xdotool", "mousemove", std::to_string(file.CentreX()),
                      std::to_string(file.CentreY()), "keydown", "ctrl", "click", "1", "keyup",
                      "ctrl"});
    }
    // The tree's menu on the last of them.
    const ScreenWord last = FindInTree(names[2]);
    desktop.Tool({"xdotool", "mousemove", std::to_string(last.CentreX()),
                  std::to_string(last.CentreY()), "click", "3"});
    desktop.WaitSettled();
    const ScreenWord choice = FindIn("Delete", last.x, last.y - 20, 400, 300);
    ASSERT_GT(choice.width, 0);
    desktop.Click(choice.CentreX(), choice.CentreY());
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            for (const std::string& title : desktop.WindowTitles())
                if (title == "Confirm Deletion")
                    return true;
            return false;
        },
        std::chrono::seconds(20)));
    desktop.Keys({"alt+y"});
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return ProgramOutput({"find", root, "-name", "*.txt"}).empty();
        },
        std::chrono::seconds(20)))
        << ProgramOutput({"find", root, "-name", "*.txt"});

    ShowQueuePage();
    std::string shown;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            shown = QueueText(180);
            for (const char* name : names)
                if (shown.find(name) == std::string::npos)
                    return false;
            return true;
        },
        std::chrono::seconds(20)))
        << shown;
    EXPECT_EQ(shown.find("Failed"), std::string::npos) << shown;
    size_t completed = 0;
    for (size_t at = shown.find("Complete"); at != std::string::npos;
         at = shown.find("Complete", at + 1))
        ++completed;
    EXPECT_EQ(completed, std::size(names)) << shown;
    if (HasFailure())
        Keep("batch");
}

} // namespace
