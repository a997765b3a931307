// The account manager as a person uses it against the test's own servers: accounts for
// FTP, FTPS and SFTP made with keys and clicks, kept over a restart, their passwords
// in the private keyring and never in the account file; one whose password is not to
// be saved keeps it nowhere. The SFTP account, opened in the remote tree, asks first
// whether to trust the server's host key.
#include "journeys/AccountManagerSteps.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"

#include "Net/accounts/AccountKeys.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const TypedAccount kTyped[] = {
    // Names the screen reader reads without mistaking letters, in list order.
    {"Amber", RemoteSite::Login::Ftp, 0, true},
    {"Carbon", RemoteSite::Login::FtpsData, 3, true},
    {"Copper", RemoteSite::Login::Sftp, 1, true},
    {"Tundra", RemoteSite::Login::Ftp, 0, false},
};

class AccountManagerJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    void Start() { ASSERT_TRUE(desktop.Start({}, site.Environment())); }

    void OpenManager() { OpenAccountManager(desktop); }
    void Click(int x, int y) { ClickInAccountManager(desktop, x, y); }
    void Add(const TypedAccount& account) { AddInAccountManager(desktop, site, account); }

    // The stored accounts by name.
    std::map<std::string, orv::AccountSettings> Stored()
    {
        std::map<std::string, orv::AccountSettings> byName;
        for (const orv::AccountSettings& account : site.ReadAccounts())
            byName[account.at(orv::keyAccountName).utf8_string()] = account;
        return byName;
    }

    std::string SelectedRowText()
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        return ScreenLine(desktop, dialog.x + kAccountListX, dialog.y + kAccountListY,
                          kAccountListWidth, kAccountRowHeight);
    }
    std::string LaterRowsText(int rows)
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        return DialogText(desktop, dialog.x + kAccountListX,
                          dialog.y + kAccountListY + kAccountRowHeight, kAccountListWidth,
                          rows * kAccountRowHeight, 6);
    }

    // The word in the remote tree's page, or an empty box.
    ScreenWord TreeWord(const std::string& text)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }
    bool WaitTreeShows(const std::string& text)
    {
        return DesktopProgram::WaitFor([&] { return TreeWord(text).width > 0; },
                                       std::chrono::seconds(30));
    }
    ::testing::AssertionResult OpenRemoteTab() { return ::OpenRemoteTab(desktop); }
    DesktopProgram desktop;
    RemoteSite site{desktop};
};

TEST_F(AccountManagerJourney, AccountsMadeInTheDialogStayOverARestartWithPasswordsInTheKeyring)
{
    TempDir::WriteFile(site.User().Home() + "/notes.txt", "served\n");
    site.User().HandOver(site.User().Home() + "/notes.txt");
    Start();
    OpenManager();
    for (const TypedAccount& account : kTyped)
        Add(account);
    Click(kAccountManagerOkX, kAccountManagerOkY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the dialog stays open";
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();

    const std::string file = TempDir::ReadFile(site.AccountFile());
    EXPECT_EQ(file.find(site.User().Password()), std::string::npos);
    std::map<std::string, orv::AccountSettings> stored = Stored();
    ASSERT_EQ(stored.size(), std::size(kTyped)) << file;
    for (const TypedAccount& typed : kTyped) {
        SCOPED_TRACE(typed.name);
        const orv::AccountSettings& account = stored[typed.name];
        const orv::AccountSettings expected = site.AccountFor(typed.login, typed.name);
        for (const char* key : {orv::keyAccountType, orv::keyProtocol, orv::keyServerAddress,
                                orv::keyPort, orv::keyUserName})
            EXPECT_EQ(account.at(key), expected.at(key)) << key;
        const std::string id = account.at(orv::keyAccountId).utf8_string();
        if (typed.savePassword) {
            EXPECT_EQ(site.KeyringSecret(id), site.User().Password());
            EXPECT_EQ(account.at(orv::keyPassword), site.User().Password());
        } else {
            EXPECT_EQ(site.KeyringSecret(id), "<none>");
            EXPECT_EQ(account.count(orv::keyPassword), 0u);
        }
    }

    Start();
    OpenManager();
    // By name, the first one selected.
    std::string seen;
    WaitUntilReads([&] { return SelectedRowText(); }, "Amber", seen);
    WaitUntilReads([&] { return LaterRowsText(3); }, "Tundra", seen);
    EXPECT_NE(SelectedRowText().find("Amber"), std::string::npos) << SelectedRowText();
    const std::string later = LaterRowsText(3);
    const size_t carbon = later.find("Carbon");
    const size_t copper = later.find("Copper");
    const size_t tundra = later.find("Tundra");
    EXPECT_NE(carbon, std::string::npos) << later;
    EXPECT_LT(carbon, copper) << later;
    EXPECT_LT(copper, tundra) << later;
    EXPECT_NE(tundra, std::string::npos) << later;

    // The SFTP account in the remote tree: its first connection asks about the host key.
    desktop.Keys({"Escape"});
    if (!desktop.WaitForFocusedWindows(1)) {
        desktop.Shot("/tmp/mgr-acct.png");
        for (auto& t : desktop.WindowTitles())
            printf("TITLE %s\n", t.c_str());
        FAIL();
    }
    ASSERT_TRUE(OpenRemoteTab());
    ASSERT_TRUE(WaitTreeShows("Copper"));
    const ScreenWord sftpItem = TreeWord("Copper");
    desktop.Click(sftpItem.CentreX(), sftpItem.CentreY());
    desktop.Keys({"Right"});
    // The toolkit's own question box, which the window list does not name: read it,
    // and click its Yes (No is the default).
    ScreenWord yes;
    const auto asked = [&] {
        bool trust = false;
        for (const ScreenWord& word : ReadScreenWords(desktop, 0, 300, 1400, 350)) {
            trust |= word.text.find("Trust") != std::string::npos;
            if (word.text == "Yes")
                yes = word;
        }
        return trust && yes.width > 0;
    };
    ASSERT_TRUE(DesktopProgram::WaitFor(asked, std::chrono::seconds(40))) << "no host key question";
    desktop.Click(yes.CentreX(), yes.CentreY());
    // The slid-out pane may slide back while the box has the focus: then bring it out
    // again.
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return !asked(); }, std::chrono::seconds(20)))
        << "the host key question stays";
    if (desktop.WindowCount() == 1)
        ASSERT_TRUE(OpenRemoteTab());
    EXPECT_TRUE(WaitTreeShows("notes.txt"));
    EXPECT_NE(TempDir::ReadFile(site.KnownHostsFile()).find(site.Sftp().Shown().ed25519.base64),
              std::string::npos);
}

} // namespace
