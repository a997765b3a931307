#include "platform/TreeRemoval.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zdPlatform {
namespace {

bool IsDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

void RemoveEntry(int parent, const char* name);

// Empties the folder open on fd; takes ownership of fd.
void RemoveContents(int fd)
{
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return;
    }
    // Removing while reading can make readdir skip entries, so read again until
    // a pass removes nothing more.
    bool removedAny = true;
    while (removedAny) {
        removedAny = false;
        ::rewinddir(folder);
        while (const dirent* entry = ::readdir(folder)) {
            if (IsDotOrDotDot(entry->d_name))
                continue;
            const std::string name = entry->d_name;
            RemoveEntry(::dirfd(folder), name.c_str());
            struct stat info;
            if (::fstatat(::dirfd(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                removedAny = true;
        }
    }
    ::closedir(folder);
}

void RemoveEntry(int parent, const char* name)
{
    struct stat info;
    if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlinkat(parent, name, 0);
        return;
    }
    // O_NOFOLLOW: a folder replaced by a link since the check is not entered.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            ::unlinkat(parent, name, 0);
        return;
    }
    RemoveContents(fd);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

bool Missing(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

} // namespace

bool RemoveTree(const std::string& path)
{
    if (path.empty())
        return true;
    const size_t last = path.find_last_not_of('/');
    if (last == std::string::npos)
        return false;
    // A trailing "/" would make the system follow a link named by the path.
    const std::string target = path.substr(0, last + 1);
    RemoveEntry(AT_FDCWD, target.c_str());
    return Missing(target);
}

} // namespace zdPlatform
