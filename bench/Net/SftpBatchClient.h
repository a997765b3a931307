// OpenSSH's sftp client in batch mode against the loopback SSH server, checking the
// server's host key as a careful user would.
#pragma once

#include <string>

// Runs the sftp commands (one a line) on one connection; answers whether all succeeded.
bool RunSftpBatch(const std::string& commands);
