/*
 * Starts the Python FTP program with its settings as arguments and the given root as its served
 * folder. The canned listings are written to files before the launch, so the program is told only
 * their folder. The password travels in a separate field of Launch, since arguments can be seen in
 * the system's process list.
 */
#include "support/LoopbackPyFtpServer.h"

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// Each listing as N.path and N.list, so paths and listings keep any bytes.
std::string WriteCannedLists(const std::string& folder,
                             const std::map<std::string, std::string>& lists)
{
    const std::string canned = folder + "/canned";
    ::mkdir(canned.c_str(), 0700);
    int index = 0;
    for (const auto& [path, listing] : lists) {
        // A number serves as the name because a server path holds slashes. The map is walked in
        // path order, so "/a" and "/b" become 0.path, 0.list, 1.path and 1.list.
        const std::string base = canned + "/" + std::to_string(index++);
        Write(base + ".path", path);
        Write(base + ".list", listing);
    }
    return canned;
}

} // namespace

LoopbackPyFtpServer::LoopbackPyFtpServer(const std::string& folder, const std::string& root,
                                         const Options& options)
    : root_(root)
{
    ::mkdir(folder.c_str(), 0700);
    ::mkdir(root_.c_str(), 0755);
    const std::string canned = WriteCannedLists(folder, options.cannedLists);
    server_ = StartListening([&](int port) {
        // The checksum bits are passed as one decimal number: kXcrc with kXsha256 is sent as "9".
        return ServerProcess::Launch{{"/usr/bin/python3", ZD_TEST_SUPPORT_DIR "/loopback_ftpd.py",
                                      "--port", std::to_string(port), "--root", root_, "--user",
                                      kUser, "--checksums", std::to_string(options.checksums),
                                      "--syst", options.syst, "--canned", canned,
                                      "--times", options.times},
                                     {},
                                     std::string(kPassword) + "\n",
                                     folder + "/pyftpd.log"};
    });
}

std::string LoopbackPyFtpServer::Url(const std::string& path) const
{
    return "ftp://127.0.0.1:" + std::to_string(Port()) + "/" + path;
}
