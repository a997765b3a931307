// The curl program against the loopback servers: what a remote engine's downloads,
// uploads and listings are measured beside.
#include "Net/RemoteBenchSite.h"

#include <sstream>

namespace {

// The TLS and host-key checks a careful client makes, on every protocol.
std::vector<std::string> Checks(RemoteProtocol protocol)
{
    const RemoteBenchSite& site = RemoteBenchSite::Shared();
    switch (protocol) {
    case RemoteProtocol::Ftps:
        return {"--ssl-reqd", "--cacert", site.CaFile()};
    case RemoteProtocol::Sftp:
        return {"--hostpubsha256", site.HostKeySha256()};
    case RemoteProtocol::Ftp:
        break;
    }
    return {};
}

ProgramResult Curl(RemoteProtocol protocol, std::vector<std::string> args)
{
    std::vector<std::string> all = Checks(protocol);
    all.insert(all.end(), args.begin(), args.end());
    return RunCurl(RemoteBenchSite::Shared().Login(), all);
}

bool Download(RemoteProtocol protocol, const std::string& remote, const std::string& local)
{
    return Curl(protocol, {"-o", local, RemoteBenchSite::Shared().Url(protocol, remote)}).status ==
           0;
}

bool Upload(RemoteProtocol protocol, const std::string& local, const std::string& remote)
{
    return Curl(protocol, {"-T", local, RemoteBenchSite::Shared().Url(protocol, remote)}).status ==
           0;
}

// A long listing, as an engine reads one; the SFTP one names "." and ".." too.
long List(RemoteProtocol protocol, const std::string& folder)
{
    const ProgramResult listed = Curl(protocol, {RemoteBenchSite::Shared().Url(protocol, folder)});
    if (listed.status != 0)
        return -1;
    std::istringstream lines(listed.output);
    long entries = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string name = line.substr(line.rfind(' ') + 1);
        entries += !line.empty() && name != "." && name != "..";
    }
    return entries;
}

const bool kRegistered = (RegisterRemoteBenchmarks({"curl", Download, Upload, List}), true);

} // namespace
