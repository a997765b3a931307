// What the program says when it cannot log in, as a person meets it: the remote tree's
// error item gives, as its tooltip, the reason a comparison gives (an untrusted
// certificate, a wrong password, a changed host key), and the certificate's says how a
// server's own authority becomes trusted; a host key the person refuses is asked about once, until
// the person asks for the comparison again; the password question names whose password it wants.
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"

#include "Net/accounts/AccountKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>

namespace {

class RemoteFailureReasons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        BuildTree(site.User().Home(),
                  {TreeFile("docs/notes.txt", "notes\n"), TreeFile("docs/other.txt", "other\n")});
        site.User().HandOver(site.User().Home() + "/docs");
        TempDir::WriteFile(desktop.Home() + "/local.txt", "local\n");
    }
    // The words of the remote tree's page.
    std::string TreeText()
    {
        return Lower(ScreenText(ReadScreenWords(desktop, 220, 185, 230, 580)));
    }
    // Tesseract reads a capital now and then as a small letter.
    static std::string Lower(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    void OpenRemoteTree()
    {
        desktop.Click(210, 210); // the Places & Sessions pane's tab on the left bar
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Click(396, 175); // its tab "Remote"
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // Selects the account's item and expands it.
    void Expand(const std::string& account)
    {
        ScreenWord item;
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] {
                for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
                    if (Lower(word.text).find(Lower(account)) != std::string::npos)
                        item = word;
                return item.width > 0;
            },
            std::chrono::seconds(20)))
            << "no " << account << " in " << TreeText();
        desktop.Click(item.CentreX(), item.CentreY());
        desktop.Keys({"Right"});
    }
    std::string ActiveBoxText()
    {
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        std::string text = DialogText(desktop, box.x, box.y, box.width, box.height, 6);
        // Its lines joined: where the box wraps depends on the lengths of the address.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    // Answers each host key question with its default, No, until the refusal is said;
    // asked counts the questions.
    bool RefuseHostKey(int& asked, std::string& said)
    {
        asked = 0;
        return DesktopProgram::WaitFor(
            [&] {
                said = ActiveBoxText();
                if (said.find("Trust this key") != std::string::npos) {
                    ++asked;
                    desktop.Keys({"Return"});
                    desktop.WaitSettled();
                    return false;
                }
                // The refusal's box; read off the screen, one of its words may be misread.
                return said.find("not accepted") != std::string::npos ||
                       said.find("could not") != std::string::npos;
            },
            std::chrono::seconds(60));
    }
    std::string Url(const std::string& scheme, int port, const std::string& path) const
    {
        return scheme + "://" + site.User().Name() + "@127.0.0.1:" + std::to_string(port) + path;
    }
    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-reasons-" + name + ".png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    TempDir serverFolder;
};

TEST_F(RemoteFailureReasons, TheRemoteTreeSaysWhyALoginFailed)
{
    // A server whose certificate no authority the program trusts has signed.
    LoopbackFtpServer untrusted(serverFolder.File("untrusted"), site.User(), site.Authority(),
                                LoopbackFtpServer::Tls::Explicit,
                                LoopbackFtpServer::Certificate::Untrusted);
    orv::AccountSettings certificate = site.AccountFor(RemoteSite::Login::FtpsData, "Cert");
    certificate[orv::keyPort] = wxString::Format("%d", untrusted.Port());
    orv::AccountSettings password = site.AccountFor(RemoteSite::Login::Ftp, "Pass");
    password[orv::keyPassword] = "not-the-password";
    site.TrustSftpHostKeys();
    site.Sftp().RestartWithChangedHostKeys();
    ASSERT_TRUE(site.WriteAccounts(
        {certificate, password, site.AccountFor(RemoteSite::Login::Sftp, "Key")}));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    OpenRemoteTree();
    // By name: Cert, Key, Pass; under each its error item, whose tooltip gives the reason.
    const struct
    {
        const char* account;
        const char* reason;
    } cases[] = {{"Cert", "certificat"}, {"Key", "host key"}, {"Pass", "server refused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        Expand(c.account);
        ScreenWord item;
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] {
                item = ScreenWord();
                for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
                    if (Lower(word.text).find("connecting") != std::string::npos)
                        item = word;
                return item.width > 0;
            },
            std::chrono::seconds(30)))
            << TreeText();
        EXPECT_EQ(TreeText().find(c.reason), std::string::npos) << TreeText();
        // The pointer rests on the item: its reason shows beside it.
        desktop.Tool({"xdotool", "mousemove", std::to_string(item.CentreX() - 4),
                      std::to_string(item.CentreY())});
        desktop.Tool({"xdotool", "mousemove", std::to_string(item.CentreX()),
                      std::to_string(item.CentreY())});
        std::string tip;
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] {
                tip = Lower(ScreenText(desktop, 0, item.CentreY() - 60, 1300, 160) + " " +
                            DialogText(desktop, 0, item.CentreY() - 60, 1300, 160, 6));
                return tip.find(c.reason) != std::string::npos;
            },
            std::chrono::seconds(15)))
            << tip;
        if (HasFailure())
            Keep(std::string("tree-tip-") + c.account);
        // Away from the item, but on the slid-out pane, which would slide back.
        desktop.Tool({"xdotool", "mousemove", "330", "740"});
        desktop.Keys({"Left"});
    }
    if (HasFailure())
        Keep("tree");
}

TEST_F(RemoteFailureReasons, AnUntrustedCertificateSaysHowToTrustTheServersAuthority)
{
    LoopbackFtpServer untrusted(serverFolder.File("untrusted"), site.User(), site.Authority(),
                                LoopbackFtpServer::Tls::Explicit,
                                LoopbackFtpServer::Certificate::Untrusted);
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::FtpsData, "Cert");
    account[orv::keyPort] = wxString::Format("%d", untrusted.Port());
    ASSERT_TRUE(site.WriteAccounts({account}));
    ASSERT_TRUE(desktop.StartShowing(
        2,
        {Url("ftp", untrusted.Port(), "/" + site.User().Home() + "/docs/notes.txt"),
         desktop.Home() + "/local.txt"},
        site.Environment()))
        << "nothing said";
    std::string said;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            said = ActiveBoxText();
            return said.find("certificate") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << said;
    EXPECT_NE(said.find("not trusted"), std::string::npos) << said;
    EXPECT_NE(said.find("certificate store"), std::string::npos) << said;
    EXPECT_NE(said.find("update-ca-certificates"), std::string::npos) << said;
    if (HasFailure())
        Keep("certificate");
}

// A login by key alone that the server refuses names the key, not a password that was
// never asked for.
TEST_F(RemoteFailureReasons, ARefusedKeyLoginNamesTheKeyAndNoPassword)
{
    site.TrustSftpHostKeys();
    // The server's own other host key: a key pair it has never authorised for a login.
    const LoopbackSshServer::KeyPair& unknown = site.Sftp().Changed().ed25519.files;
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Sftp, "Keyed");
    account[orv::keySSHAuthenticationType] = "AuthenticationTypePublicKey";
    account[orv::keySSHPrivateKeyPath] = wxString::FromUTF8(unknown.privateKey);
    account[orv::keySSHPublicKeyPath] = wxString::FromUTF8(unknown.publicKey);
    account[orv::keySSHKeyRequiresPassphrase] = "false";
    ASSERT_TRUE(site.WriteAccounts({account}));
    ASSERT_TRUE(desktop.StartShowing(
        2,
        {Url("sftp", site.Sftp().Port(), site.User().Home() + "/docs/notes.txt"),
         desktop.Home() + "/local.txt"},
        site.Environment()))
        << "nothing said";
    std::string said;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            said = Lower(ActiveBoxText());
            return said.find("refused the login") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << said;
    EXPECT_NE(said.find("the key"), std::string::npos) << said;
    EXPECT_EQ(said.find("password"), std::string::npos) << said;
    if (HasFailure())
        Keep("key-login");
}

// A person who reads the new host key's fingerprint for longer than the connection may
// take (the site's 10 seconds) and then accepts it is connected all the same: the
// comparison loads, and the key is kept.
TEST_F(RemoteFailureReasons, AHostKeyAcceptedAfterTheConnectTimeStillConnects)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "Slow")}));
    ASSERT_TRUE(desktop.StartShowing(
        2,
        {Url("sftp", site.Sftp().Port(), site.User().Home() + "/docs/notes.txt"),
         desktop.Home() + "/local.txt"},
        site.Environment()))
        << "no question";
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return ActiveBoxText().find("Trust this key") != std::string::npos; },
        std::chrono::seconds(30)))
        << ActiveBoxText();
    std::this_thread::sleep_for(std::chrono::seconds(13));
    desktop.Keys({"alt+y"});
    const auto tab = [&] { return ScreenLine(desktop, 228, 196, 200, 22); };
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return tab().find("notes.txt") != std::string::npos; }, std::chrono::seconds(40)))
        << tab() << " / " << ActiveBoxText();
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << ActiveBoxText();
    EXPECT_TRUE(TempDir::Exists(site.KnownHostsFile()));
    if (HasFailure())
        Keep("slow-host-key");
}

TEST_F(RemoteFailureReasons, ARefusedHostKeyIsAskedAboutOnce)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "Copper")}));
    ASSERT_TRUE(desktop.StartShowing(
        2,
        {Url("sftp", site.Sftp().Port(), site.User().Home() + "/docs/notes.txt"),
         desktop.Home() + "/local.txt"},
        site.Environment()))
        << "no question";
    int asked = 0;
    std::string said;
    ASSERT_TRUE(RefuseHostKey(asked, said)) << said;
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(TempDir::Exists(site.KnownHostsFile())) << "a refused key was kept";
    if (HasFailure())
        Keep("host-key");
}

// Two files on one server: whether they are folders is asked of the server first, and
// the comparison is not started after the refusal; Refresh asks again.
TEST_F(RemoteFailureReasons, ARefusedHostKeyOfTwoSidesOnOneServerIsAskedAboutOnceUntilRefresh)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "Copper")}));
    const int port = site.Sftp().Port();
    ASSERT_TRUE(desktop.StartShowing(2,
                                     {Url("sftp", port, site.User().Home() + "/docs/notes.txt"),
                                      Url("sftp", port, site.User().Home() + "/docs/other.txt")},
                                     site.Environment()))
        << "no question";
    int asked = 0;
    std::string said;
    ASSERT_TRUE(RefuseHostKey(asked, said)) << said;
    EXPECT_EQ(asked, 1) << "at the start";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << desktop.ActiveTitle();

    desktop.Click(kRefreshX, kRefreshY);
    ASSERT_TRUE(RefuseHostKey(asked, said)) << said;
    EXPECT_EQ(asked, 1) << "after Refresh";
    EXPECT_FALSE(TempDir::Exists(site.KnownHostsFile())) << "a refused key was kept";
    if (HasFailure())
        Keep("host-key-two-sides");
}

TEST_F(RemoteFailureReasons, ThePasswordQuestionNamesTheUserAndTheServer)
{
    orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "Asking");
    account[orv::keySavePassword] = "false";
    account.erase(orv::keyPassword);
    ASSERT_TRUE(site.WriteAccounts({account}));
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    OpenRemoteTree();
    Expand("Asking");
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return desktop.ActiveTitle().find("Password") != std::string::npos; },
        std::chrono::seconds(30)))
        << "no password question: " << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.WaitSettled());
    // The question stands above the box's entry field, at the top of its client area.
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    const std::string question = DialogText(desktop, box.x, box.y - 25, box.width, 60, 6);
    EXPECT_NE(question.find(site.User().Name()), std::string::npos) << question;
    EXPECT_NE(question.find("127.0.0.1"), std::string::npos) << question;
    desktop.Type(site.User().Password());
    desktop.Keys({"Return"});
    // The slid-out pane may slide back while the box has the focus.
    ASSERT_TRUE(desktop.WaitSettled());
    if (TreeText().find("asking") == std::string::npos)
        OpenRemoteTree();
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return TreeText().find("docs") != std::string::npos; }, std::chrono::seconds(30)))
        << TreeText();
    if (HasFailure())
        Keep("password");
}

} // namespace
