#include "platform/DetachedProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace zdPlatform {
namespace {

// The child ends by itself (the opener hands the document on and exits), so the
// reaper needs no stop request; it never holds up the program's exit.
void ReapLater(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

bool StartDetached(const std::vector<std::string>& argv)
{
    return StartDetachedIn(argv, std::string());
}

bool StartDetachedIn(const std::vector<std::string>& argv, const std::string& workingFolder)
{
    if (argv.empty() || argv[0].empty())
        return false;
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    pid_t pid = 0;
    const bool started =
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
        (workingFolder.empty() ||
         posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str()) == 0) &&
        ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started)
        ReapLater(pid);
    return started;
}

} // namespace zdPlatform
