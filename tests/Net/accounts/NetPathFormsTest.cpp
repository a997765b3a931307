#include "Net/accounts/NetPathForms.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountPathForms.h"
#include "Net/forms/RemotePathSplit.h"
#include "common/HexString.h"

#include <gtest/gtest.h>

namespace {

orv::AccountSettings PathFormAccount(const char* id, const char* name, const char* type,
                                     const char* serverType, const char* user = "me")
{
    return {{orv::keyAccountId, id},
            {orv::keyAccountName, name},
            {orv::keyAccountType, type},
            {orv::keyServerAddress, "files.example.org"},
            {orv::keyUserName, user},
            {orv::keyPort, wxString(type).Contains("SFTP") ? "22" : "21"},
            {orv::keyServerType, serverType}};
}

orv::AccountList Accounts()
{
    orv::AccountList accounts;
    accounts.Insert(PathFormAccount("A1", "Office", "AccountTypeFTP", "UNIX"));
    accounts.Insert(PathFormAccount("B2", "Shell", "AccountTypeSFTP", "Auto"));
    accounts.Insert(PathFormAccount("C3", "Host", "AccountTypeFTP", "MVS", "other"));
    accounts.Insert(PathFormAccount("D4", "Vax", "AccountTypeFTP", "OpenVMS", "other"));
    accounts.Insert(PathFormAccount("{E5}", "Braced", "AccountTypeFTPS", "Stratus VOS", "vos"));
    accounts.Insert(PathFormAccount("F6", "Nobody", "AccountTypeFTP", "UNIX", ""));
    return accounts;
}

TEST(NetPathForms, UrlsOfAccountPaths)
{
    const orv::AccountList accounts = Accounts();
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"B2", "~", true, "sftp://files.example.org:22/~/"},
        {"B2", "~", false, "sftp://files.example.org:22/~"},
        {"B2", "/home/u/", false, "sftp://files.example.org:22/home/u"},
        {"A1", "pub", false, "ftp://files.example.org:21//pub"},
        {"A1", "/pub", true, "ftp://files.example.org:21//pub/"},
        {"C3", "/USER.DATA", false, "ftp://files.example.org:21"},
        {"D4", "DKA0:[USERS.ME]", true, "ftp://files.example.org:21/DKA0:%5BUSERS.ME%5D/"},
        {"{E5}", "%sys#m1>user", true, "ftp://files.example.org:21/%25sys%23m1%3Euser/"},
        // Characters that would change what the address names are escaped.
        {"A1", "/pub/a#b?c 100%.txt", false,
         "ftp://files.example.org:21//pub/a%23b%3Fc%20100%25.txt"},
        {"A1", "/pub/caf\xC3\xA9", false, "ftp://files.example.org:21//pub/caf%C3%A9"},
        {"ZZ", "/pub", false, ""},
    };
    for (const auto& [id, path, isFolder, url] : cases)
        EXPECT_EQ(orv::BuildURL(accounts, id, wxString::FromUTF8(path), isFolder), url)
            << id << " " << path;
}

TEST(NetPathForms, NamesComeBackWholeFromTheirUrls)
{
    const orv::AccountList accounts = Accounts();
    for (const char* name :
         {"a#b?c 100%.txt", "%41 plus+sign", "caf\xC3\xA9 \xE6\x97\xA5", "semi;colon=eq&amp"}) {
        const wxString text = wxString::FromUTF8(name);
        for (const char* id : {"A1", "B2"}) {
            wxString folder, back;
            bool isFolder = false;
            orv::SplitFTPUrl(orv::BuildURL(accounts, id, "/pub/" + text, false),
                             orv::ServerTypeUNIX, folder, back, isFolder);
            EXPECT_EQ(back, text) << id << " " << name;
        }
    }
}

TEST(NetPathForms, UrlsFindTheirAccounts)
{
    const orv::AccountList accounts = Accounts();
    EXPECT_EQ(orv::GetAccountIdFromURL(accounts, "ftp://me@files.example.org:21//pub"), "A1");
    EXPECT_EQ(orv::GetAccountIdFromURL(accounts, "sftp://me@files.example.org/x"), "B2");
    EXPECT_EQ(orv::GetAccountIdFromURL(accounts, "ftp://files.example.org//pub"), "F6");
    EXPECT_EQ(orv::GetAccountIdFromURL(accounts, "ftp://me@elsewhere.net//pub"), "");
    std::vector<std::pair<wxString, wxString>> matches;
    orv::GetAccountsMatchingURL(accounts, "ftp://files.example.org//pub", matches);
    ASSERT_EQ(matches.size(), 5u);
    EXPECT_EQ(matches.front(), std::make_pair(wxString("A1"), wxString("Office")));
    wxString id;
    EXPECT_TRUE(orv::GetMatchingAccountID(accounts, "Vax", id));
    EXPECT_EQ(id, "D4");
    EXPECT_FALSE(orv::GetMatchingAccountID(accounts, "vax", id));
}

TEST(NetPathForms, UrlsFindOnlyTheAccountsOfTheirSchemeHostPortAndUser)
{
    orv::AccountList accounts;
    const auto add = [&](const char* id, const char* type, const char* host, const char* port,
                         const char* user, const char* protocol = "") {
        accounts.Insert(orv::AccountSettings{{orv::keyAccountId, id},
                                             {orv::keyAccountName, id},
                                             {orv::keyAccountType, type},
                                             {orv::keyProtocol, protocol},
                                             {orv::keyServerAddress, host},
                                             {orv::keyPort, port},
                                             {orv::keyUserName, user}});
    };
    add("1-plain", "AccountTypeFTP", "files.example.org", "21", "me");
    add("2-other-port", "AccountTypeFTP", "files.example.org", "2121", "me");
    add("3-longer-host", "AccountTypeFTP", "files.example.org.evil.net", "21", "me");
    add("4-sftp", "AccountTypeSFTP", "files.example.org", "", "me", "SFTP");
    add("5-implicit", "AccountTypeFTPS", "FILES.example.org", "990", "you", "FTPS - Implicit");
    add("6-other-user", "AccountTypeFTP", "files.example.org", "21", "mel");
    add("7-sftp-elsewhere", "AccountTypeSFTP", "127.0.0.1", "48339", "zd", "SFTP");
    struct Case
    {
        const char* url;
        const char* all;   // GetAccountsMatchingURL, ids joined by blanks
        const char* exact; // GetAccountIdFromURL
    };
    const Case cases[] = {
        {"ftp://me@files.example.org//pub", "1-plain", "1-plain"},
        {"ftp://me@files.example.org:21//pub", "1-plain", "1-plain"},
        {"ftp://me@Files.Example.ORG:2121//pub", "2-other-port", "2-other-port"},
        {"ftp://files.example.org//pub", "1-plain 6-other-user", ""},
        {"ftp://me@example.org//pub", "", ""},
        {"ftp://me@files.example.org.evil.net//pub", "3-longer-host", "3-longer-host"},
        {"ftp://m@files.example.org//pub", "", ""},
        {"sftp://me@files.example.org/home", "4-sftp", "4-sftp"},
        {"sftp://me@files.example.org:21/home", "", ""},
        {"ftps://you@files.example.org/x", "5-implicit", "5-implicit"},
        {"ftp://you@files.example.org:990/x", "5-implicit", "5-implicit"},
        // A URL that names no port, that no account serves on its scheme's own port,
        // reaches the server's accounts on the ports they name; one naming a port never.
        {"ftp://you@files.example.org/x", "5-implicit", "5-implicit"},
        {"sftp://127.0.0.1/path", "7-sftp-elsewhere", ""},
        {"sftp://zd@127.0.0.1/path", "7-sftp-elsewhere", "7-sftp-elsewhere"},
        {"sftp://127.0.0.1:22/path", "", ""},
        {"http://me@files.example.org/x", "", ""},
        {"ftp:///pub", "", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<wxString, wxString>> matches;
        orv::GetAccountsMatchingURL(accounts, c.url, matches);
        wxString all;
        for (const auto& match : matches)
            all += (all.empty() ? "" : " ") + match.first;
        EXPECT_EQ(all, c.all) << c.url;
        EXPECT_EQ(orv::GetAccountIdFromURL(accounts, c.url), c.exact) << c.url;
    }
}

TEST(NetPathForms, AccountFormReadsBackWhatWasWritten)
{
    struct Case
    {
        const char* text;
        bool ok;
        const char* path;
        const char* fileName;
    };
    const Case cases[] = {
        {"FTP::Office\\/pub/report.txt", true, "pub/report.txt", ""},
        {"FTP::Office\\/pub/|report.txt", true, "pub/", "report.txt"},
        {"FTP::Office\\/|report.txt", true, "", "report.txt"},
        {"FTP::Office\\/|", false, "", ""},
        {"FTP::", false, "", ""},
        {"FTP::\\/pub", false, "", ""},
    };
    for (const Case& c : cases) {
        orv::RemotePathComponents components;
        EXPECT_EQ(orv::ParseORVFTPPath(c.text, components), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(components.accountName, "Office");
        EXPECT_EQ(components.path, c.path) << c.text;
        EXPECT_EQ(components.fileName, c.fileName) << c.text;
    }
    wxString out;
    orv::BuildORVFTPPath("Office", "pub/", "report.txt", out);
    EXPECT_EQ(out, "FTP::Office\\/pub/|report.txt");
}

TEST(NetPathForms, LibraryFormsRoundTrip)
{
    const orv::AccountList accounts = Accounts();
    wxString hex, decoded;
    EXPECT_TRUE(orv::HexEncodeOrvNetPath("{E5}", "ftp://h:21//a b", "", hex));
    EXPECT_EQ(hex,
              "ORVNET::" + orv::ToHexString("E5") + "::" + orv::ToHexString("ftp://h:21//a b"));
    EXPECT_EQ(hex.find_first_not_of("ORVNET:0123456789ABCDEF"), wxString::npos);
    EXPECT_TRUE(orv::HexDecodeOrvNetPath(hex + "::", decoded));
    EXPECT_EQ(decoded, "ORVNET::E5::ftp://h:21//a b");
    EXPECT_FALSE(orv::HexDecodeOrvNetPath("ORVNET::" + orv::ToHexString("E5"), decoded));
    // The URL a library form names, in either shape; none of any other text.
    EXPECT_EQ(orv::UrlOfLibraryForm(hex), "ftp://h:21//a b");
    EXPECT_EQ(orv::UrlOfLibraryForm(decoded), "ftp://h:21//a b");
    EXPECT_EQ(orv::UrlOfLibraryForm("ftp://h:21//a b"), "");
    EXPECT_EQ(orv::UrlOfLibraryForm("ORVNET::E5"), "");
    EXPECT_EQ(orv::BuildOrvNetPath(accounts, "A1", "ftp://files.example.org:21//pub"),
              "ORVNET::A1::ftp://me@files.example.org:21//pub");

    wxString out;
    EXPECT_TRUE(orv::ConvertFTPPathFormat(accounts, "FTP::Office\\/pub/|report.txt",
                                          orv::RemotePathFormatURL, "", out));
    EXPECT_EQ(out, "ftp://files.example.org:21//pub/report.txt");
    EXPECT_TRUE(orv::ConvertFTPPathFormat(accounts, "ftp://me@files.example.org:21//pub/x",
                                          orv::RemotePathFormatFTP, "", out));
    EXPECT_EQ(out, "FTP::Office\\//pub/x");
    EXPECT_TRUE(orv::ConvertFTPPathFormat(accounts, "ftp://me@files.example.org:21//pub/x",
                                          orv::RemotePathFormatNetLibrary, "3", out));
    orv::RemotePathComponents components;
    EXPECT_TRUE(orv::ParseRemotePathFormat(accounts, out, components));
    EXPECT_EQ(components.format, orv::RemotePathFormatNetLibrary);
    EXPECT_EQ(components.accountId, "A1");
    EXPECT_EQ(components.path, "/pub/x");
    EXPECT_EQ(components.extra, "3");
    EXPECT_FALSE(orv::ConvertFTPPathFormat(accounts, "FTP::Nowhere\\/pub", orv::RemotePathFormatURL,
                                           "", out));
}

TEST(NetPathForms, FolderChainsBySyntax)
{
    const orv::AccountList accounts = Accounts();
    wxArrayString dirs;
    EXPECT_TRUE(orv::ParsePathToDirs(accounts, "A1", "/home/u/file.txt", dirs));
    EXPECT_EQ(wxJoin(dirs, '|'), "home|u");
    dirs.clear();
    EXPECT_TRUE(orv::ParsePathToDirs(accounts, "{E5}", "%s#d>a>b>file", dirs));
    EXPECT_EQ(wxJoin(dirs, '|'), "%s#d|a|b");
    EXPECT_FALSE(orv::ParsePathToDirs(accounts, "C3", "USER.DATA", dirs));
    EXPECT_FALSE(orv::ParsePathToDirs(accounts, "ZZ", "/x", dirs));
    orv::RemotePathFormat format = orv::RemotePathFormatURL;
    EXPECT_TRUE(orv::DetectPathFormat("x ORVNET::y ftp://z", format));
    EXPECT_EQ(format, orv::RemotePathFormatNetLibrary);
    EXPECT_FALSE(orv::DetectPathFormat("http://x", format));
}

// An address shown as written: one "/" before an absolute FTP path; the rest as it is.
TEST(NetPathForms, AnAddressAsAPersonWritesIt)
{
    const struct
    {
        const char* url;
        const char* written;
    } cases[] = {
        {"ftp://127.0.0.1:23021//home/u/a b.txt", "ftp://127.0.0.1:23021/home/u/a b.txt"},
        {"FTPS://h///pub/", "FTPS://h/pub/"},
        {"ftp://h/pub//x", "ftp://h/pub//x"},
        {"ftp://h", "ftp://h"},
        {"sftp://h:22//srv/x", "sftp://h:22//srv/x"},
        {"FTP::Office\\/pub/x", "FTP::Office\\/pub/x"},
        {"/local//path", "/local//path"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::AddressAsWritten(c.url), c.written) << c.url;
}

} // namespace
