/*
 * Sets up what a remote journey runs against and writes the files the program reads at its start.
 * The constructor makes the login, the authority and the keyring, then writes the settings, while
 * the server accessors each create their server when first called and hand back the same one
 * afterwards. A port is known only from its server, so PortOf, and through it AccountFor, starts
 * the server it is asked about. Accounts are written and read back through the program's own store
 * classes, which puts a journey's accounts in the form the program itself uses.
 */
#include "journeys/RemoteSite.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountList.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreConfig.h"
#include "common/HexString.h"
#include "common/UuidText.h"
#include "support/ProgramRun.h"

#include <sys/stat.h>

namespace {

// Makes each parent in turn: "/a/b/c" gives "/a", "/a/b", then the whole path. The search starts
// at 1 because the leading slash would yield an empty name. The results of mkdir are passed over,
// so folders that already exist do no harm and callers may repeat the call.
void MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

// The two strings that tell an account's kind. The account type is the coarser one: the three FTPS
// protocols share it.
struct LoginForm
{
    const char* protocol;
    const char* accountType;
};

LoginForm FormOf(RemoteSite::Login login)
{
    switch (login) {
    case RemoteSite::Login::Ftp:
        return {"FTP", "AccountTypeFTP"};
    case RemoteSite::Login::FtpsControl:
        return {"FTPS - Control Only", "AccountTypeFTPS"};
    case RemoteSite::Login::FtpsData:
        return {"FTPS - Control + Data", "AccountTypeFTPS"};
    case RemoteSite::Login::FtpsImplicit:
        return {"FTPS - Implicit", "AccountTypeFTPS"};
    case RemoteSite::Login::Sftp:
        // Leaves the switch for the SFTP form below, so the function returns a value on every
        // path.
        break;
    }
    return {"SFTP", "AccountTypeSFTP"};
}

} // namespace

// The members are built in the order the class declares them, so dir_ exists before the others
// take their folders from it. They are destroyed in reverse: the servers go before the login and
// the authority they were given.
RemoteSite::RemoteSite(const DesktopProgram& desktop)
    : desktop_(desktop), user_(std::make_unique<TestAccount>(dir_.File("home"))),
      authority_(std::make_unique<TestCertificateAuthority>(dir_.File("ca"))),
      keyring_(std::make_unique<PrivateKeyring>(dir_.File("keyring")))
{
    // Needs authority_, whose certificate path goes into the settings.
    WriteSettings();
}

LoopbackFtpServer& RemoteSite::Ftp()
{
    // The speed and file times are read here only. PortOf and AccountFor for an FTP or explicit
    // FTPS login also come through here, so a limit must be set before those calls too.
    if (!ftp_)
        ftp_ = std::make_unique<LoopbackFtpServer>(
            dir_.File("ftp"), *user_, *authority_, LoopbackFtpServer::Tls::Explicit,
            LoopbackFtpServer::Certificate::Trusted, ftpSpeed_, ftpTimes_);
    return *ftp_;
}

LoopbackFtpServer& RemoteSite::ImplicitFtps()
{
    if (!implicitFtps_)
        implicitFtps_ = std::make_unique<LoopbackFtpServer>(dir_.File("ftps"), *user_, *authority_,
                                                            LoopbackFtpServer::Tls::Implicit);
    return *implicitFtps_;
}

LoopbackSshServer& RemoteSite::Sftp()
{
    if (!sftp_)
        sftp_ = std::make_unique<LoopbackSshServer>(dir_.File("ssh"), *user_);
    return *sftp_;
}

int RemoteSite::PortOf(Login login)
{
    switch (login) {
    case Login::Sftp:
        return Sftp().Port();
    case Login::FtpsImplicit:
        return ImplicitFtps().Port();
    // Plain FTP and both explicit FTPS logins share one server and so one port.
    default:
        return Ftp().Port();
    }
}

std::vector<std::string> RemoteSite::Environment() const
{
    // A bus address may itself contain "=", so a reader must split at the first one.
    return {"DBUS_SESSION_BUS_ADDRESS=" + keyring_->BusAddress()};
}

std::string RemoteSite::OwnFolder() const
{
    return desktop_.OwnFolder();
}

void RemoteSite::WriteSettings() const
{
    MakeFolders(OwnFolder());
    // The program trusts only the authorities it is told of; short waits keep a failed
    // connection from holding up the journey. Nothing is said of where the accounts
    // are kept: the program decides that as on fresh settings. A text comparison opens
    // at its first difference, where the journeys' merges start.
    TempDir::WriteFile(
        OwnFolder() + "/zdx.conf",
        "[Settings]\nConfig\\ Version=5\n[Remote]\nCertificate\\ Authorities=" +
            orv::ToHexString(wxString::FromUTF8(authority_->CaFile())).utf8_string() +
            "\nConnect\\ Timeout=10\n" + DesktopProgram::kOpenAtFirstDifference);
}

void RemoteSite::TrustSftpHostKeys()
{
    MakeFolders(OwnFolder());
    // Both key types are recorded, so the host is known whichever of the two it presents.
    const LoopbackSshServer& ssh = Sftp();
    TempDir::WriteFile(KnownHostsFile(), ssh.KnownHostsLine(ssh.Shown().ed25519) + "\n" +
                                             ssh.KnownHostsLine(ssh.Shown().rsa) + "\n");
}

// Callers may change single entries of the result before writing it, for instance to blank the
// password. The id is new at each call, so two accounts for the same login stay distinct.
orv::AccountSettings RemoteSite::AccountFor(Login login, const std::string& name)
{
    const LoginForm form = FormOf(login);
    return {
        {orv::keyAccountId, orv::GenerateUUID()},
        {orv::keyAccountName, wxString::FromUTF8(name)},
        {orv::keyAccountType, form.accountType},
        {orv::keyProtocol, form.protocol},
        {orv::keyServerAddress, "127.0.0.1"},
        {orv::keyPort, wxString::Format("%d", PortOf(login))},
        {orv::keyUserName, wxString::FromUTF8(user_->Name())},
        {orv::keyPassword, user_->Password()},
        {orv::keySavePassword, "true"},
        {orv::keyNoPassword, "false"},
        {orv::keyConnectionLimit, "4"},
        {orv::keyPassiveMode, "true"},
        {orv::keyUseProxy, "false"},
        {orv::keySSHAuthenticationType, "AuthenticationTypePassword"},
        {orv::keySSLAuthenticationType, "AuthenticationTypePassword"},
    };
}

bool RemoteSite::WriteAccounts(const std::vector<orv::AccountSettings>& accounts) const
{
    orv::AccountList list;
    for (const orv::AccountSettings& account : accounts)
        list.Insert(account);
    MakeFolders(OwnFolder());
    return orv::AccountStoreConfig(wxString::FromUTF8(AccountFile()), false).Save(list);
}

std::vector<orv::AccountSettings> RemoteSite::ReadAccounts() const
{
    orv::AccountList list;
    std::vector<orv::AccountSettings> accounts;
    // A store that cannot be loaded gives an empty result, the same as one without accounts.
    if (!orv::AccountStoreConfig(wxString::FromUTF8(AccountFile()), false).Load(list))
        return accounts;
    // As a connection reads them.
    orv::AccountSecrets secrets(orv::AccountSecrets::DefaultStore());
    for (auto account = list.Begin(); account != list.End(); ++account) {
        accounts.push_back(account->second);
        for (const char* key : {orv::keyPassword, orv::keyProxyPassword}) {
            const wxString secret = secrets.Get(account->first, key);
            // An empty answer leaves the entry as the store loaded it.
            if (!secret.empty())
                accounts.back()[key] = secret;
        }
    }
    return accounts;
}

std::string RemoteSite::KeyringSecret(const std::string& accountId, const std::string& key) const
{
    const ProgramResult found =
        RunProgram({"secret-tool", "lookup", "owner", accountId, "key", key});
    return found.status == 0 ? found.output : "<none>";
}
