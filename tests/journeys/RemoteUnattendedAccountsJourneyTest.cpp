// Which account an unattended report (-o) takes for a server side, as a person runs it
// from a shell: the address's scheme names the protocol, so "ftp://" takes the server's
// FTP account although an FTPS account of the same server and user comes first (read
// from the server's log: only the FTP account's password is right); where two accounts
// still serve the address the run asks nobody and refuses, naming both and how to tell
// them apart (exit 2, no report).
#include "Net/accounts/AccountKeys.h"
#include "journeys/RemoteFolderSide.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

class RemoteUnattendedAccounts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        BuildTree(left, {TreeFile("same.txt", "same\n")});
        BuildTree(served, {TreeFile("same.txt", "same\n")});
        desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    }

    orv::AccountSettings Account(RemoteSite::Login login, const char* name, const char* id)
    {
        orv::AccountSettings account = site.AccountFor(login, name);
        account[orv::keyAccountId] = id;
        return account;
    }

    int Report()
    {
        return desktop.RunToEnd(
            {"-o", report, "-d", left, ServerFolderUrl(site, RemoteSite::Login::Ftp, served)},
            site.Environment(), std::chrono::seconds(120));
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/here";
    std::string served = site.User().Home() + "/served";
    std::string report = desktop.Home() + "/report.txt";
};

TEST_F(RemoteUnattendedAccounts, AnFtpAddressTakesTheFtpAccountOfItsServer)
{
    orv::AccountSettings secure =
        Account(RemoteSite::Login::FtpsControl, "Secure", "00000000-0000-4000-8000-000000000001");
    secure[orv::keyPassword] = "not the password";
    ASSERT_TRUE(site.WriteAccounts({secure, Account(RemoteSite::Login::Ftp, "Plain",
                                                    "00000000-0000-4000-8000-000000000002")}));
    EXPECT_EQ(Report(), 0) << desktop.Output();
    const std::string logins = site.Ftp().Logins();
    EXPECT_NE(logins.find("OK LOGIN"), std::string::npos) << logins;
    EXPECT_EQ(logins.find("FAIL LOGIN"), std::string::npos) << logins;
    EXPECT_NE(TempDir::ReadFile(report).find("same.txt"), std::string::npos);
}

TEST_F(RemoteUnattendedAccounts, TwoAccountsOfOneProtocolAndServerAreRefusedByName)
{
    ASSERT_TRUE(site.WriteAccounts(
        {Account(RemoteSite::Login::Ftp, "Amber", "00000000-0000-4000-8000-000000000001"),
         Account(RemoteSite::Login::Ftp, "Birch", "00000000-0000-4000-8000-000000000002")}));
    EXPECT_EQ(Report(), 2);
    const std::string said = desktop.Output();
    EXPECT_NE(said.find("\"Amber\""), std::string::npos) << said;
    EXPECT_NE(said.find("\"Birch\""), std::string::npos) << said;
    // The address names the user both accounts share: the way out is the account's name.
    EXPECT_EQ(said.find("Name the account's user"), std::string::npos) << said;
    EXPECT_NE(said.find("for the same user"), std::string::npos) << said;
    EXPECT_NE(said.find("FTP::name"), std::string::npos) << said;
    EXPECT_NE(said.find("Account Manager"), std::string::npos) << said;
    EXPECT_FALSE(TempDir::Exists(report));
    EXPECT_EQ(site.Ftp().Logins(), "");
}

} // namespace
