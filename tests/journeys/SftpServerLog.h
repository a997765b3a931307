// What the loopback SFTP server's log says of the files it opened for writing and the
// modes it set: one record a line, in the order of the log. A file an upload makes is
// readable on the server from its open on, so the open's mode is what others may read
// before the upload ends.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <sys/types.h>

struct SftpModeLine
{
    bool opened = false; // an open that creates; else a mode set afterwards
    std::string path;
    mode_t mode = 0;
};

// Lines such as: open "/home/u/a" flags WRITE,CREATE,TRUNCATE mode 0600
//                set "/home/u/a" mode 0755
inline std::vector<SftpModeLine> SftpModeLines(const std::string& log)
{
    std::vector<SftpModeLine> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const bool open = line.find("open \"") != std::string::npos;
        const bool set = line.find("set \"") != std::string::npos;
        const size_t first = line.find('"');
        const size_t last = line.rfind('"');
        const size_t mode = line.rfind(" mode ");
        if ((!open && !set) || first == last || mode == std::string::npos || mode < last)
            continue;
        if (open && line.find("CREATE") == std::string::npos)
            continue;
        SftpModeLine found;
        found.opened = open;
        found.path = line.substr(first + 1, last - first - 1);
        found.mode = static_cast<mode_t>(std::stoul(line.substr(mode + 6), nullptr, 8));
        lines.push_back(found);
    }
    return lines;
}

// The lines of files whose path ends with name or whose staged name holds it.
inline std::vector<SftpModeLine> SftpModeLinesOf(const std::string& log, const std::string& name)
{
    std::vector<SftpModeLine> of;
    for (const SftpModeLine& line : SftpModeLines(log)) {
        const size_t slash = line.path.rfind('/');
        const std::string base =
            slash == std::string::npos ? line.path : line.path.substr(slash + 1);
        if (base == name || base.find(name) != std::string::npos)
            of.push_back(line);
    }
    return of;
}
