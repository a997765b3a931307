// Which stored account a typed or stored remote address reaches, and the path on its
// server: the first account in id order of the URL's scheme, server and port (and
// user, when the address names one), the account of the "FTP::" form's name, the
// account the "ORVNET::" form names.
#include "Net/manager/RemoteAddressResolution.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/NetPathForms.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

AccountSettings Account(const char* id, const char* name, const char* type, const char* host,
                        const char* port, const char* user)
{
    return {{keyAccountId, id},       {keyAccountName, name}, {keyAccountType, type},
            {keyServerAddress, host}, {keyPort, port},        {keyUserName, user}};
}

AccountList ResolutionAccounts()
{
    AccountList accounts;
    // Ids in an order that is not the insertion order: the first by id wins.
    accounts.Insert(Account("B-ftp", "Office", "AccountTypeFTP", "127.0.0.1", "2121", "bob"));
    accounts.Insert(Account("A-ftp", "Office ann", "AccountTypeFTP", "127.0.0.1", "2121", "ann"));
    accounts.Insert(Account("C-ftps", "Implicit", "AccountTypeFTPS", "127.0.0.1", "990", "ann"));
    accounts.Insert(Account("D-sftp", "Shell", "AccountTypeSFTP", "Files.Example", "22", "ann"));
    accounts.Insert(Account("E-sftp", "Shell 2222", "AccountTypeSFTP", "127.0.0.1", "2222", "u"));
    accounts.Insert(
        Account("F-sftp", "Mail user", "AccountTypeSFTP", "127.0.0.1", "2222", "ann@corp:x"));
    return accounts;
}

struct Row
{
    const char* address;
    const char* accountId; // null: no account serves it
    const char* path;
};

TEST(RemoteAddressResolution, EachFormReachesItsAccountAndTheDecodedPath)
{
    wxString hexLibrary;
    HexEncodeOrvNetPath("D-sftp", "sftp://ann@files.example:22/home/ann/a%20b", "", hexLibrary);
    const std::string hex(hexLibrary.utf8_str());
    const Row rows[] = {
        // URLs: without a user the first account by id, with one exactly that user's.
        {"ftp://127.0.0.1:2121/srv/x.txt", "A-ftp", "/srv/x.txt"},
        {"ftp://bob@127.0.0.1:2121/srv/x.txt", "B-ftp", "/srv/x.txt"},
        {"ftp://carl@127.0.0.1:2121/srv/x.txt", nullptr, nullptr},
        // The program's own absolute FTP form after the server, and escapes decoded.
        {"ftp://127.0.0.1:2121//srv/a%20b%25c%23.txt", "A-ftp", "/srv/a b%c#.txt"},
        {"ftp://127.0.0.1:2121/%C3%BCber/", "A-ftp",
         "/\xc3\xbc"
         "ber/"},
        {"ftp://127.0.0.1:2122/x", nullptr, nullptr},
        // ftps:// is implicit FTPS on its own default port.
        {"ftps://127.0.0.1/pub", "C-ftps", "/pub"},
        {"ftp://127.0.0.1:990/pub", "C-ftps", "/pub"},
        // Server names in any case; SFTP's default port.
        {"sftp://ann@FILES.example/home/ann/f", "D-sftp", "/home/ann/f"},
        {"sftp://127.0.0.1:2222/", "E-sftp", "/"},
        // A user name written percent-encoded, as the program writes one with "@" or ":".
        {"sftp://ann%40corp%3Ax@127.0.0.1:2222/in", "F-sftp", "/in"},
        {"sftp://127.0.0.1:2121/x", nullptr, nullptr},
        {"http://127.0.0.1:2121/x", nullptr, nullptr},
        {"/local/path", nullptr, nullptr},
        {"", nullptr, nullptr},
        // The account form: by name, path and file name joined, always absolute.
        {"FTP::Office\\//srv/dir/|f.txt", "B-ftp", "/srv/dir/f.txt"},
        {"FTP::Shell\\/home/ann", "D-sftp", "/home/ann"},
        {"FTP::Nobody\\/home", nullptr, nullptr},
        // The library form names its account, plainly or in hexadecimal.
        {"ORVNET::E-sftp::sftp://u@127.0.0.1:2222/tmp/t", "E-sftp", "/tmp/t"},
        {hex.c_str(), "D-sftp", "/home/ann/a b"},
        {"ORVNET::gone::ftp://bob@127.0.0.1:2121/x", "B-ftp", "/x"},
        {"ORVNET::gone", nullptr, nullptr},
    };
    const AccountList accounts = ResolutionAccounts();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        RemoteAddress resolved{"untouched", "untouched"};
        const bool found =
            ResolveRemoteAddress(accounts, wxString::FromUTF8(row.address), resolved);
        ASSERT_EQ(found, row.accountId != nullptr);
        if (!found) {
            EXPECT_EQ(resolved.accountId, "untouched");
            continue;
        }
        EXPECT_EQ(resolved.accountId, row.accountId);
        EXPECT_EQ(resolved.path, wxString::FromUTF8(row.path));
    }
}

// An address opened before goes to the account it was opened through, the nearest
// recorded folder deciding; a recorded account that no longer serves the address, or a
// form that names its account itself, is not swayed.
TEST(RemoteAddressResolution, ARecordedAccountThatServesTheAddressIsTaken)
{
    const AccountList accounts = ResolutionAccounts();
    FTPAccountsList recent;
    recent.AddFTPAccontToList("ftp://127.0.0.1:2121/srv", "B-ftp");
    recent.AddFTPAccontToList("ftp://127.0.0.1:2121/srv/mine", "A-ftp");
    recent.AddFTPAccontToList("ftp://127.0.0.1:2121/other", "D-sftp");
    const struct
    {
        const char* address;
        const char* accountId;
    } rows[] = {
        {"ftp://127.0.0.1:2121/srv/x.txt", "B-ftp"},
        {"ftp://127.0.0.1:2121/srv/mine/x.txt", "A-ftp"},
        {"ftp://127.0.0.1:2121/srvx/x.txt", "A-ftp"},    // not below the recorded folder
        {"ftp://127.0.0.1:2121/other/x.txt", "A-ftp"},   // its account serves another server
        {"ftp://ann@127.0.0.1:2121/srv/x.txt", "A-ftp"}, // the user named is ann
        {"FTP::Office ann\\/srv/x.txt", "A-ftp"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        const wxString preferred = RecordedAccountServing(accounts, recent, row.address);
        RemoteAddress resolved;
        ASSERT_TRUE(ResolveRemoteAddress(accounts, row.address, resolved, preferred));
        EXPECT_EQ(resolved.accountId, row.accountId);
    }
}

// The library form is read as the URL it names with its account's user, never with a
// password the plain shape, or a malformed form, may carry; every other text is left as
// it was typed, but for the passwords of the URLs in it.
TEST(RemoteAddressResolution, TheWrittenFormOfAnAddress)
{
    wxString hexLibrary;
    HexEncodeOrvNetPath("D-sftp", "sftp://files.example:22/home/ann/a%20b/", "", hexLibrary);
    wxString unknown;
    HexEncodeOrvNetPath("Z-gone", "ftp://127.0.0.1:2121//srv/", "", unknown);
    const struct
    {
        wxString address;
        const char* written;
    } rows[] = {
        {hexLibrary, "sftp://ann@files.example:22/home/ann/a%20b/"},
        {"ORVNET::B-ftp::ftp://bob:secret@127.0.0.1:2121//srv/x.txt",
         "ftp://bob@127.0.0.1:2121/srv/x.txt"},
        {unknown, "ftp://127.0.0.1:2121/srv/"},
        // Library forms that do not parse: shown as they are, without the URL's login.
        {"ORVNET::B:(ftp://bob:secret@127.0.0.1:2121//srv/x.txt",
         "ORVNET::B:(ftp://127.0.0.1:2121//srv/x.txt"},
        {"ORVNET::sftp://ann:pw@files.example/a", "ORVNET::sftp://files.example/a"},
        {"ORVNET::ftp://bob:se#cr@t@127.0.0.1:2121/x", "ORVNET::ftp://127.0.0.1:2121/x"},
        {"ftp://127.0.0.1:2121//srv/x.txt", "ftp://127.0.0.1:2121//srv/x.txt"},
        {"FTP::Office\\/srv/x.txt", "FTP::Office\\/srv/x.txt"},
        {"/home/ann/local.txt", "/home/ann/local.txt"},
        {"ftp://user:pass@127.0.0.1:2121/rem.txt", "ftp://user@127.0.0.1:2121/rem.txt"},
        // A URL behind the library form's own, with characters above 0x7F in its login.
        {wxString(std::string("ORVNET::B:://b.0.0v/x.\xff pOO/://\x0fR:t@//?\x96t").c_str(),
                  wxConvISO8859_1),
         nullptr},
    };
    const AccountList accounts = ResolutionAccounts();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        const wxString written = WrittenRemoteAddress(accounts, row.address);
        if (row.written)
            EXPECT_EQ(written, row.written);
        EXPECT_FALSE(written.Contains(":t@") || written.Contains(":secret") ||
                     written.Contains(":pass"))
            << written;
    }
}

} // namespace
