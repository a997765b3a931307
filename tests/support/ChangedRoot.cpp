#include "ChangedRoot.h"

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int kUnavailable = 77;

bool WriteFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// Without root, a user namespace in which this user is root may change the root.
bool MayChangeRoot()
{
    if (::geteuid() == 0)
        return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    return ::unshare(CLONE_NEWUSER) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

} // namespace

ChangedRootRun RunWithRootAt(const std::string& folder, const std::string& cwd,
                             const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The current folder must be inside the new root before the body runs:
        // a relative path would otherwise still reach the old tree.
        if (!MayChangeRoot() || ::chdir(folder.c_str()) != 0 || ::chroot(".") != 0)
            ::_exit(kUnavailable);
        if (::chdir("/") != 0 || ::chdir(cwd.c_str()) != 0)
            ::_exit(kUnavailable);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ChangedRootRun::Failed;
    if (WEXITSTATUS(status) == kUnavailable)
        return ChangedRootRun::Unavailable;
    return WEXITSTATUS(status) == 0 ? ChangedRootRun::Passed : ChangedRootRun::Failed;
}
