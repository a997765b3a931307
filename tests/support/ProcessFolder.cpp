/*
 * Gives the process a folder of its own under a base folder, and clears away folders that ended
 * processes left there. The process id in the folder's name links the two: the constructor writes
 * it, and a later process using the same prefix reads it back to decide whether the owner is gone.
 */
#include "support/ProcessFolder.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "<prefix>-<pid>-XXXXXX" whose process has ended.
bool LeftByEndedProcess(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size() + 1, prefix + "-") != 0)
        return false;
    const size_t start = prefix.size() + 1;
    // For prefix "zd" and the name "zd-41-abc", start is 3 and the next dash is at 5, which leaves
    // "41".
    const std::string pid = name.substr(start, name.find('-', start) - start);
    // At most nine digits keep std::stoi within int. Signal 0 delivers nothing and only asks
    // whether the process exists; EPERM means it does, under another user, so only ESRCH counts as
    // ended.
    return !pid.empty() && pid.size() < 10 &&
           pid.find_first_not_of("0123456789") == std::string::npos &&
           ::kill(std::stoi(pid), 0) != 0 && errno == ESRCH;
}

void RemoveLeftOver(const std::string& base, const std::string& prefix)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        struct stat info;
        // lstat does not follow links, so a symbolic link with a matching name is left alone.
        if (LeftByEndedProcess(entry.path().filename().string(), prefix) &&
            ::lstat(entry.path().c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
            info.st_uid == ::geteuid())
            std::filesystem::remove_all(entry.path(), ec);
    }
}

} // namespace

ProcessFolder::ProcessFolder(const std::string& base, const std::string& prefix, mode_t mode)
    : owner_(::getpid())
{
    RemoveLeftOver(base, prefix);
    std::string pattern = base + "/" + prefix + "-" + std::to_string(owner_) + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder below " + base);
    // mkdtemp makes the folder with mode 0700, and chmod, unlike mkdir, is not narrowed by the
    // umask.
    if (::chmod(pattern.c_str(), mode) != 0) {
        ::rmdir(pattern.c_str());
        throw std::runtime_error("cannot set the mode of " + pattern);
    }
    path_ = pattern;
}

ProcessFolder::~ProcessFolder()
{
    if (::getpid() != owner_)
        return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
