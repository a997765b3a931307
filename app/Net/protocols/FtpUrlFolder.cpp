/*
 * Works out which folder a request for an FTP URL ends up in, and the CWD commands that bring a
 * session there. The string from FtpUrlFolder is the input of FtpEnterFolderCommands, which tells
 * a rooted folder from one below the login folder by its first character.
 */
#include "Net/protocols/FtpUrlFolder.h"

#include "common/PercentEncoding.h"

namespace orv {

std::string FtpUrlFolder(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t pathStart = url.find('/', host);
    if (pathStart == std::string::npos)
        return std::string();
    std::string path = url.substr(pathStart + 1);
    // Cut before the last slash is sought, so a slash inside a query or fragment does not count.
    const size_t query = path.find_first_of("?#");
    if (query != std::string::npos)
        path.erase(query);
    const size_t lastSlash = path.rfind('/');
    if (lastSlash == std::string::npos)
        return std::string();
    // Decoding comes last, so an escaped slash never splits the path: "a/b%2Fc" gives "a/", while
    // "%2Fetc/x" gives "/etc/".
    return PercentDecodedBytes(path.substr(0, lastSlash + 1));
}

std::vector<std::string> FtpEnterFolderCommands(const std::string& folder, const std::string& entry)
{
    std::vector<std::string> commands;
    // With entry "/home/u", folder "a/b/" gives "CWD /home/u" then "CWD a/b"; folder "/etc/" gives
    // "CWD /etc" alone.
    const bool rooted = !folder.empty() && folder[0] == '/';
    if (!rooted) {
        // An empty list here means that the folder cannot be reached, as its starting point is not
        // known.
        if (entry.empty())
            return commands;
        commands.push_back("CWD " + entry);
    }
    std::string inside = folder;
    // The size test keeps the root folder "/" from being trimmed to nothing.
    while (inside.size() > 1 && inside.back() == '/')
        inside.pop_back();
    if (!inside.empty())
        commands.push_back("CWD " + inside);
    return commands;
}

} // namespace orv
