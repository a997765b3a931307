/*
 * Runs one job record on a worker thread, from Run through Entry to one of the owner's bodies; the
 * atomics m_running and m_stop are shared between the threads.
 */
#include "FolderSynchronization/zdxSyncFoldersThread.h"

zdxSyncFoldersThread::~zdxSyncFoldersThread()
{
    RequestStop();
    Join();
}

bool zdxSyncFoldersThread::Run(std::unique_ptr<stDirMergeParams>& params)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!params || m_running.load())
        return false;
    // A finished thread is still joinable, and assigning over it would terminate the program.
    if (m_thread.joinable())
        m_thread.join();
    m_stop.store(false);
    m_running.store(true);
    m_thread = std::thread(&zdxSyncFoldersThread::Entry, this, std::move(params));
    return true;
}

void zdxSyncFoldersThread::Join()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_thread.joinable())
        m_thread.join();
}

void zdxSyncFoldersThread::Entry(std::unique_ptr<stDirMergeParams> params)
{
    switch (params->operation) {
    case 2:
        m_bodies.DeleteFolders(*params);
        break;
    case 1:
        m_bodies.SyncFolders(*params);
        break;
    case 0:
        m_bodies.DirMerge(*params);
        break;
    default:
        break;
    }
    // The job is destroyed before the run counts as ended.
    params.reset();
    m_running.store(false);
}
