// A first run's desktop keyring holds no keyring yet: saving the first account password
// makes it ask, in the desktop's own prompter, for the password of the keyring it makes.
// The program waits for the person however long they take to choose and confirm it, past
// the time it gives a keyring that says nothing, and the account's password is then in
// the new keyring, with nothing said of a keyring that does not answer.
#include "journeys/AccountManagerSteps.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr int kKeyringLimitSeconds = 2;
const char kAccountPassword[] = "zd-Amber-Pw-4417";
const char kNewKeyringPassword[] = "zd-New-Keyring-Pw-8802";

// The word of the prompter's window that starts with wanted; none when it is not shown.
ScreenWord PromptWord(DesktopProgram& desktop, const std::string& wanted)
{
    // The prompter's own light window, over the program's dark one.
    for (const ScreenWord& word : ReadScreenWords(desktop, 0, 0, 1400, 900, true))
        if (word.text.rfind(wanted, 0) == 0)
            return word;
    return ScreenWord();
}

bool PromptShown(DesktopProgram& desktop)
{
    return PromptWord(desktop, "Confirm").width > 0 &&
           ScreenText(desktop, 0, 0, 1400, 900).find("new keyring") != std::string::npos;
}

// Chooses password in the prompter's two fields: its Password field is the one before
// Confirm, whose label reads best.
void ChooseInPrompt(DesktopProgram& desktop, const std::string& password)
{
    const ScreenWord confirm = PromptWord(desktop, "Confirm");
    ASSERT_GT(confirm.width, 0) << "no field Confirm";
    desktop.Click(confirm.x + confirm.width + 150, confirm.CentreY());
    desktop.Keys({"shift+Tab"});
    desktop.Type(password);
    desktop.Keys({"Tab"});
    desktop.Type(password);
    desktop.Keys({"Return"});
}

TEST(KeyringQuestion, AFirstKeyringsPasswordIsWaitedForAndTheAccountsPasswordKeptInIt)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    TempDir dir;
    PrivateKeyring keyring(dir.File("keyring"), PrivateKeyring::Service::FirstRun);
    keyring.PromptOn(desktop.DisplayName());
    desktop.PresetSettings("[Remote]\nKeyring\\ Timeout=" + std::to_string(kKeyringLimitSeconds) +
                           "\n");
    ASSERT_TRUE(desktop.Start({}, {"DBUS_SESSION_BUS_ADDRESS=" + keyring.BusAddress()}))
        << desktop.Output();
    OpenAccountManager(desktop);
    AddInAccountManager(desktop, {"Amber", RemoteSite::Login::Ftp, 0, true}, 2121, "amber",
                        kAccountPassword);
    ClickInAccountManager(desktop, kAccountManagerOkX, kAccountManagerOkY);

    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return PromptShown(desktop); }, std::chrono::seconds(30)))
        << "the keyring asks nothing: " << ScreenText(desktop, 0, 0, 1400, 900);
    // The person reads the question and thinks of a password.
    std::this_thread::sleep_for(std::chrono::seconds(3 * kKeyringLimitSeconds));
    ASSERT_TRUE(PromptShown(desktop)) << "the question was taken away";
    ChooseInPrompt(desktop, kNewKeyringPassword);

    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the account manager stays open";
    // No box about the keyring is to come: the program is let end what OK does.
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string screen = ScreenText(desktop, 0, 0, 1400, 900);
    EXPECT_EQ(screen.find("keyring"), std::string::npos) << screen;
    EXPECT_EQ(desktop.WindowCount(), 1u) << desktop.ActiveTitle();
    const ProgramResult kept = RunProgram({"secret-tool", "lookup", "key", "Password"});
    EXPECT_EQ(kept.output, kAccountPassword);
    EXPECT_EQ(TempDir::ReadFile(desktop.OwnFolder() + "/netaccounts").find(kAccountPassword),
              std::string::npos);
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

} // namespace
