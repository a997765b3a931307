// The search on its own thread: stopped at once, also while paused, and silent after.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "FolderBackedRemoteFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The callbacks run on the search's thread while the test waits on its own. The counters are
// therefore atomic, and finished is set under the mutex that the condition variable waits with.
class CountingListener : public DuplicateScanListener
{
public:
    void OnSetRange(int) override { ++events; }
    void OnIncreaseProgress() override { ++events; }
    void OnGroupsFound(std::vector<DuplicateGroup> found) override
    {
        groups += static_cast<int>(found.size());
        ++events;
    }
    void OnSearchFinished(DuplicateScanSummary) override
    {
        {
            // Setting the flag under the lock keeps the waiter from missing the notice between its
            // check and its sleep.
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        done.notify_all();
        ++events;
    }
    bool WaitFinished()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition also covers a search that finished before the wait began, as well as
        // wake-ups without cause. False means that the 60 seconds ran out.
        return done.wait_for(lock, std::chrono::seconds(60), [this] { return finished; });
    }
    std::atomic<int> events{0};
    std::atomic<int> groups{0};
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
};

// Stop returns with the thread ended: nothing arrives afterwards, no finish either.
void ExpectSilentAfterStop(zdxFDScanThread& scan, CountingListener& listener)
{
    // Callers must make sure that the search cannot have ended by itself before this, as a finish
    // that had already arrived would fail the last check.
    scan.Stop();
    EXPECT_TRUE(scan.Finished());
    const int seen = listener.events.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(listener.events.load(), seen);
    EXPECT_FALSE(listener.finished);
}

// 400 files of one size with 50 different contents make 50 groups of 8, and size alone cannot tell
// them apart.
class ManyFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 400; ++i)
            Write(m_dir.File("f" + std::to_string(i)),
                  std::string(70000, static_cast<char>(i % 50)));
    }
    TempDir m_dir;
};

TEST_F(ManyFiles, RunsToItsEndOnItsThread)
{
    // Declared before the scan, so it is destroyed after it and outlives the thread that calls it.
    CountingListener listener;
    zdxFDScanThread scan(ContentCriteria({m_dir.Path()}), listener, nullptr);
    scan.RunIt();
    ASSERT_TRUE(listener.WaitFinished());
    EXPECT_EQ(listener.groups.load(), 50);
    EXPECT_TRUE(scan.Finished());
}

TEST_F(ManyFiles, StopWhilePausedEndsAndNothingIsSentAfter)
{
    CountingListener listener;
    zdxFDScanThread scan(ContentCriteria({m_dir.Path()}), listener, nullptr);
    // Paused before it starts, so the search cannot run to its end before Stop is called.
    scan.DoPause();
    scan.RunIt();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ExpectSilentAfterStop(scan, listener);
}

// Paused once the files are counted, while the readers work, then stopped.
class PausingListener : public CountingListener
{
public:
    // Runs on the search's own thread, so DoPause must return without waiting for that thread. The
    // pause is set before counted, so it already holds when the test wakes up.
    void OnSetRange(int range) override
    {
        scan->DoPause();
        CountingListener::OnSetRange(range);
        std::lock_guard<std::mutex> lock(mutex);
        counted = true;
        done.notify_all();
    }
    bool WaitCounted()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return done.wait_for(lock, std::chrono::seconds(60), [this] { return counted; });
    }
    zdxFDScanThread* scan = nullptr;
    bool counted = false;
};

TEST_F(ManyFiles, StopWhileGroupingEndsTheReadersAndSendsNothingMore)
{
    PausingListener listener;
    zdxFDScanThread scan(ContentCriteria({m_dir.Path()}), listener, nullptr);
    // Listener and scan need each other, so the pointer is filled in afterwards, but before RunIt,
    // since OnSetRange uses it unchecked.
    listener.scan = &scan;
    scan.RunIt();
    ASSERT_TRUE(listener.WaitCounted());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ExpectSilentAfterStop(scan, listener);
}

TEST_F(ManyFiles, PausedSearchGoesOnWhenResumed)
{
    CountingListener listener;
    zdxFDScanThread scan(ContentCriteria({m_dir.Path()}), listener, nullptr);
    scan.DoPause();
    scan.RunIt();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(listener.finished);
    scan.DoResume();
    ASSERT_TRUE(listener.WaitFinished());
    // All 50 groups, so the pause lost none.
    EXPECT_EQ(listener.groups.load(), 50);
}

TEST(RemoteContents, StopWhileTheyDownloadEndsTheDownloadsAndLeavesNoCopy)
{
    TempDir dir;
    mkdir(dir.File("served").c_str(), 0755);
    mkdir(dir.File("private").c_str(), 0700);
    // Equal sizes force the search to fetch the contents, which is what starts the downloads.
    for (int i = 0; i < 8; ++i)
        Write(dir.File("served/f" + std::to_string(i)), std::string(5000, 'x'));
    auto remote = std::make_shared<FolderBackedRemoteFiles>(dir.Path());
    remote->holdDownloads = true;
    CountingListener listener;
    zdxDuplicateCriteria criteria = ContentCriteria({});
    criteria.m_searchFolders = {"sftp://fake:22/served"};
    zdxFDScanThread scan(criteria, listener, nullptr, {remote, dir.File("private")});
    scan.RunIt();
    // Waits up to about five seconds for the first download to begin; stopping earlier would test
    // nothing.
    for (int wait = 0; wait < 5000 && remote->DownloadedTo().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(remote->DownloadedTo().empty());
    ExpectSilentAfterStop(scan, listener);
    // Stop has to clear away the partly downloaded copies as well as end the thread.
    EXPECT_TRUE(TempDir::Names(dir.File("private")).empty());
}

} // namespace
