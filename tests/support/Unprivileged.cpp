#include "Unprivileged.h"

#include <filesystem>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const uid_t kNobody = 65534;

void HandOver(const std::string& root)
{
    if (root.empty())
        return;
    ::chown(root.c_str(), kNobody, kNobody);
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
        ::lchown(entry.path().c_str(), kNobody, kNobody);
}

} // namespace

bool RunUnprivileged(const std::function<bool()>& body, const std::string& owned)
{
    if (::geteuid() != 0)
        return body();
    HandOver(owned);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(dropped && body() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
