// The servers a remote journey works against, all on loopback: a throw-away login whose
// home the servers serve, vsftpd for FTP and explicit FTPS (one port) and for implicit
// FTPS, OpenSSH's SFTP server, certificates of a throw-away authority and a private
// keyring. Each server starts on its first use.
//
// The program finds them as a person's set-up would: started with Environment() it
// talks to the private keyring; its fresh settings name the authority's certificate
// (written when the site is made); accounts written with WriteAccounts go into its
// settings folder through its own account store, so their passwords are in the keyring
// and never in the file. Needs root (the login and the servers).
#pragma once

#include "Net/accounts/AccountSettings.h"
#include "support/DesktopProgram.h"
#include "support/LoopbackFtpServer.h"
#include "support/LoopbackSshServer.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"
#include "support/TestAccount.h"
#include "support/TestCertificateAuthority.h"

#include <memory>
#include <string>
#include <vector>

class RemoteSite
{
public:
    enum class Login
    {
        Ftp,
        FtpsControl, // explicit TLS on the control connection only
        FtpsData,    // explicit TLS on both connections
        FtpsImplicit,
        Sftp
    };

    // The program's settings folder is below desktop's home; the site's own files are
    // not, so a test may hand that home to another user.
    explicit RemoteSite(const DesktopProgram& desktop);
    RemoteSite(const RemoteSite&) = delete;
    RemoteSite& operator=(const RemoteSite&) = delete;

    const TestAccount& User() const { return *user_; }
    const TestCertificateAuthority& Authority() const { return *authority_; }
    // Plain FTP and explicit FTPS.
    LoopbackFtpServer& Ftp();
    // Before the FTP server's first use: its transfers go no faster than this, so one
    // lasts long enough to be watched or stopped.
    void LimitFtpSpeed(unsigned bytesPerSecond) { ftpSpeed_ = bytesPerSecond; }
    // Before the FTP server's first use: it sets no file's time, so copies to it carry the
    // time of their upload.
    void FixFtpFileTimes() { ftpTimes_ = LoopbackFtpServer::FileTimes::Fixed; }
    LoopbackFtpServer& ImplicitFtps();
    LoopbackSshServer& Sftp();
    // The server that serves login.
    int PortOf(Login login);

    // For DesktopProgram::Start: the private keyring's bus.
    std::vector<std::string> Environment() const;
    // From now on the keyring takes every request and answers none.
    void SilenceKeyring() { keyring_->StopAnswering(); }

    // The program's own folder, its settings, account file and known SSH hosts.
    std::string OwnFolder() const;
    std::string AccountFile() const { return OwnFolder() + "/netaccounts"; }
    std::string KnownHostsFile() const { return OwnFolder() + "/known_hosts"; }
    // Records the SFTP server's host keys as accepted before, so no first-use question
    // comes.
    void TrustSftpHostKeys();

    // An account of the site's login on the server of login, with a new id, the
    // login's password and "Save Password" on.
    orv::AccountSettings AccountFor(Login login, const std::string& name);
    // Replaces the program's accounts by these, through its account store; false when
    // the store could not write them.
    bool WriteAccounts(const std::vector<orv::AccountSettings>& accounts) const;
    // The accounts the program's store holds now, secrets filled in from the keyring.
    std::vector<orv::AccountSettings> ReadAccounts() const;
    // What the keyring holds under an account's id and key (secret-tool's answer),
    // "<none>" when it holds nothing.
    std::string KeyringSecret(const std::string& accountId,
                              const std::string& key = "Password") const;

private:
    void WriteSettings() const;

    const DesktopProgram& desktop_;
    TempDir dir_;
    std::unique_ptr<TestAccount> user_;
    std::unique_ptr<TestCertificateAuthority> authority_;
    std::unique_ptr<PrivateKeyring> keyring_;
    std::unique_ptr<LoopbackFtpServer> ftp_;
    unsigned ftpSpeed_ = 0;
    LoopbackFtpServer::FileTimes ftpTimes_ = LoopbackFtpServer::FileTimes::Settable;
    std::unique_ptr<LoopbackFtpServer> implicitFtps_;
    std::unique_ptr<LoopbackSshServer> sftp_;
};
