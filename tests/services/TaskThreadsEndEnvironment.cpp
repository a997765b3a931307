// Detached task threads (the compare workers) may still be leaving when the last test
// has seen their result; the process must not end and tear the toolkit down under
// them. After the last task thread is destroyed, the toolkit still runs its own exit
// code on that thread, so the wait goes on until the system thread is gone too.
#include "services/zdxThread.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <thread>

namespace {

int SystemThreadCount()
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return 1;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks))
        if (entry->d_name[0] != '.')
            ++count;
    ::closedir(tasks);
    return count;
}

class TaskThreadsEnd : public ::testing::Environment
{
public:
    void TearDown() override
    {
        EXPECT_TRUE(zdxThread::WaitUntilAllEnded(std::chrono::seconds(10)))
            << "a task thread did not end";
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (SystemThreadCount() > 1 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

const ::testing::Environment* const k_environment =
    ::testing::AddGlobalTestEnvironment(new TaskThreadsEnd);

} // namespace
