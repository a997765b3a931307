// The folder an FTP URL's request works in, as libcurl changes into it.
#pragma once

#include <string>
#include <vector>

namespace orv {

// The URL's path, percent escapes decoded, up to and with its last "/"; empty for
// the login folder. A leading "/" (from "//" or "%2F") roots it.
std::string FtpUrlFolder(const std::string& url);

// The CWD commands that enter folder (as FtpUrlFolder gives it) from anywhere; a
// folder below the login folder needs the login folder, entry.
std::vector<std::string> FtpEnterFolderCommands(const std::string& folder,
                                                const std::string& entry);

} // namespace orv
