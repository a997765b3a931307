// Runs one duplicate search on a thread of its own: the walk counts the files, then
// the grouping finds the duplicates, reporting through the listener. Stop (also the
// destructor) asks the thread to end and waits for it; after Stop returns the thread
// calls the listener no more.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "duplicates/DuplicateGrouping.h"
#include "duplicates/DuplicateScanListener.h"
#include "duplicates/ScanControl.h"
#include "duplicates/zdxDuplicateCriteria.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

// What a search needs for remote search folders: the remote files (null when they
// could not be started) and the run's private folder for copies of remote files.
struct DuplicateRemoteSide
{
    std::shared_ptr<orv::RemoteFiles> files;
    std::string privateFolder;
};

// The gauge's range for a count of files, and the number of files per step.
int ProgressRange(unsigned total, unsigned& step);

class zdxFDScanThread
{
public:
    zdxFDScanThread(zdxDuplicateCriteria criteria, DuplicateScanListener& listener,
                    DuplicateGrouping::DateText dateText, DuplicateRemoteSide remote = {});
    ~zdxFDScanThread();
    zdxFDScanThread(const zdxFDScanThread&) = delete;
    zdxFDScanThread& operator=(const zdxFDScanThread&) = delete;

    void RunIt();
    void DoPause() { m_control.Pause(); }
    void DoResume() { m_control.Resume(); }
    void Stop();
    bool Finished() const { return m_finished.load(); }

    // The search on the calling thread, as the thread runs it.
    void ScanFolders();

private:
    zdxDuplicateCriteria m_criteria; // the search's own copy
    DuplicateScanListener& m_listener;
    DuplicateGrouping::DateText m_dateText;
    DuplicateRemoteSide m_remote;
    ScanControl m_control;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};
