// A compare window as the change list, the mapped files and the large-mode
// check see it, with a progress reporter that records what it was told; and a
// scoped replacement of the machine's memory figures.
#pragma once

#include "platform/MemoryInfo.h"
#include "services/zdxCompareOwner.h"

#include <mutex>
#include <vector>

// Reporters made on several threads (files decode side by side) share one log; a log
// reset by assignment keeps its own lock.
struct ProgressLock
{
    ProgressLock() = default;
    ProgressLock(const ProgressLock&) {}
    ProgressLock& operator=(const ProgressLock&) { return *this; }
    std::mutex mutex;
};

struct ProgressLog
{
    ProgressLock lock;
    int created = 0;
    std::uint64_t total = 0;
    wxString message;
    int show = -1;
    bool silent = false;
    int mode = -1;
    int stopToggle = -1;
    std::vector<std::uint64_t> increments;
    std::vector<unsigned> completions; // SetComplete codes
    std::vector<unsigned> abortions;   // SetAborted codes
};

class RecordingProgress : public zdxProgressReporter
{
public:
    explicit RecordingProgress(ProgressLog& log) : m_log(log)
    {
        std::lock_guard<std::mutex> lock(m_log.lock.mutex);
        ++m_log.created;
    }
    void SetInitData(std::uint64_t total, const wxString& message, int show, bool silent) override
    {
        std::lock_guard<std::mutex> lock(m_log.lock.mutex);
        m_log.total = total;
        m_log.message = message;
        m_log.show = show;
        m_log.silent = silent;
    }
    void SetInitDataReqursive(const wxString& message, int show, int mode, int stopToggle,
                              bool silent) override
    {
        std::lock_guard<std::mutex> lock(m_log.lock.mutex);
        m_log.message = message;
        m_log.show = show;
        m_log.mode = mode;
        m_log.stopToggle = stopToggle;
        m_log.silent = silent;
    }
    bool setIncrement(std::uint64_t current) override
    {
        std::lock_guard<std::mutex> lock(m_log.lock.mutex);
        m_log.increments.push_back(current);
        return true;
    }
    void SetComplete(unsigned code) override
    {
        std::lock_guard<std::mutex> lock(m_log.lock.mutex);
        m_log.completions.push_back(code);
    }
    void SetAborted(unsigned code) override
    {
        std::lock_guard<std::mutex> lock(m_log.lock.mutex);
        m_log.abortions.push_back(code);
    }

private:
    ProgressLog& m_log;
};

class FakeCompareOwner : public zdxCompareOwner
{
public:
    explicit FakeCompareOwner(int mode = 1) : mode(mode) {}
    int GetCompareMode() const override { return mode; }
    bool IsFolderPairTextCompare() const override { return folderPairText; }
    bool IsFolderMatching() const override { return folderMatching; }
    int RunningFolderThreads() const override { return folderThreads; }
    int ProgressStopToggle() const override { return stopToggle; }
    bool ProgressSilent() const override { return silent; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        return std::make_unique<RecordingProgress>(progress);
    }

    int mode;
    bool folderPairText = false;
    bool folderMatching = false;
    int folderThreads = 0;
    int stopToggle = 0;
    bool silent = false;
    ProgressLog progress;
};

class ScopedMemoryInfo
{
public:
    ScopedMemoryInfo(std::uint64_t available, std::uint64_t physical)
    {
        zdPlatform::SetMemoryInfoProvider([available, physical] {
            zdPlatform::MemoryInfo info;
            info.available = available;
            info.physical = physical;
            return info;
        });
    }
    ~ScopedMemoryInfo() { zdPlatform::SetMemoryInfoProvider(nullptr); }
    ScopedMemoryInfo(const ScopedMemoryInfo&) = delete;
    ScopedMemoryInfo& operator=(const ScopedMemoryInfo&) = delete;
};
