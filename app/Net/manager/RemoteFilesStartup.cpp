#include "Net/manager/RemoteFilesStartup.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace orv {

namespace {

constexpr std::chrono::milliseconds kStartupPoll(20);

std::atomic<bool> g_starting{false};

} // namespace

void SetRemoteFilesStarting(bool starting)
{
    g_starting = starting;
}

std::shared_ptr<RemoteFiles> AwaitProgramRemoteFiles(const RemoteStop& stop)
{
    std::shared_ptr<RemoteFiles> files = ProgramRemoteFiles();
    while (!files && g_starting && !(stop && stop())) {
        std::this_thread::sleep_for(kStartupPoll);
        files = ProgramRemoteFiles();
    }
    return files;
}

} // namespace orv
