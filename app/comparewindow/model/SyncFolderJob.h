// A folder synchronisation job (CDirMergeD3M) run as the compare window's FolderJob:
// it answers the job's questions of its session itself. Rows are not updated in
// place (the session compares again after the run), but a copied row loses its
// verdict, so that comparison judges it again; the stop is the session's stop or
// close, or the run body's flag.
#pragma once

#include "FolderSynchronization/CDirMergeD3M.h"
#include "comparewindow/model/FolderJob.h"
#include "folders/FolderRowUpdates.h"
#include "services/zdxProgressReporter.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class SyncFolderJob : public FolderJob, private SyncRunHost, private FolderRowUpdates
{
public:
    SyncFolderJob(std::unique_ptr<CDirMergeD3M> job, std::function<bool()> stop);

    const CDirMergeD3M& Job() const { return *m_job; }
    // The result tree's lock, held while a copied row's verdict is dropped; without one
    // the rows are left alone. Set before the run starts.
    void SetTreeLock(std::function<std::recursive_mutex&()> lock) { m_treeLock = std::move(lock); }
    // Worker thread: bytes done of the run's total, and the run's end (its counts, and
    // whether it was stopped). Set before the run starts.
    void SetProgress(std::function<void(uint64_t done, uint64_t total)> progress)
    {
        m_progress = std::move(progress);
    }
    // The session's progress of a copy job in bytes, shown from the job's start to its
    // end (an unpack before the copies shows its own in between); its Stop ends the
    // run. Set before the run starts.
    using ProgressMaker = std::function<std::unique_ptr<zdxProgressReporter>()>;
    void SetReporter(ProgressMaker make) { m_makeReporter = std::move(make); }
    void SetOnFinished(std::function<void(const FolderJobCounts&, bool stopped)> finished)
    {
        m_finished = std::move(finished);
    }
    // Worker thread, before the copy list runs: false copies nothing; why (also with
    // true) joins the run's errors. Set before the run starts.
    void SetBeforeCopies(std::function<bool(const CDirMergeD3M&, wxString& why)> before)
    {
        m_beforeCopies = std::move(before);
    }
    // The delete question of a delete job, answered as SyncRunHost::AskToDelete says;
    // without one every item stays. present[side]: 1 when the item is on that side.
    using DeletePrompt = std::function<int(const wxString paths[3], const int present[3],
                                           int& choice, bool allowSideChoice)>;
    void SetDeletePrompt(DeletePrompt prompt) { m_deletePrompt = std::move(prompt); }

    // FolderJob.
    int GetSyncMode() const override { return m_job->GetSyncMode(); }
    bool HasArchive() const override { return m_job->m_bHasArchive != 0; }
    uint64_t TotalBytes() const override { return m_job->m_nTotalBytes; }
    uint64_t SyncBytes() const override;
    void ResetStatInfo() override
    {
        m_job->ResetStatInfo();
        m_beforeError.clear();
    }
    int merge(uint64_t totalBytes, int& rowsUpdated, std::atomic<int>* stopped) override;
    int delete_files_or_folders(int& rowsUpdated, bool handOver, int& nestedRequested,
                                std::atomic<int>* stopped) override;
    FolderJobCounts Counts() const override;

private:
    // SyncRunHost.
    bool StopRequested() override;
    bool StopDuringCopy() override { return StopRequested(); }
    void ReportProgress(uint64_t done, uint64_t total) override;
    void Finished(bool stopped);
    // merge's run, its progress shown.
    int CopyAll(uint64_t totalBytes, int& rowsUpdated, std::atomic<int>* stopped);
    // Ends the session's progress with the word of code (2 Complete, 3 Failure, 5 Aborted).
    void End(unsigned code);
    // Shows done bytes in the session's progress; a stop there stops the run.
    void Tell(uint64_t done);
    FolderRowUpdates* Rows() override { return m_treeLock ? this : nullptr; }
    int AskToDelete(const wxString paths[3], const int present[3], int& choice,
                    bool allowSideChoice) override;
    // FolderRowUpdates: a replaced file of one size and time would otherwise keep the
    // verdict of the bytes it replaced.
    int UpdateResult(int afterDelete, directory_result_file_data* row, unsigned char pair,
                     unsigned char sourceSide, wxString& path1, wxString& path2, wxString& path3,
                     directory_result_file_data*& commonRow, int requiredSide, int option,
                     wxString* selection) override;
    void UpdateFailedCopy(directory_result_file_data*, int, int) override {}
    int UpdateParentalResult(directory_result_file_data*) override { return 1; }

    std::unique_ptr<CDirMergeD3M> m_job;
    std::function<std::recursive_mutex&()> m_treeLock;
    std::function<bool()> m_stop;
    std::function<void(uint64_t, uint64_t)> m_progress;
    ProgressMaker m_makeReporter;
    zdxProgressReporter* m_reporter = nullptr; // while a copy or a synchronisation's deletions run
    std::atomic<bool> m_reporterStopped{false};
    std::function<void(const FolderJobCounts&, bool)> m_finished;
    std::function<bool(const CDirMergeD3M&, wxString&)> m_beforeCopies;
    DeletePrompt m_deletePrompt;
    wxString m_beforeError;
    std::atomic<int>* m_stopped = nullptr; // the running body's flag, while it runs
};
