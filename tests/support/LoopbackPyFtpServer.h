// An FTP server on 127.0.0.1 for what vsftpd cannot answer (pyftpdlib, loopback_ftpd.py
// beside this file): the checksum commands XCRC, XMD5, XSHA1 and XSHA256, announced in
// FEAT and answered "250 CHECKSUM" (CRC-32 as 8 upper-case hex digits, the others in
// lower-case hex) for a file name given plainly or in double quotes; a SYST reply of
// another system; LIST replies given byte for byte, as other server systems list; and a
// file's time set with MFMT, SITE UTIME in one of its forms, or not at all.
// One user of its own (no system account, so no root needed), its folder served as "/".
// Plain FTP only. Stopped with the object.
#pragma once

#include "support/ServerProcess.h"

#include <map>
#include <string>

// Bits of the checksum commands offered, as the program counts them.
enum PyFtpChecksums
{
    kXcrc = 1,
    kXmd5 = 2,
    kXsha1 = 4,
    kXsha256 = 8,
    kAllChecksums = 15
};

struct PyFtpOptions
{
    int checksums = kAllChecksums;
    std::string syst; // the SYST reply after "215 " ("Windows_NT"); empty: UNIX Type: L8
    // The server's folder path ("/dos") -> the bytes its LIST sends. The folder must
    // exist in the served folder, for the client's CWD.
    std::map<std::string, std::string> cannedLists;
    // How a client sets a file's time: "mfmt" (in FEAT), "site-utime" (SITE UTIME mtime
    // path), "site-utime-utc" (SITE UTIME path atime mtime ctime UTC) or "none". MDTM
    // with a time never sets one.
    std::string times = "mfmt";
};

class LoopbackPyFtpServer
{
public:
    static constexpr const char* kUser = "zdtest";
    // Only a test constant, for a server that lives for one test on loopback.
    static constexpr const char* kPassword = "zd-PyFtp-Pw-6604";
    using Options = PyFtpOptions;

    // folder (made if needed) takes the server's files; root is served as "/".
    LoopbackPyFtpServer(const std::string& folder, const std::string& root,
                        const Options& options = Options());

    int Port() const { return server_.port; }
    const std::string& Root() const { return root_; }
    // ftp://127.0.0.1:PORT/path
    std::string Url(const std::string& path = {}) const;
    std::string Log() const { return server_.process->Log(); }

private:
    std::string root_;
    ListeningServer server_;
};
