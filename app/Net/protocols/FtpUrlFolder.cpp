#include "Net/protocols/FtpUrlFolder.h"

#include <cctype>

namespace orv {

namespace {

int HexValue(char c)
{
    if (std::isdigit(static_cast<unsigned char>(c)))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string PercentDecoded(const std::string& text)
{
    std::string bytes;
    for (size_t at = 0; at < text.size(); ++at) {
        const int high = text[at] == '%' && at + 2 < text.size() ? HexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
        if (low < 0) {
            bytes += text[at];
            continue;
        }
        bytes += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return bytes;
}

} // namespace

std::string FtpUrlFolder(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t pathStart = url.find('/', host);
    if (pathStart == std::string::npos)
        return std::string();
    std::string path = url.substr(pathStart + 1);
    const size_t query = path.find_first_of("?#");
    if (query != std::string::npos)
        path.erase(query);
    const size_t lastSlash = path.rfind('/');
    if (lastSlash == std::string::npos)
        return std::string();
    return PercentDecoded(path.substr(0, lastSlash + 1));
}

std::vector<std::string> FtpEnterFolderCommands(const std::string& folder, const std::string& entry)
{
    std::vector<std::string> commands;
    const bool rooted = !folder.empty() && folder[0] == '/';
    if (!rooted) {
        if (entry.empty())
            return commands;
        commands.push_back("CWD " + entry);
    }
    std::string inside = folder;
    while (inside.size() > 1 && inside.back() == '/')
        inside.pop_back();
    if (!inside.empty())
        commands.push_back("CWD " + inside);
    return commands;
}

} // namespace orv
