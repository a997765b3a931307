/*
 * Deletes trees by descending through open folder descriptors, so each name is looked up in a
 * folder already held open and not by a full path again. RemoveEntry unlinks one entry and hands a
 * folder to RemoveContents, which calls RemoveEntry for what it finds. RemoveTree first normalises
 * the path by text, refuses the root and folders holding a home, then resolves the parent and
 * checks again. The removal steps report nothing: the answer comes from looking at the name once
 * more at the end.
 */
#include "platform/TreeRemoval.h"

#include "platform/UserFolders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zdPlatform {
namespace {

bool IsDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Declared early because it and RemoveContents call each other.
void RemoveEntry(int parent, const char* name);

// Empties the folder open on fd; takes ownership of fd.
void RemoveContents(int fd)
{
    // On success the stream owns fd and closedir closes it; on failure fd is still open here.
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
            // An entry that resists is still found here and does not count, so the loop ends: with
            // three entries, one of them undeletable, the first pass removes two and the second
            // none.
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
        // A link or file swapped in is removed itself; a folder that may not be opened stays.
        if (errno == ELOOP || errno == ENOTDIR)
            ::unlinkat(parent, name, 0);
        return;
    }
    RemoveContents(fd);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// The path /a/./b//../c/ gives a and c: the dot and the empty parts are dropped and .. takes b off
// again.
std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

std::string Joined(const std::vector<std::string>& parts, size_t count)
{
    std::string path;
    for (size_t i = 0; i < count; ++i)
        path += "/" + parts[i];
    return path.empty() ? std::string("/") : path;
}

// The folder with its links resolved; empty, with the reason in *error, when it
// cannot be resolved.
std::string RealFolder(const std::string& folder, int* error = nullptr)
{
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved))
        return resolved;
    if (error)
        *error = errno;
    return std::string();
}

std::string PasswordHome()
{
    passwd entry;
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return std::string();
    return found->pw_dir;
}

// Whether removing target would take a home folder with it.
bool HoldsAHome(const std::string& target)
{
    // $HOME can differ from the password entry, and either can pass through links, so both are
    // compared as written and resolved.
    for (const std::string& home : {HomeFolder(), PasswordHome()}) {
        const std::string normal = LexicallyNormalPath(home);
        if (normal.empty())
            continue;
        const std::string real = RealFolder(normal);
        // The added slash keeps the match to whole names: /home holds /home/u, but /home/u does
        // not hold /home/u2. The root would be compared as //, so RemoveTree must refuse it
        // beforehand.
        for (const std::string& form : {normal, real}) {
            if (!form.empty() &&
                (form == target || form.compare(0, target.size() + 1, target + "/") == 0))
                return true;
        }
    }
    return false;
}

} // namespace

std::string LexicallyNormalPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return std::string();
    const std::vector<std::string> parts = Components(path);
    return Joined(parts, parts.size());
}

bool RemoveTreeAt(int parentFd, const std::string& name)
{
    RemoveEntry(parentFd, name.c_str());
    struct stat info;
    return ::fstatat(parentFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

bool RemoveTree(const std::string& path)
{
    if (path.empty())
        return true;
    if (path[0] != '/')
        return false;
    const std::vector<std::string> parts = Components(path);
    if (parts.empty())
        return false;
    // The last component is the entry itself: a link there goes as a link.
    const std::string& name = parts.back();
    if (HoldsAHome(Joined(parts, parts.size())))
        return false;
    int error = 0;
    const std::string parent = RealFolder(Joined(parts, parts.size() - 1), &error);
    if (parent.empty())
        return error == ENOENT || error == ENOTDIR; // nothing can be at path
    // The first check saw the path as written. With /data/link pointing to /home, /data/link/u is
    // recognised as /home/u only here.
    if (HoldsAHome(parent == "/" ? "/" + name : parent + "/" + name))
        return false;
    const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    RemoveEntry(folder, name.c_str());
    struct stat info;
    const bool missing =
        ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    ::close(folder);
    return missing;
}

} // namespace zdPlatform
