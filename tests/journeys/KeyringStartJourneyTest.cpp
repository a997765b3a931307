// A desktop keyring that takes every request and never answers (a Secret Service on the
// test's private session bus, stopped) holds up neither the start nor the end: the
// accounts' saved passwords are read only when a connection needs one, on the
// connection's own thread, and after the keyring's time limit the person is asked.
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include "Net/accounts/AccountKeys.h"
#include "common/HexString.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

class KeyringStartJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        const std::string served = site.User().Home() + "/Lantern.txt";
        TempDir::WriteFile(served, "served\n");
        site.User().HandOver(served);
        site.TrustSftpHostKeys();
        // Both saved with their passwords while the keyring still answers.
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "Amber"),
                                        site.AccountFor(RemoteSite::Login::Sftp, "Birch")}));
    }

    void LimitKeyringWaits(int seconds)
    {
        const std::string settings = site.OwnFolder() + "/zdx.conf";
        std::string text = TempDir::ReadFile(settings);
        text.replace(text.find("[Remote]\n"), 9,
                     "[Remote]\nKeyring\\ Timeout=" + std::to_string(seconds) + "\n");
        TempDir::WriteFile(settings, text);
    }

    // Started on a keyring that never answers, waited for at most seconds each time,
    // until the first account is listed.
    ::testing::AssertionResult StartWithSilentKeyring(int seconds)
    {
        LimitKeyringWaits(seconds);
        return StartOnSilentKeyring();
    }
    // The same with the wait the program chooses.
    ::testing::AssertionResult StartOnSilentKeyring()
    {
        site.SilenceKeyring();
        if (!desktop.Start({}, site.Environment(), std::chrono::seconds(30)))
            return ::testing::AssertionFailure() << "no window: " << desktop.Output();
        if (!DesktopProgram::WaitFor([&] { return ShownTreeWord("Amber").width > 0; },
                                     std::chrono::seconds(20)))
            return ::testing::AssertionFailure() << "the accounts are not listed";
        return ::testing::AssertionSuccess();
    }

    // A word of the Remote tab of the Places & Sessions pane.
    ScreenWord TreeWord(const std::string& wanted)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
            if (word.text.find(wanted) != std::string::npos)
                return word;
        return ScreenWord();
    }

    // The pane slides back while another window has the focus: it is brought out
    // again, its tab "Remote" chosen, when its first account is not shown.
    ScreenWord ShownTreeWord(const std::string& wanted)
    {
        if (TreeWord("Amber").width == 0) {
            const size_t before = desktop.WindowCount();
            desktop.Click(210, 210); // the pane's tab on the left bar
            desktop.WaitForWindowCount(before + 1, std::chrono::seconds(5));
            ScreenWord remote;
            if (TreeWord("Amber").width == 0 &&
                WaitForWord(desktop, 220, 160, 300, 30, "Remote", remote, false,
                            std::chrono::seconds(5))) {
                desktop.Click(remote.CentreX(), remote.CentreY());
                DesktopProgram::WaitFor([&] { return TreeWord("Amber").width > 0; },
                                        std::chrono::seconds(5));
            }
        }
        return TreeWord(wanted);
    }

    // The account's connection is asked for from the tree.
    void Connect(const std::string& account)
    {
        const ScreenWord row = ShownTreeWord(account);
        desktop.Click(row.CentreX(), row.CentreY());
        desktop.Keys({"Right"});
    }
    bool Asked()
    {
        for (const std::string& window : desktop.WindowTitles())
            if (window == "Password")
                return true;
        return false;
    }
    // What the password box says; it is cancelled.
    std::string CancelledQuestion()
    {
        constexpr int kAbove = 10;
        EXPECT_TRUE(desktop.WaitForDialog("Password")) << desktop.ActiveTitle();
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        // From a little above the inside, whose first line starts at its very top.
        std::string said;
        WaitUntilReads(
            [&] {
                std::string text =
                    DialogText(desktop, box.x, box.y - kAbove, box.width, box.height + kAbove, 6);
                for (char& c : text)
                    c = c == '\n' ? ' ' : c;
                return text;
            },
            "keyring did not answer", said);
        desktop.Keys({"Escape"});
        DesktopProgram::WaitFor([&] { return !Asked(); }, std::chrono::seconds(10));
        DesktopProgram::WaitFor([&] { return desktop.FrontHasFocus(); }, std::chrono::seconds(10));
        return said;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
};

// Waits for an answer would outlast the start's own limit many times over.
TEST_F(KeyringStartJourney, TheMainWindowComesUpAndGoesAwayWhileTheKeyringNeverAnswers)
{
    EXPECT_TRUE(StartWithSilentKeyring(600));
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(20)), 0) << desktop.Output();
}

// An older program's accounts file kept the password in it: a run whose keyring never
// takes it leaves it there, so the next run still has it.
TEST_F(KeyringStartJourney, AnOlderFilesPasswordStaysInItWhenTheKeyringNeverTakesIt)
{
    const std::string id =
        site.AccountFor(RemoteSite::Login::Ftp, "Amber")[orv::keyAccountId].utf8_string();
    const std::string password =
        "Password=" + orv::ToHexString(site.User().Password()).utf8_string() + "\n";
    TempDir::WriteFile(site.AccountFile(),
                       "[" + id + "]\nAccount\\ Id=" + id + "\nAccount\\ Name=Amber\n" + password);
    ASSERT_TRUE(StartWithSilentKeyring(3));
    desktop.Keys({"ctrl+q"});
    // The save at the end finds no keyring, and says nothing: the password is not lost.
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return !desktop.Running(); }, std::chrono::seconds(30)))
        << ScreenText(desktop, 0, 250, 1400, 400);
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(5)), 0) << desktop.Output();
    EXPECT_NE(TempDir::ReadFile(site.AccountFile()).find(password), std::string::npos)
        << TempDir::ReadFile(site.AccountFile());
}

// The connection asks the keyring for the saved password; once the keyring's limit has
// passed, the person, and the server lets in what they typed.
TEST_F(KeyringStartJourney, AConnectionWaitsTheKeyringsLimitThenAsksThePerson)
{
    ASSERT_TRUE(StartWithSilentKeyring(3));
    const ScreenWord account = ShownTreeWord("Amber");
    desktop.Click(account.CentreX(), account.CentreY());
    desktop.Keys({"Right"});
    const auto asked = [&] {
        for (const std::string& window : desktop.WindowTitles())
            if (window == "Password")
                return true;
        return false;
    };
    ASSERT_TRUE(DesktopProgram::WaitFor(asked, std::chrono::seconds(30))) << "no password question";
    ASSERT_TRUE(desktop.WaitForDialog("Password")) << desktop.ActiveTitle();
    desktop.Type(site.User().Password());
    desktop.Keys({"Return"});
    // The keyring cannot take the typed password either: the box that says so is closed.
    const auto told = [&] {
        return ScreenText(desktop, 0, 250, 1400, 400).find("keyring") != std::string::npos;
    };
    if (DesktopProgram::WaitFor(told, std::chrono::seconds(20)) &&
        DesktopProgram::WaitFor([&] { return desktop.FrontHasFocus(); }, std::chrono::seconds(10)))
        desktop.Keys({"Return"});
    // The server let in the login with what was typed.
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return site.Ftp().Logins().find("OK LOGIN") != std::string::npos; },
        std::chrono::seconds(20)))
        << site.Ftp().Logins();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/keyring-connection.png");
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(20)), 0) << desktop.Output();
}

// The program's own wait is a few seconds, not a minute: the password is asked well within
// the start's own limit, with a line saying that the keyring did not answer.
TEST_F(KeyringStartJourney, WithoutALimitSetTheKeyringIsWaitedForSecondsAndThePersonTold)
{
    ASSERT_TRUE(StartOnSilentKeyring());
    Connect("Amber");
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return Asked(); }, std::chrono::seconds(20)))
        << "no password question";
    const std::string said = CancelledQuestion();
    EXPECT_NE(said.find("keyring did not answer"), std::string::npos) << said;
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(20)), 0) << desktop.Output();
}

// Once the keyring has not answered within its limit, the run does not wait for it again:
// the next account's password is asked at once, saying why.
TEST_F(KeyringStartJourney, AKeyringThatDidNotAnswerIsNotWaitedForAgain)
{
    constexpr int kLimit = 20;
    ASSERT_TRUE(StartWithSilentKeyring(kLimit));
    Connect("Amber");
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return Asked(); }, std::chrono::seconds(2 * kLimit)))
        << "no password question";
    CancelledQuestion();
    Connect("Birch");
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return Asked(); }, std::chrono::seconds(kLimit / 2)))
        << "the second connection waits for the keyring again";
    if (Asked()) {
        const std::string said = CancelledQuestion();
        EXPECT_NE(said.find("keyring did not answer"), std::string::npos) << said;
    }
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(std::chrono::seconds(20)), 0) << desktop.Output();
}

} // namespace
