/*
 * Ties a temporary folder to its process through flock: the run holds its lock file, and a later
 * start deletes a folder that passes the name, ownership and lock tests. HoldRunLock must run
 * before the folder can be told from an abandoned one, and its descriptor must stay open, because
 * closing it lets the lock go.
 */
#include "mainframe/StaleTempFolders.h"

#include "platform/PlacedEntries.h"
#include "platform/TreeRemoval.h"

#include <cctype>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kLockName[] = ".zdx-run.lock";
const char kPlacedJournalName[] = "placed-entries";

// The run folders are named by an upper-case UUID.
bool IsRunFolderName(const std::string& name)
{
    if (name.size() != 36)
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (dash ? c != '-' : !(std::isdigit(c) || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

bool IsOwnFolder(const std::string& path)
{
    // lstat does not follow a symbolic link, so a link to a folder fails the S_ISDIR test.
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

// True when the folder's lock exists and nobody holds it.
bool RunHasEnded(const std::string& folder)
{
    // A folder without a lock file, or whose lock cannot be opened, counts as still in use and
    // stays.
    const int fd = ::open((folder + "/" + kLockName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace

int HoldRunLock(const std::string& folder)
{
    // The lock gets its name only once it is held, so no clean-up ever sees it free.
    const std::string path = folder + "/" + kLockName;
    // link fails when the final name already exists, so a second call for the same folder returns
    // -1 and leaves the first lock in place. The lock belongs to the open file, so dropping the
    // ".new" name does not release it.
    const std::string fresh = path + ".new";
    const int fd = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    const bool held =
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::link(fresh.c_str(), path.c_str()) == 0;
    ::unlink(fresh.c_str());
    if (!held) {
        ::close(fd);
        return -1;
    }
    zdPlatform::OpenPlacedJournal(folder + "/" + kPlacedJournalName);
    return fd;
}

void RemoveRunFolder(const std::string& folder)
{
    zdPlatform::ClosePlacedJournal();
    if (!folder.empty())
        zdPlatform::RemoveTree(folder);
}

int RemoveStaleTempFolders(const std::string& base, const std::string& own)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(base.c_str()), ::closedir);
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        const std::string path = base + "/" + name;
        if (!IsRunFolderName(name) || path == own || !IsOwnFolder(path) || !RunHasEnded(path))
            continue;
        // The journal lies inside the folder, so it has to be used before RemoveTree takes it
        // away.
        zdPlatform::RemoveLeftPlacedEntries(path + "/" + kPlacedJournalName);
        if (zdPlatform::RemoveTree(path))
            ++removed;
    }
    return removed;
}
