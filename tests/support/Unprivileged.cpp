#include "Unprivileged.h"

#include <filesystem>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const uid_t kNobody = 65534;

} // namespace

void HandOverToUnprivileged(const std::string& root)
{
    if (root.empty() || ::geteuid() != 0)
        return;
    ::chown(root.c_str(), kNobody, kNobody);
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
        ::lchown(entry.path().c_str(), kNobody, kNobody);
}

bool DropToUnprivileged()
{
    // Root's own groups go too: a file of group root must not stay readable.
    return ::geteuid() != 0 ||
           (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

bool RunUnprivileged(const std::function<bool()>& body, const std::string& owned)
{
    if (::geteuid() != 0)
        return body();
    HandOverToUnprivileged(owned);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(DropToUnprivileged() && body() ? 0 : 1);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
