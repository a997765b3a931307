/*
 * Checks how an account object turns a map of text settings into typed values and back. The tests
 * build an account from a map, with an id passed beside it or with the id left to the map, and
 * compare what the getters answer with the stored text. Setters are checked from the other side,
 * by copying the settings out with GetConfig or by reading one key's raw text. Each test builds
 * its own accounts, so no state passes from one to the next.
 */
#include "Net/accounts/AccountFTP.h"
#include "Net/accounts/AccountKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv;

// The map holds this one key alone, so every other getter of the result answers with its default.
AccountFTP With(const char* key, const char* value)
{
    return AccountFTP("id", AccountSettings{{key, value}});
}

TEST(AccountFTP, AMapWithoutIdGetsANewOneWrittenIntoIt)
{
    // A missing id and an empty one are treated alike: both make the constructor generate one.
    for (const AccountSettings& settings :
         {AccountSettings{}, AccountSettings{{keyAccountId, ""}}}) {
        const AccountFTP first(settings);
        const AccountFTP second(settings);
        // 36 is the length of a UUID in text form, 32 hex digits and 4 hyphens.
        EXPECT_EQ(first.GetAccountId().size(), 36u);
        EXPECT_EQ(first.GetAccountId(), first.GetAccountId().Upper());
        EXPECT_NE(first.GetAccountId(), second.GetAccountId());
        AccountSettings map;
        first.GetConfig(map);
        EXPECT_EQ(map[keyAccountId], first.GetAccountId());
    }
}

TEST(AccountFTP, AGivenIdIsKeptApartFromTheMapsId)
{
    AccountFTP account("given", AccountSettings{{keyAccountId, "stored"}});
    // The id passed in is the one the account answers to, and the map's entry stays as it was.
    // Code that reads the id from the settings can therefore see another one than GetAccountId
    // gives.
    EXPECT_EQ(account.GetAccountId(), "given");
    EXPECT_EQ(account.GetConfigValue(keyAccountId), "stored");
    account.SetAccountId("other");
    EXPECT_EQ(account.GetConfigValue(keyAccountId), "stored");
    // An id passed in is taken even when it is empty. Only the constructor that takes nothing but
    // a map generates one.
    EXPECT_EQ(AccountFTP("", AccountSettings{}).GetAccountId(), "");
}

TEST(AccountFTP, EveryFlagIsTrueUnlessItSaysFalse)
{
    // This array and the next are parallel: flags[i] must read keys[i], so a new flag goes to the
    // same position in both. std::function lets the member functions be called with the account as
    // their argument.
    const std::function<bool(const AccountFTP&)> flags[] = {&AccountFTP::GetSavePassword,
                                                            &AccountFTP::GetCachePassword,
                                                            &AccountFTP::GetNoPassword,
                                                            &AccountFTP::GetUsingPassiveTransfer,
                                                            &AccountFTP::GetIgnoreServerIPResponse,
                                                            &AccountFTP::GetUsingMDTMAndSIZE,
                                                            &AccountFTP::GetSSHKeyRequiresPassword,
                                                            &AccountFTP::GetEnableCompression,
                                                            &AccountFTP::GetSSLKeyRequiresPassword,
                                                            &AccountFTP::GetUseProxy};
    const char* keys[] = {"Save Password",
                          "Cache Password",
                          "No Password",
                          "Passive Mode",
                          "Override Passive",
                          "Use Extended FTP Commands",
                          "SSH Key Requires Passphrase",
                          "Use SSH Compression",
                          "SSL Certificate Requires Passphrase",
                          "Use Proxy"};
    // Only the word false turns a flag off, here in two letter cases. "0", "no" and an empty text
    // all count as true.
    const struct
    {
        const char* text;
        bool value;
    } texts[] = {{"FALSE", false}, {"False", false}, {"0", true}, {"no", true}, {"", true}};
    for (size_t i = 0; i < std::size(keys); ++i) {
        // A key that is absent altogether counts as true too.
        EXPECT_TRUE(flags[i](AccountFTP("id", AccountSettings{}))) << keys[i];
        for (const auto& t : texts)
            EXPECT_EQ(flags[i](With(keys[i], t.text)), t.value) << keys[i] << " " << t.text;
    }
}

TEST(AccountFTP, SettersStoreTheTextForms)
{
    AccountFTP account("id", AccountSettings{});
    account.SetUseProxy(false);
    account.SetPort(2121);
    account.SetServerType(ServerTypeHP3000VeSoft);
    account.SetProtocol(ProtocolTypeFTPSControlAndData);
    account.SetSSHKeyFormat(KeyFormatPutty);
    account.SetProxyType(ProxyTypeSystem);
    // A path is stored as the hex codes of its characters: / is 2F, a is 61, | is 7C and b is 62.
    // A | inside a path thus never shows up in the stored text.
    account.SetRemotePathHistory(wxArrayString(1, "/a|b"));
    AccountSettings map;
    account.GetConfig(map);
    // Comparing the whole map also catches a setter that writes a second key. The id passed to the
    // constructor is not among the settings.
    EXPECT_EQ(map, (AccountSettings{{"Use Proxy", "false"},
                                    {"Port", "2121"},
                                    {"Server Type", "HP3000/VeSoft Security"},
                                    {"Protocol", "FTPS - Control + Data"},
                                    {"SSH Key Format", "KeyFormatPutty"},
                                    {"Proxy Type", "Windows (Internet Explorer)"},
                                    {"Remote Path History", "2F617C62"}}));
    EXPECT_EQ(account.GetRemotePathHistory()[0], "/a|b");
}

TEST(AccountFTP, NumbersReadTheirLeadingDigitsAndTextSettersStoreAsGiven)
{
    // Reading skips a leading blank, takes a minus sign and stops at the first character that is
    // no digit, so "990abc" gives 990. Without digits at the start the result is 0.
    const struct
    {
        const char* text;
        int port;
    } cases[] = {{"21", 21}, {" 22", 22}, {"990abc", 990}, {"-1", -1}, {"abc", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(With("Port", c.text).GetPort(), c.port) << c.text;
    AccountFTP account("id", AccountSettings{});
    // The text overload does not check what it stores; the number only comes out as 0 when it is
    // read.
    account.SetPort(wxString("abc"));
    EXPECT_EQ(account.GetConfigValue("Port"), "abc");
    EXPECT_EQ(account.GetPort(), 0);
}

// Without a column of its own the listing takes each family's: a column 0 would name
// every DOS or UNIX-type entry by its whole line.
TEST(AccountFTP, MissingListingColumnsAreTheFamilysOwn)
{
    for (const char* key : {"Name Index", "Size Index", "Date Index"}) {
        // An empty text counts as missing, and each of the three getters then answers -1, which
        // makes the sum -3.
        const AccountFTP account = With(key, "");
        EXPECT_EQ(account.GetNameIndex() + account.GetSizeIndex() + account.GetDateIndex(), -3)
            << key;
        // The key under test gives 3 and the two others -1 each, so the sum is 3 - 1 - 1 = 1
        // whichever key the loop is at.
        EXPECT_EQ(With(key, "3").GetNameIndex() + With(key, "3").GetSizeIndex() +
                      With(key, "3").GetDateIndex(),
                  1)
            << key;
    }
}

TEST(AccountFTP, DisplayTypeIsZeroOrOne)
{
    // Only the value 1 is kept. Other numbers become 0 instead of being passed on as display
    // types.
    const struct
    {
        const char* text;
        int type;
    } cases[] = {{"1", 1}, {"0", 0}, {"2", 0}, {"7", 0}, {"-1", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(With("Display Type", c.text).GetTreeDisplayType(), c.type) << c.text;
}

TEST(AccountFTP, EnumerationsReadExactTexts)
{
    EXPECT_EQ(With("Server Type", "unix").GetServerType(), ServerTypeAuto);
    EXPECT_EQ(With("Server Type", "HP3000/VeSoft Security").GetServerType(),
              ServerTypeHP3000VeSoft);
    // One letter case off is enough to miss: the text is not recognised and the default format
    // comes back.
    EXPECT_EQ(With("SSH Key Format", "KeyFormatPuTTY").GetSSHKeyFormat(), KeyFormatOpenSSH);
    EXPECT_EQ(With("SSH Key Format", "KeyFormatPutty").GetSSHKeyFormat(), KeyFormatPutty);
    EXPECT_EQ(With("Account Type", "AccountTypeSFTP").GetAccountType(), AccountTypeSFTP);
    AccountFTP account("id", AccountSettings{});
    // A server type that has no text of its own is stored as "Auto", unlike a transfer type, which
    // is stored as an empty text.
    account.SetServerType(static_cast<ServerType>(16));
    EXPECT_EQ(account.GetConfigValue("Server Type"), "Auto");
}

TEST(AccountFTP, AnEnumerationWithoutTextLeavesAnEmptyKey)
{
    AccountFTP account("id", AccountSettings{{"Transfer Mode", "TransferTypeASCII"}});
    account.SetTransferType(static_cast<TransferType>(5));
    // The starting "x" shows that the lookup overwrites its output even when it returns false.
    wxString value = "x";
    EXPECT_FALSE(account.GetConfigValue("Transfer Mode", value));
    EXPECT_TRUE(value.empty());
    AccountSettings map;
    account.GetConfig(map);
    // The key stays in the map with an empty value, so counting keys and asking for a value give
    // different answers.
    EXPECT_EQ(map.count("Transfer Mode"), 1u);
}

TEST(AccountFTP, SetConfigMergesAndAnEmptyValueOverwrites)
{
    AccountFTP account("id", AccountSettings{{"Password", "p"}, {"User Name", "u"}});
    account.SetConfig(AccountSettings{{"Port", "21"}});
    EXPECT_EQ(account.GetPassword(), "p");
    EXPECT_EQ(account.GetPort(), 21);
    // An empty value counts as a value and replaces the old one; only keys missing from the new
    // map are left alone.
    account.SetConfig(AccountSettings{{"Password", ""}});
    EXPECT_EQ(account.GetPassword(), "");
    EXPECT_EQ(account.GetUserName(), "u");
}

TEST(AccountFTP, DeletionMarkAndKeysAreCaseSensitive)
{
    EXPECT_FALSE(AccountFTP("id", AccountSettings{}).IsDeleted());
    EXPECT_FALSE(With("Account Deleted", "0").IsDeleted());
    EXPECT_TRUE(With("Account Deleted", "1").IsDeleted());
    EXPECT_TRUE(With("Account Deleted", "yes").IsDeleted());
    // "port" is another key than "Port", so the port is missing here and reads as 0.
    EXPECT_EQ(With("port", "21").GetPort(), 0);
    EXPECT_EQ(AccountFTP("id", AccountSettings{}).GetConnectionLimit(), 1);
}

} // namespace
