// Builds a folder tree on disk from a declarative list: files with contents and
// times, folders, links, fifos, modes (applied last, so a read-only folder can be
// filled first) and names of any bytes. Paths are relative to the root.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct TreeEntry
{
    enum Kind
    {
        File,
        Folder,
        Link,
        Fifo,
        Mode // changes the mode of an existing entry
    };
    Kind kind = File;
    std::string path;
    std::string data;   // file contents, link target
    int64_t mtime = -1; // seconds since 1970; -1 leaves the time the system gives
    mode_t mode = 0;
};

// A fixed time for the trees' files, so two sides written apart compare by content.
constexpr int64_t kTreeTime = 1600000000;

inline TreeEntry TreeFile(const std::string& path, const std::string& data,
                          int64_t mtime = kTreeTime)
{
    return TreeEntry{TreeEntry::File, path, data, mtime, 0};
}
inline TreeEntry TreeFolder(const std::string& path)
{
    return TreeEntry{TreeEntry::Folder, path, "", -1, 0};
}
inline TreeEntry TreeLink(const std::string& path, const std::string& target)
{
    return TreeEntry{TreeEntry::Link, path, target, -1, 0};
}
inline TreeEntry TreeFifo(const std::string& path)
{
    return TreeEntry{TreeEntry::Fifo, path, "", kTreeTime, 0};
}
inline TreeEntry TreeMode(const std::string& path, mode_t mode)
{
    return TreeEntry{TreeEntry::Mode, path, "", -1, mode};
}

inline void MakeParents(const std::string& root, const std::string& path)
{
    for (size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + 1))
        ::mkdir((root + "/" + path.substr(0, at)).c_str(), 0755);
}

inline void SetTreeTime(const std::string& path, int64_t mtime)
{
    if (mtime < 0)
        return;
    const timespec times[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

inline void BuildTree(const std::string& root, const std::vector<TreeEntry>& entries)
{
    ::mkdir(root.c_str(), 0755);
    for (const TreeEntry& entry : entries) {
        const std::string path = root + "/" + entry.path;
        MakeParents(root, entry.path);
        bool made = true;
        switch (entry.kind) {
        case TreeEntry::File: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            made = fd >= 0 && ::write(fd, entry.data.data(), entry.data.size()) ==
                                  static_cast<ssize_t>(entry.data.size());
            if (fd >= 0)
                ::close(fd);
            break;
        }
        case TreeEntry::Folder:
            made = ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
            break;
        case TreeEntry::Link:
            made = ::symlink(entry.data.c_str(), path.c_str()) == 0;
            break;
        case TreeEntry::Fifo:
            made = ::mkfifo(path.c_str(), 0644) == 0;
            break;
        case TreeEntry::Mode:
            break;
        }
        if (!made)
            throw std::runtime_error("cannot make " + path);
        SetTreeTime(path, entry.mtime);
    }
    for (const TreeEntry& entry : entries) {
        if (entry.kind == TreeEntry::Mode)
            ::chmod((root + "/" + entry.path).c_str(), entry.mode);
    }
}
