// What the remote benchmarks time a client against: the tests' loopback servers (FTP,
// explicit FTPS, SFTP) serving a sparse 1 GiB file and a folder of 10,000 entries, and
// the benchmarks themselves, registered once per client. curl is one client
// (bench_remote_curl.cpp); another registers its own operations the same way and is
// timed beside it on the same site.
#pragma once

#include "support/CurlClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class RemoteProtocol
{
    Ftp,
    Ftps, // explicit: AUTH TLS on the FTP port
    Sftp
};

// The servers and their files, made on the first benchmark that runs and stopped when
// the program ends. Needs root (the servers' throw-away account).
class RemoteBenchSite
{
public:
    static const std::int64_t kBigFileSize = std::int64_t(1) << 30;
    static const int kFolderEntries = 10000;
    static const char* const kBigFile; // on the servers, beside kFolder
    static const char* const kFolder;

    // The one site of the program; throws std::runtime_error when it cannot be made.
    static const RemoteBenchSite& Shared();

    // protocol://127.0.0.1:PORT/path, path relative to the served folder.
    std::string Url(RemoteProtocol protocol, const std::string& path) const;
    CurlLogin Login() const;
    // The authority that signed the FTPS certificate, and the SFTP host key's SHA-256
    // (base64, as OpenSSH prints it after "SHA256:").
    const std::string& CaFile() const;
    const std::string& HostKeySha256() const;
    // The SFTP server's host key as a known_hosts line, for OpenSSH's own client.
    std::string KnownHostsLine() const;
    // Our path of the served folder, and a private folder for the client's local files.
    const std::string& ServedFolder() const;
    const std::string& LocalFolder() const;

    ~RemoteBenchSite();

private:
    struct Parts;
    RemoteBenchSite();
    std::unique_ptr<Parts> parts_;
};

// One client's operations; each answers whether it did the whole job.
struct RemoteBenchClient
{
    std::string name; // the last part of each benchmark's name
    std::function<bool(RemoteProtocol, const std::string& remotePath, const std::string& localFile)>
        download;
    std::function<bool(RemoteProtocol, const std::string& localFile, const std::string& remotePath)>
        upload;
    // The entries listed (without "." and ".."), -1 when the listing failed.
    // Left empty by a client that cannot list the way an engine reads a listing.
    std::function<long(RemoteProtocol, const std::string& remoteFolder)> list;
    // The protocols the client speaks; none named: all of them.
    std::vector<RemoteProtocol> protocols;
};

// Registers Remote/Download1GiB, Remote/Upload1GiB and Remote/List10000 for each
// protocol, timed in wall-clock time (the work is the servers' and the client's).
void RegisterRemoteBenchmarks(const RemoteBenchClient& client);
