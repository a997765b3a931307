// The compare window's side of a folder run (copy, synchronisation, delete): the run's
// body runs on the session's job worker and reaches the window only through queued
// calls; the output write waits for its answer and stops waiting when the window goes.
// The window's folder session owns it and joins the worker before it goes.
#pragma once

#include "comparewindow/model/FolderRunBodies.h"
#include "folders/FolderWorker.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class FolderArchiveSides;
class zdMDIChildFrame;

class zdxFolderRunHost : public FolderRunHost
{
public:
    // refresh: the window's refresh (full) or the controller's new comparison.
    // archives: the session's archive sides (may be null), repacked after a run.
    zdxFolderRunHost(zdMDIChildFrame& frame, std::function<void(bool full)> refresh,
                     FolderArchiveSides* archives = nullptr);
    ~zdxFolderRunHost() override;

    // Starts body(job, host) on the worker: false while a run goes on.
    bool Start(std::unique_ptr<FolderJob> job,
               void (*body)(std::unique_ptr<FolderJob>, FolderRunHost&));
    bool IsRunning() const { return m_worker.IsRunning(); }
    // The window goes: waits end, queued calls do nothing; joins the worker.
    void Close();

    bool IsClosing() override { return m_closing.load(); }
    bool HasFolderSession() override { return true; }
    bool SyncShowLog() override { return m_syncShowLog.load(); }
    bool RefreshAfterMerge() override { return m_refreshAfterMerge.load(); }
    bool AnyArchiveSide() override;
    void SetCompareRunning(bool) override {}
    void WriteOutput(const wxString& text) override;
    void SendTreeUpdate() override { SendRefresh(false); }
    void SendRefresh(bool full) override;
    void RememberFocus() override {}
    void ResetActiveLine() override {}
    void AddToArchive() override;
    void ReportFailures(const wxString& text) override { WriteOutput(text); }
    void EndedIncomplete() override { m_incomplete.store(true); }
    bool AnyRemoteSide() override { return m_remoteSide.load(); }
    void SayNotEveryItemCopied(const wxString& text) override;
    // User-interface thread, once the comparison after a run has ended: the word that
    // replaces the comparison's own, empty when none does.
    wxString TakeEndWord();

private:
    void Post(std::function<void()> step);
    // User-interface thread: the status bar says the run did not do every item.
    void SayIncomplete();

    zdMDIChildFrame& m_frame;
    std::function<void(bool)> m_refresh;
    FolderArchiveSides* m_archives;
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_syncShowLog{false};       // the session's "SyncShowLogInOutWnd" at start
    std::atomic<bool> m_remoteSide{false};        // a side was a server's folder at start
    std::atomic<bool> m_refreshAfterMerge{false}; // the session's option when the run started
    // A refresh the run asked for, made once its worker is done.
    std::atomic<bool> m_refreshWanted{false};
    std::atomic<bool> m_refreshFull{false};
    // The run's refresh comes after a run that did not do every item.
    std::atomic<bool> m_incomplete{false};
    std::atomic<bool> m_incompleteRefresh{false};
    // m_lock guards m_written (the output write's answer).
    std::mutex m_lock;
    std::condition_variable m_answered;
    bool m_written = false;
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
    FolderWorker m_worker; // last: its body uses the members above
};
