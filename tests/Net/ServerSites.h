// The real vsftpd and sshd on loopback as remote sites of an account, and a prompt
// answerer that gives the throw-away account's password and trusts the host key.
#pragma once

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSettings.h"
#include "Net/manager/NetPromptAnswerer.h"
#include "Net/workers/NetPromptRequest.h"
#include "support/LoopbackFtpServer.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"

#include <set>
#include <string>

// A served folder and the account settings that reach it.
struct Site
{
    virtual ~Site() = default;
    virtual std::string Root() const = 0;
    virtual orv::AccountSettings Settings() const = 0;
};

struct FtpSite : Site
{
    FtpSite()
        : account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority)
    {
    }
    std::string Root() const override { return server.Root(); }
    orv::AccountSettings Settings() const override
    {
        // No password: the worker asks for it.
        return {{orv::keyAccountType, "AccountTypeFTP"},
                {orv::keyProtocol, "FTP"},
                {orv::keyPort, wxString::Format("%d", server.Port())},
                {orv::keyUserName, account.Name()}};
    }

    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
};

struct SftpSite : Site
{
    SftpSite() : account(dir.File("home")), server(dir.File("ssh"), account) {}
    std::string Root() const override { return server.Root(); }
    orv::AccountSettings Settings() const override
    {
        // The server's key is new to the program: the worker asks whether to trust it.
        return {{orv::keyAccountType, "AccountTypeSFTP"},
                {orv::keyProtocol, "SFTP"},
                {orv::keySSHAuthenticationType, "AuthenticationTypePassword"},
                {orv::keyPort, wxString::Format("%d", server.Port())},
                {orv::keyUserName, account.Name()},
                {orv::keyPassword, account.Password()}};
    }

    TempDir dir;
    TestAccount account;
    LoopbackSshServer server;
};

class TestAnswerer : public orv::NetPromptAnswerer
{
public:
    explicit TestAnswerer(wxString password) : m_password(std::move(password)) {}
    wxString AskSecret(const orv::NetPromptRequest& request) override
    {
        questions.insert("password for " + request.handlerName);
        ++passwordsAsked;
        return m_password;
    }
    bool ConfirmNewHostKey(const orv::NetPromptRequest& request) override
    {
        questions.insert("host key of " + request.hostKey.host);
        return true;
    }

    std::set<wxString> questions;
    int passwordsAsked = 0;

private:
    wxString m_password;
};

// The settings of an account that reaches the site under id, with one connection
// and every flag given, since a missing one reads as true.
inline orv::AccountSettings SiteAccount(const Site& site, const wxString& id)
{
    orv::AccountSettings settings = site.Settings();
    settings[orv::keyAccountId] = id;
    settings[orv::keyServerAddress] = "127.0.0.1";
    settings[orv::keyConnectionLimit] = "1";
    settings[orv::keyNoPassword] = "false";
    settings[orv::keyUseProxy] = "false";
    settings[orv::keySSHKeyRequiresPassphrase] = "false";
    settings[orv::keySSLCertificateRequiresPassphrase] = "false";
    return settings;
}
