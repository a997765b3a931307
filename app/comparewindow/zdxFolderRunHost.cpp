/*
 * Runs a folder job on a worker thread and carries its results back to the window's thread. Start
 * copies the window's options into atomics, and the body then calls back through the host, whose
 * window work goes out as steps queued by Post. Requests for a refresh and the mark of an
 * incomplete run are only noted during the run; the lambda in Start acts on them after the body
 * returns. Close ends a waiting output write before it joins the worker.
 */
#include "comparewindow/zdxFolderRunHost.h"

#include "comparewindow/model/FolderArchiveSides.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "services/PromptService.h"

#include <wx/intl.h>

zdxFolderRunHost::zdxFolderRunHost(zdMDIChildFrame& frame, std::function<void(bool)> refresh,
                                   FolderArchiveSides* archives)
    : m_frame(frame), m_refresh(std::move(refresh)), m_archives(archives)
{
}

bool zdxFolderRunHost::AnyArchiveSide()
{
    return m_archives && (m_archives->IsArchiveSide(1) || m_archives->IsArchiveSide(2) ||
                          m_archives->IsArchiveSide(3));
}

void zdxFolderRunHost::SayNotEveryItemCopied(const wxString& text)
{
    Post([text]() {
        ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning,
                      _("Not Every Item Was Copied"));
    });
}

// A true answer from the archives leaves nothing to report. Otherwise the failures go to the
// output first, and this waits until they are written.
void zdxFolderRunHost::AddToArchive()
{
    wxString failures;
    if (!m_archives || m_archives->AddToArchive(failures))
        return;
    ReportFailures(failures);
    // A stopped repack dropped copies the rows show as made.
    if (m_archives->RepackStopped()) {
        SendRefresh(false);
        return;
    }
    // The comparison that follows replaces what the output window shows: an archive left
    // as it was is said in a box too.
    Post([failures]() { ::ErrorMsg(failures.Strip(wxString::trailing)); });
}

zdxFolderRunHost::~zdxFolderRunHost()
{
    Close();
}

void zdxFolderRunHost::Close()
{
    {
        // The flag changes under the lock that WriteOutput's wait uses; otherwise a worker that
        // had just tested it could go to sleep after the notification and the join would never
        // end.
        std::lock_guard<std::mutex> hold(m_lock);
        m_closing.store(true);
        m_alive->store(false);
    }
    m_answered.notify_all();
    m_worker.Join();
}

bool zdxFolderRunHost::Start(std::unique_ptr<FolderJob> job,
                             void (*body)(std::unique_ptr<FolderJob>, FolderRunHost&))
{
    // A refused job is freed here, since the parameter owns it.
    if (m_closing.load() || m_worker.IsRunning() || !job)
        return false;
    const zdxFolderCompareWindow* session = m_frame.FolderSession();
    m_syncShowLog.store(session && session->SyncOptions().showLog);
    m_remoteSide.store(session && session->HasRemoteSide());
    m_refreshAfterMerge.store(m_frame.Settings().refreshAfterMerge);
    // Boxed for the copyable body; a worker that does not start frees the job with it.
    auto box = std::make_shared<std::unique_ptr<FolderJob>>(std::move(job));
    // Counted before the worker starts, because the worker takes the count down itself and may end
    // at once; a failed start takes it back below.
    ++m_frame.m_nRunningFolderOps;
    const bool started = m_worker.Start([this, box, body]() {
        body(std::move(*box), *this);
        --m_frame.m_nRunningFolderOps;
        const bool incomplete = m_incomplete.exchange(false);
        if (m_refreshWanted.exchange(false)) {
            // Stored before the step is queued, so the mark is in place when the comparison that
            // follows asks TakeEndWord.
            m_incompleteRefresh.store(incomplete);
            const bool full = m_refreshFull.exchange(false);
            // The worker only ends after this: the join is short.
            Post([this, full]() {
                m_worker.Join();
                m_refresh(full);
            });
        } else if (incomplete) {
            // Nothing was changed, so no comparison follows to say it.
            Post([this]() { SayIncomplete(); });
        }
    });
    if (!started)
        --m_frame.m_nRunningFolderOps;
    return started;
}

void zdxFolderRunHost::SayIncomplete()
{
    if (zdxCompareWindowOwner* owner = m_frame.Owner())
        owner->SetStatusText(zdxCompareWindowOwner::kStatusProgress, _("Incomplete"));
}

// Reading clears the mark, so one incomplete run gives its word to one comparison.
wxString zdxFolderRunHost::TakeEndWord()
{
    return m_incompleteRefresh.exchange(false) ? _("Incomplete") : wxString();
}

void zdxFolderRunHost::Post(std::function<void()> step)
{
    // The step holds its own share of the flag and can test it even after the host is destroyed; a
    // step still queued at Close then does nothing.
    m_frame.CallAfter([alive = m_alive, step = std::move(step)]() {
        if (alive->load())
            step();
    });
}

// For the worker: the queued step runs on the window's thread, so a call from there would wait for
// itself.
void zdxFolderRunHost::WriteOutput(const wxString& text)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Cleared before the step is queued; clearing it later could wipe out an answer already
        // given.
        m_written = false;
    }
    Post([this, text]() {
        if (zdxCompareWindowOwner* owner = m_frame.Owner())
            owner->WriteToOutput(text);
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_written = true;
        }
        m_answered.notify_all();
    });
    std::unique_lock<std::mutex> hold(m_lock);
    m_answered.wait(hold, [this]() { return m_written || m_closing.load(); });
}

// A full request is kept until the run ends: SendRefresh(true) followed by SendRefresh(false)
// still makes one full refresh.
void zdxFolderRunHost::SendRefresh(bool full)
{
    // The session compares only once its run is over.
    if (full)
        m_refreshFull.store(true);
    m_refreshWanted.store(true);
}
