// Remote sides tied to accounts: asked once per server, remembered for the other sides
// of the same lookup, and a cancelled choice stops the lookup.
#include "Net/manager/AccountLookup.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

class FakeChooser : public AccountChooser
{
public:
    bool Choose(const wxString& serverKey, const AccountMatches& matches,
                wxString& accountId) override
    {
        asked.push_back(serverKey);
        shown = matches;
        accountId = answer;
        return confirm;
    }
    wxString answer;
    bool confirm = true;
    std::vector<wxString> asked;
    AccountMatches shown;
};

AccountList ServerAccounts()
{
    AccountList accounts;
    const auto add = [&](const char* id, const char* name, const char* host, const char* port,
                         const char* user) {
        accounts.Insert(AccountSettings{{keyAccountId, id},
                                        {keyAccountName, name},
                                        {keyAccountType, "AccountTypeFTP"},
                                        {keyServerAddress, host},
                                        {keyPort, port},
                                        {keyUserName, user}});
    };
    add("A", "Office", "files.example.org", "21", "me");
    add("B", "Office as you", "files.example.org", "21", "you");
    add("C", "Alone", "solo.example.org", "21", "me");
    add("D", "High port", "files.example.org", "2121", "me");
    return accounts;
}

TEST(AccountLookup, ServerKeysCarrySchemeUserServerAndOnlyANamedPort)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://files.example.org//pub/a.txt", "ftp://files.example.org"},
        {"ftp://me@files.example.org:2121//pub", "ftp://me@files.example.org:2121//"},
        {"sftp://me@host/home/me", "sftp://me@host"},
        {"/local/path", ""},
        {"ftp:///pub", ""},
    };
    for (const auto& [url, key] : cases)
        EXPECT_EQ(ServerKeyOf(url), key) << url;
}

TEST(AccountLookup, SeveralAccountsOnOneServerAreChosenOnceForAllSides)
{
    const AccountList accounts = ServerAccounts();
    FakeChooser chooser;
    chooser.answer = "B";
    wxString one, two, three;
    EXPECT_TRUE(FindAccounts(accounts, chooser,
                             {{"ftp://files.example.org//a", &one},
                              {"ftp://files.example.org//b", &two},
                              {"ftp://FILES.example.org//c", &three}}));
    EXPECT_EQ(chooser.asked, std::vector<wxString>{"ftp://files.example.org"});
    ASSERT_EQ(chooser.shown.size(), 2u);
    EXPECT_EQ(chooser.shown[0], std::make_pair(wxString("A"), wxString("Office")));
    EXPECT_EQ(one + two + three, "BBB");
}

TEST(AccountLookup, OneMatchIsTakenSilentlyAndNoneLeavesTheSideEmpty)
{
    const AccountList accounts = ServerAccounts();
    FakeChooser chooser;
    wxString solo, user, port, none, kept = "K";
    EXPECT_TRUE(FindAccounts(accounts, chooser,
                             {{"ftp://solo.example.org//x", &solo},
                              {"ftp://you@files.example.org//x", &user},
                              {"ftp://me@files.example.org:2121//x", &port},
                              {"ftp://elsewhere.example.org//x", &none},
                              {"ftp://solo.example.org//x", &kept}}));
    EXPECT_TRUE(chooser.asked.empty());
    EXPECT_EQ(solo, "C");
    EXPECT_EQ(user, "B");
    EXPECT_EQ(port, "D");
    EXPECT_EQ(none, "");
    EXPECT_EQ(kept, "K");
}

TEST(AccountLookup, ACancelledChoiceStopsBeforeTheLaterSides)
{
    const AccountList accounts = ServerAccounts();
    FakeChooser chooser;
    chooser.confirm = false;
    wxString one, two;
    EXPECT_FALSE(
        FindAccounts(accounts, chooser,
                     {{"ftp://files.example.org//a", &one}, {"ftp://solo.example.org//b", &two}}));
    EXPECT_EQ(one + two, "");

    chooser.confirm = true;
    chooser.answer.clear();
    EXPECT_TRUE(FindAccounts(accounts, chooser, {{"ftp://files.example.org//a", &one}}));
    EXPECT_EQ(one, "");
    EXPECT_FALSE(FindAccounts(accounts, chooser, {{"", &one}, {"ftp://x//", nullptr}}));
}

// The program's remote files tie a comparison's sides to accounts through the chooser
// they are given: asked once per server, a side already tied left alone, and without a
// chooser nobody is asked.
TEST(AccountLookup, TheRemoteFilesAskTheirChooserOncePerServer)
{
    NetManager manager(
        [](const AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    manager.SetAccountList(ServerAccounts());
    NetRemoteFiles files(manager);
    wxString first, second, solo, tied = "D";
    const RemoteFiles::AccountSides sides = {{"ftp://files.example.org//a/", &first},
                                             {"ftp://files.example.org//b/", &second},
                                             {"ftp://solo.example.org//c/", &solo},
                                             {"ftp://files.example.org:2121//d/", &tied}};
    EXPECT_TRUE(files.ChooseAccounts(sides));
    EXPECT_TRUE(first.empty() && second.empty() && solo.empty());

    FakeChooser chooser;
    chooser.answer = "B";
    files.SetAccountChooser(&chooser);
    EXPECT_TRUE(files.ChooseAccounts(sides));
    EXPECT_EQ(chooser.asked, std::vector<wxString>{"ftp://files.example.org"});
    EXPECT_EQ(first, "B");
    EXPECT_EQ(second, "B");
    EXPECT_EQ(solo, "C");
    EXPECT_EQ(tied, "D");

    first.clear();
    chooser.confirm = false;
    EXPECT_FALSE(files.ChooseAccounts({{"ftp://files.example.org//a/", &first}}));
    EXPECT_TRUE(first.empty());
    files.SetAccountChooser(nullptr);
    files.Close();
}

} // namespace
