// OpenSSH's sftp client: what the engine's 1 GiB SFTP download and upload are
// measured beside, as well as curl.
#include "Net/RemoteBenchSite.h"
#include "Net/SftpBatchClient.h"

namespace {

std::string Served(const std::string& path)
{
    return RemoteBenchSite::Shared().ServedFolder() + "/" + path;
}

bool Download(RemoteProtocol, const std::string& remote, const std::string& local)
{
    return RunSftpBatch("get " + Served(remote) + " " + local);
}

bool Upload(RemoteProtocol, const std::string& local, const std::string& remote)
{
    return RunSftpBatch("put " + local + " " + Served(remote));
}

const bool kRegistered =
    (RegisterRemoteBenchmarks({"sftp-b", Download, Upload, {}, {RemoteProtocol::Sftp}}), true);

} // namespace
