/*
 * Turns a protocol of the bench site into a connection object ready for use. The protocol picks
 * the account type and protocol strings, the site gives the port and login, and the factory builds
 * the object from these settings. The object is then given the certificate authority, the
 * known-hosts file and the answer to host-key questions. The first use of the site starts its
 * servers, so a call can throw when they cannot be made.
 */
#include "Net/EngineConnection.h"

#include "Net/protocols/ProtocolFactory.h"
#include "Net/protocols/ProtocolPrompts.h"

namespace {

// Accepts the site's own host key and no other.
class SiteHostKey : public orv::ProtocolPrompts
{
public:
    wxString AskSecret(bool) override { return wxString(); }
    bool ConfirmNewHostKey(const orv::HostKeyQuestion& question) override
    {
        return question.fingerprint == "SHA256:" + RemoteBenchSite::Shared().HostKeySha256();
    }
};

int PortOf(const std::string& url)
{
    const std::size_t colon = url.find(':', url.find("//") + 2);
    return std::stoi(url.substr(colon + 1));
}

} // namespace

std::unique_ptr<orv::NetProtocolCurl> Connection(RemoteProtocol protocol)
{
    const RemoteBenchSite& site = RemoteBenchSite::Shared();
    const char* type = protocol == RemoteProtocol::Sftp   ? "AccountTypeSFTP"
                       : protocol == RemoteProtocol::Ftps ? "AccountTypeFTPS"
                                                          : "AccountTypeFTP";
    const char* name = protocol == RemoteProtocol::Sftp   ? "SFTP"
                       : protocol == RemoteProtocol::Ftps ? "FTPS - Control + Data"
                                                          : "FTP";
    const orv::AccountSettings settings{
        {"Account Type", type},
        {"Protocol", name},
        {"Server Address", "127.0.0.1"},
        {"Port", wxString::Format("%d", PortOf(site.Url(protocol, "")))},
        {"User Name", site.Login().user},
        {"Password", site.Login().password},
        {"No Password", "false"},
        {"Use Proxy", "false"},
        {"SSH Authentication Type", "AuthenticationTypePassword"},
        {"SSH Key Requires Passphrase", "false"},
        {"SSL Certificate Requires Passphrase", "false"},
    };
    std::unique_ptr<orv::NetProtocol> made = orv::ProtocolFactory(settings, nullptr);
    std::unique_ptr<orv::NetProtocolCurl> curl(dynamic_cast<orv::NetProtocolCurl*>(made.release()));
    // Static because the connection goes back to the caller holding on to nothing local: this
    // address stays valid after the return.
    static SiteHostKey prompts;
    orv::NetConnectionSettings connection;
    connection.caFile = site.CaFile();
    connection.knownHostsFile = site.LocalFolder() + "/known_hosts";
    curl->SetConnectionSettings(connection);
    curl->SetPrompts(&prompts);
    return curl;
}
