// Real servers for the protocol tests, started once per suite on loopback: vsftpd
// for FTP and explicit FTPS, one for implicit FTPS, two that show a certificate
// the client must refuse, and sshd; and the accounts, events and prompts a
// protocol object works with.
#pragma once

#include "Net/accounts/AccountSettings.h"
#include "Net/events/LoggingEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEvents.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/ProtocolFactory.h"
#include "Net/protocols/ProtocolPrompts.h"

#include "support/LoopbackFtpServer.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"

#include <wx/app.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Sets up what a protocol test needs and ties it together through one value, the Login. AccountFor
// turns it into a settings map that points at the matching server, and ProtocolFor makes the
// object from that map with the suite's authority and a known hosts file, usually the one
// TrustingKnownHosts writes. From then on the object reports to an EventRecorder and asks its
// questions of an AnsweringPrompts, both of which the test reads afterwards. Events arrive only
// when delivered, so tests read them through With and Log or call Deliver first.
struct ProtocolSites
{
    ProtocolSites()
        : account(dir.File("home")), authority(dir.File("ca")),
          ftp(dir.File("ftp"), account, authority),
          implicitFtps(dir.File("ftps"), account, authority, LoopbackFtpServer::Tls::Implicit),
          untrusted(dir.File("untrusted"), account, authority, LoopbackFtpServer::Tls::Explicit,
                    LoopbackFtpServer::Certificate::Untrusted),
          otherName(dir.File("othername"), account, authority, LoopbackFtpServer::Tls::Explicit,
                    LoopbackFtpServer::Certificate::OtherName),
          ssh(dir.File("ssh"), account)
    {
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The servers need the folder, the account and the authority while they start, and
    // they end before those go away.
    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer ftp;
    LoopbackFtpServer implicitFtps;
    LoopbackFtpServer untrusted;
    LoopbackFtpServer otherName;
    LoopbackSshServer ssh;
};

// The order carries meaning: AccountFor uses the value as an index, and the kinds from
// SftpPassword on are taken as SFTP. A new FTP kind belongs before SftpPassword, with its text at
// the same place in the protocol array.
enum class Login
{
    Ftp,
    FtpsControl,
    FtpsData,
    FtpsImplicit,
    SftpPassword,
    SftpKey,
    SftpKeyWithPassphrase,
};

// A settings map for the account of sites on the server that serves login.
inline orv::AccountSettings AccountFor(const ProtocolSites& sites, Login login)
{
    const bool sftp = login >= Login::SftpPassword;
    const char* protocol[] = {
        "FTP", "FTPS - Control Only", "FTPS - Control + Data", "FTPS - Implicit", "SFTP", "SFTP",
        "SFTP"};
    // Plain FTP and explicit FTPS share one server and port, since explicit FTPS starts as plain
    // FTP. Implicit FTPS speaks TLS from the first byte and needs its own.
    const int port = sftp                           ? sites.ssh.Port()
                     : login == Login::FtpsImplicit ? sites.implicitFtps.Port()
                                                    : sites.ftp.Port();
    // The id ends in the number of the login, so SftpPassword, value 4, ends in 0004. Secrets
    // cached by account id therefore don't pass from one kind of login to another.
    orv::AccountSettings settings{
        {"Account Id", "4F0C2B8E-0000-4000-8000-00000000" + wxString::Format("%04d", int(login))},
        {"Account Type", sftp                  ? "AccountTypeSFTP"
                         : login == Login::Ftp ? "AccountTypeFTP"
                                               : "AccountTypeFTPS"},
        {"Protocol", protocol[int(login)]},
        {"Server Address", "127.0.0.1"},
        {"Port", wxString::Format("%d", port)},
        {"User Name", sites.account.Name()},
        {"Password", sites.account.Password()},
        {"No Password", "false"},
        {"Use Proxy", "false"},
        {"SSH Authentication Type", "AuthenticationTypePassword"},
        {"SSH Key Requires Passphrase", "false"},
        {"SSL Authentication Type", "AuthenticationTypePassword"},
        {"SSL Certificate Requires Passphrase", "false"},
    };
    // Only the entries for the key change; the account's password stays in the map.
    if (login == Login::SftpKey || login == Login::SftpKeyWithPassphrase) {
        const LoopbackSshServer::KeyPair& key =
            login == Login::SftpKey ? sites.ssh.ClientKey() : sites.ssh.ClientKeyWithPassphrase();
        settings["SSH Authentication Type"] = "AuthenticationTypePublicKey";
        settings["SSH Private Key Path"] = key.privateKey;
        settings["SSH Public Key Path"] = key.publicKey;
        settings["SSH Key Requires Passphrase"] =
            login == Login::SftpKeyWithPassphrase ? "true" : "false";
    }
    return settings;
}

// The events a protocol object posts, kept in order.
class EventRecorder : public wxEvtHandler
{
public:
    // Holds a copy of the event's data, so it can be read after the event itself is gone.
    struct Posted
    {
        int id;
        orv::NetEventData data;
    };
    struct Logged
    {
        int kind;
        wxString text;
    };

    EventRecorder()
    {
        // Bound without an id, so events of any id are recorded; With sorts them out later. An
        // event without data still gets an entry, with default data, so counts stay right.
        Bind(orvEVT_NET_PROTOCOL_EVENT, [this](orvCommandEvent& event) {
            auto data = orv::TakeClientObject<orv::NetEventData>(event);
            posted.push_back({event.GetId(), data ? *data : orv::NetEventData()});
        });
        Bind(orvEVT_NET_LOGGING_EVENT, [this](orvCommandEvent& event) {
            auto data = orv::TakeClientObject<orv::LoggingEventData>(event);
            logged.push_back({event.GetId(), data ? data->text : wxString()});
        });
    }

    // Delivers what was queued so far.
    void Deliver() { wxTheApp->ProcessPendingEvents(); }
    // Delivers first, so events posted up to this call are counted. The result is a copy and
    // doesn't change with later events.
    std::vector<Posted> With(int id)
    {
        Deliver();
        std::vector<Posted> found;
        for (const Posted& p : posted) {
            if (p.id == id)
                found.push_back(p);
        }
        return found;
    }
    wxString Log()
    {
        Deliver();
        wxString all;
        for (const Logged& line : logged)
            all += line.text;
        return all;
    }

    // Reading or clearing these directly doesn't deliver anything: events still queued are added
    // by the next Deliver, With or Log.
    std::vector<Posted> posted;
    std::vector<Logged> logged;
};

// Answers as a person would, and remembers what was asked.
class AnsweringPrompts : public orv::ProtocolPrompts
{
public:
    // Counts before answering, so a test can tell a cached secret from one asked for again. An
    // answer the test hasn't set is an empty string.
    wxString AskSecret(bool passphrase) override
    {
        (passphrase ? passphrasesAsked : passwordsAsked)++;
        return passphrase ? passphrase_ : password_;
    }
    bool ConfirmNewHostKey(const orv::HostKeyQuestion& question) override
    {
        questions.push_back(question);
        return acceptHostKey;
    }

    wxString password_;
    wxString passphrase_;
    bool acceptHostKey = true;
    int passwordsAsked = 0;
    int passphrasesAsked = 0;
    std::vector<orv::HostKeyQuestion> questions;
};

// A protocol object for settings, posting to events, with the suite's authority
// and a known-hosts file of the test.
inline std::unique_ptr<orv::NetProtocolCurl>
ProtocolFor(const orv::AccountSettings& settings, EventRecorder& events, const ProtocolSites& sites,
            const std::string& knownHosts, orv::ProtocolPrompts* prompts = nullptr)
{
    // The factory returns a pointer to the base class, and ownership moves by hand: the cast finds
    // the derived object, release gives it up without deleting it, and the second pointer takes it
    // over. The order keeps one owner at a time.
    std::unique_ptr<orv::NetProtocol> made = orv::ProtocolFactory(settings, &events);
    auto* curl = dynamic_cast<orv::NetProtocolCurl*>(made.get());
    EXPECT_NE(curl, nullptr);
    made.release();
    std::unique_ptr<orv::NetProtocolCurl> protocol(curl);
    orv::NetConnectionSettings connection;
    connection.caFile = sites.authority.CaFile();
    connection.knownHostsFile = knownHosts;
    connection.connectTimeoutSeconds = 10;
    protocol->SetConnectionSettings(connection);
    // The caller keeps ownership of prompts. The tests declare theirs before the protocol object,
    // so they outlive it.
    protocol->SetPrompts(prompts);
    return protocol;
}

// The known-hosts file of a test, holding the server's key as ssh would write it.
inline std::string TrustingKnownHosts(const TempDir& dir, const LoopbackSshServer& ssh)
{
    const std::string file = dir.File("known_hosts");
    // Both key types are written, so the check passes whichever of the two the client and the
    // server agree on.
    TempDir::WriteFile(file, ssh.KnownHostsLine(ssh.Shown().ed25519) + "\n" +
                                 ssh.KnownHostsLine(ssh.Shown().rsa) + "\n");
    return file;
}
