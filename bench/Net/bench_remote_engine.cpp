// The program's own protocol objects against the loopback servers, timed beside
// curl on the same site: a new connection and log-in for every operation, as the
// curl program makes one.
#include "Net/RemoteBenchSite.h"

#include "Net/EngineConnection.h"

namespace {

std::string Served(const std::string& path)
{
    return RemoteBenchSite::Shared().ServedFolder() + "/" + path;
}

bool Download(RemoteProtocol protocol, const std::string& remote, const std::string& local)
{
    return Connection(protocol)->FileDownloadStart(Served(remote), local, nullptr);
}

bool Upload(RemoteProtocol protocol, const std::string& local, const std::string& remote)
{
    return Connection(protocol)->FileUploadStart(Served(remote), local);
}

// As curl lists: without a SIZE and an MDTM for every entry.
long List(RemoteProtocol protocol, const std::string& folder)
{
    auto connection = Connection(protocol);
    connection->SetAccountSetting("Use Extended FTP Commands", "false");
    return connection->ListStart(wxString(Served(folder)), wxString(), false)
               ? long(connection->GetListing().size())
               : -1;
}

const bool kRegistered = (RegisterRemoteBenchmarks({"engine", Download, Upload, List}), true);

} // namespace
