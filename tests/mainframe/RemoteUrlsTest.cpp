// Full remote addresses: the account's user and port replace the short address's,
// and a user name cannot smuggle another server or path into the address.
#include "mainframe/RemoteUrls.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountList.h"

#include <gtest/gtest.h>
#include <wx/uri.h>

TEST(RemoteUrls, TheAccountsUserAndPortReplaceTheShortAddresss)
{
    EXPECT_EQ(ComposeLongUrl("ftp://other@files.example.org:99/pub/a.txt", "anna", "21"),
              std::optional<wxString>("ftp://anna@files.example.org:21/pub/a.txt"));
    EXPECT_FALSE(ComposeLongUrl("ftp://files.example.org", "anna", "21"));
    EXPECT_FALSE(ComposeLongUrl("ftp://files.example.org/a", "", "21"));
    EXPECT_FALSE(ComposeLongUrl("ftp://files.example.org/a", "anna", ""));
    EXPECT_FALSE(ComposeLongUrl("ftp://files.example.org/a", "anna", "21/x"));
}

// A port with a sign would make an address that reaches no port at all (the fuzz
// target's finding, "+22").
TEST(RemoteUrls, APortIsDigitsOnly)
{
    for (const char* port : {"+22", "-1", " 22", "2 2", "\xD9\xA2"})
        EXPECT_FALSE(ComposeLongUrl("sftp://host.example/h", "n@evil.example:23/x",
                                    wxString::FromUTF8(port)))
            << port;
    EXPECT_FALSE(ComposeLongUrl("sftp://host.example/h", wxString(wxUniChar(0xD800)), "22"));
    EXPECT_EQ(orv::PercentEncode(wxString::FromUTF8("\xF4\xB1\xB1\xB1")), "");
    const auto url = ComposeLongUrl("sftp://host.example/h", "ann", "0022");
    ASSERT_TRUE(url);
    EXPECT_EQ(wxURI(*url).GetPort(), "0022");
}

TEST(RemoteUrls, AUserNameWithSeparatorsStaysTheUserName)
{
    const auto url =
        ComposeLongUrl("sftp://files.example.org/home/a.txt", "eve@evil.example:1/x?", "22");
    ASSERT_TRUE(url);
    const wxURI parsed(*url);
    EXPECT_EQ(parsed.GetServer(), "files.example.org");
    EXPECT_EQ(parsed.GetPort(), "22");
    EXPECT_EQ(parsed.GetPath(), "/home/a.txt");
    EXPECT_EQ(wxURI::Unescape(parsed.GetUserInfo()), "eve@evil.example:1/x?");
    EXPECT_EQ(orv::PercentEncode(wxString::FromUTF8("a b\xC3\xA9")), "a%20b%C3%A9");
}

// A server's address written short takes the user and port of the one account that
// serves it; with no account, or several, it stays as written (the chooser asks later).
TEST(RemoteUrls, AShortAddressOfOneAccountsServerBecomesItsLongAddress)
{
    orv::AccountList accounts;
    const auto add = [&](const char* id, const char* host, const char* port, const char* user) {
        accounts.Insert(orv::AccountSettings{{orv::keyAccountId, id},
                                             {orv::keyAccountName, id},
                                             {orv::keyAccountType, "AccountTypeSFTP"},
                                             {orv::keyProtocol, "SFTP"},
                                             {orv::keyServerAddress, host},
                                             {orv::keyPort, port},
                                             {orv::keyUserName, user}});
    };
    add("1-shell", "127.0.0.1", "48339", "zd");
    add("2-twin", "10.0.0.9", "22", "ann");
    add("3-twin", "10.0.0.9", "22", "bob");
    const struct
    {
        const char* given;
        const char* written;
    } cases[] = {
        {"sftp://127.0.0.1/home/zd/a.txt", "sftp://zd@127.0.0.1:48339/home/zd/a.txt"},
        // A password typed in the address is not kept in the long one.
        {"sftp://zd:secret@127.0.0.1/a", "sftp://zd@127.0.0.1:48339/a"},
        {"sftp://zd@127.0.0.1:48339/a", "sftp://zd@127.0.0.1:48339/a"},
        {"sftp://10.0.0.9/a", "sftp://10.0.0.9/a"},
        {"sftp://bob@10.0.0.9/a", "sftp://bob@10.0.0.9:22/a"},
        {"sftp://127.0.0.2/a", "sftp://127.0.0.2/a"},
        {"/local/a.txt", "/local/a.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongRemoteAddress(accounts, c.given), c.written) << c.given;
}
