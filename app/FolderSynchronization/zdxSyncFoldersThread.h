// The worker of one folder job at a time. Its owner (the compare window) keeps it
// alive, asks it to stop and waits for it before closing: the destructor does both.
// The three run bodies (merge, synchronise, delete) are the owner's; the thread only
// chooses one by the record's operation.
#pragma once

#include "FolderSynchronization/CDirMergeD3M.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

struct stDirMergeParams
{
    SyncRunHost* host = nullptr;       // the session the job belongs to; not owned
    std::unique_ptr<CDirMergeD3M> job; // owned by the run
    int operation = 0;                 // 0 merge, 1 synchronise, 2 delete
};

class SyncThreadBodies
{
public:
    virtual ~SyncThreadBodies() = default;
    virtual void DirMerge(stDirMergeParams& params) = 0;
    virtual void SyncFolders(stDirMergeParams& params) = 0;
    virtual void DeleteFolders(stDirMergeParams& params) = 0;
};

class zdxSyncFoldersThread
{
public:
    explicit zdxSyncFoldersThread(SyncThreadBodies& bodies) : m_bodies(bodies) {}
    ~zdxSyncFoldersThread();
    zdxSyncFoldersThread(const zdxSyncFoldersThread&) = delete;
    zdxSyncFoldersThread& operator=(const zdxSyncFoldersThread&) = delete;

    // Starts the run; false (params left with the caller) while a run is going on.
    bool Run(std::unique_ptr<stDirMergeParams>& params);
    bool IsRunning() const { return m_running.load(); }
    // The job's host asks this before each entry.
    bool StopRequested() const { return m_stop.load(); }
    void RequestStop() { m_stop.store(true); }
    // Waits for the run to end (any thread but the worker).
    void Join();

private:
    void Entry(std::unique_ptr<stDirMergeParams> params);

    SyncThreadBodies& m_bodies;
    std::mutex m_lock; // guards m_thread
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
};
