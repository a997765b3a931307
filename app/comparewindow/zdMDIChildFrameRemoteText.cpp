// Remote files in the text panes. Before a comparison every pane naming a remote
// address is fetched on a worker into a private copy in the session's own folder; the
// pane reads the copy while its box keeps the address, and a save sends the copy back
// (TextSessionHost) or, with the remote save-as dialog, to a place the user picks. A
// fetch that fails or is stopped says why and compares nothing.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/model/OffInterfaceThread.h"
#include "comparewindow/model/RemotePaneFiles.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "files/RemotePathForms.h"
#include "files/TypedPath.h"
#include "files/UrlUserInfo.h"
#include "services/PromptService.h"
#include "services/stFTPResponse.h"
#include "textcompare/CTextModes.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include <cwchar>
#include <utility>

// The program's remote files come after a command line's sessions: the fetch starts
// once the window's own start-up has ended.
bool zdMDIChildFrame::StartRemoteFetches(bool compareAfter)
{
    // A call during a running fetch starts no second one but can add the wish to compare: false
    // and then true compares at the end, while a later false does not withdraw an earlier true.
    if (m_fetching) {
        m_compareAfterFetch = m_compareAfterFetch || compareAfter;
        return true;
    }
    bool remotePane = false;
    const int panes = GetCompareMode() == 4 ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const stTextPaneSession& ps = PaneSession(pane);
        remotePane =
            remotePane || (ps.hasFile && IsRemoteAddress(ps.path) && !wxFileExists(ps.path));
    }
    if (!remotePane)
        return false;
    // Cleared before the deferred start, so a stop that BeginRemoteFetches finds was requested
    // after this point.
    ClearStop();
    // Set before the deferred call runs, so that in between a repeated start joins this fetch and
    // RefuseStart keeps its reason for it.
    m_fetching = true;
    m_compareAfterFetch = compareAfter;
    SetRemoteTransfer(true);
    EnableGoButton(false);
    CallAfter([this] { BeginRemoteFetches(); });
    return true;
}

void zdMDIChildFrame::BeginRemoteFetches()
{
    // Between the request and this call the fetch may have been ended, a worker started or the
    // window begun to close. Assigning to a std::thread that is still joinable would terminate the
    // program.
    if (!m_fetching || m_fetchThread.joinable() || IsClosing())
        return;
    if (StopRequested()) { // stopped before it began
        StopRemoteFetches();
        EnableGoButton(EnableGoState());
        return;
    }
    std::vector<stRemoteFetch> jobs;
    const int panes = GetCompareMode() == 4 ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const stTextPaneSession& ps = PaneSession(pane);
        // The panes are tested again because their paths may have changed since StartRemoteFetches
        // looked.
        if (!ps.hasFile || !IsRemoteAddress(ps.path) || wxFileExists(ps.path))
            continue;
        stRemoteFetch job;
        job.pane = pane;
        job.address = ps.path;
        jobs.push_back(job);
    }
    const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles();
    // The exchange takes the reason left by RefuseStart and empties the member. The local copy
    // also outlives EndRemoteFetches, which clears that member before the message is shown.
    wxString refusal = files ? std::exchange(m_startRefusal, wxString()) : RemoteFilesUnreachable();
    // Addresses and copy paths are settled before the worker starts, so it need not read the pane
    // sessions. One refusal cancels all the jobs, and one already set ends the loop before *files
    // is used.
    for (stRemoteFetch& job : jobs) {
        if (!refusal.empty())
            break;
        if (!RemotePaneFiles(*files).Resolve(job.address, PaneSession(job.pane).remoteAccount,
                                             job.where, refusal))
            break;
        job.local = RemoteCopyPath(job.pane, job.where.path);
        if (job.local.empty())
            refusal = _("No private folder could be made for the remote file's copy.");
    }
    if (jobs.empty() || !refusal.empty()) {
        EndRemoteFetches();
        if (!refusal.empty())
            ::ErrorMsg(refusal);
        EnableGoButton(EnableGoState());
        return;
    }
    if (m_owner)
        m_owner->OnWorkStarted(this);
    // The worker has its own copy of the jobs, and its shared pointer keeps the remote files alive
    // while it runs. Results go back through CallAfter, so the panes are changed on the interface
    // thread.
    m_fetchThread = std::thread([this, files, jobs]() mutable {
        RemotePaneFiles fetcher(*files);
        for (stRemoteFetch& job : jobs) {
            job.ok = fetcher.Fetch(job.where, job.local, job.stamp, job.error,
                                   [this] { return StopRequested(); });
            // The first failure ends the series: with panes 1 and 3 to fetch, a failure on 1
            // leaves 3 untried.
            if (!job.ok)
                break;
        }
        // Posted after a failure too, since OnRemoteFetched joins the thread and resets the fetch
        // state.
        CallAfter([this, jobs] { OnRemoteFetched(jobs); });
    });
}

// With no fetch pending the reason is shown at once. Otherwise it waits for BeginRemoteFetches,
// which shows it instead of fetching, and the comparison wished for afterwards is dropped.
void zdMDIChildFrame::RefuseStart(const wxString& reason)
{
    if (!m_fetching) {
        ::ErrorMsg(reason);
        return;
    }
    m_startRefusal = reason;
    m_compareAfterFetch = false;
}

// The stop is requested before the join, so the worker can break off its transfer instead of
// holding the caller until the end.
void zdMDIChildFrame::StopRemoteFetches()
{
    if (m_fetching)
        RequestStop();
    EndRemoteFetches();
}

// A fetch that ended by itself asks no stop: the session's next comparison would take
// it as its own and end at once.
void zdMDIChildFrame::EndRemoteFetches()
{
    // The join blocks until the worker returns, so this must never run on the worker itself.
    // Without a started worker there is nothing to join and only the state is reset.
    if (m_fetchThread.joinable())
        m_fetchThread.join();
    m_fetching = false;
    m_startRefusal.clear();
    SetRemoteTransfer(false);
}

// The counter rises with each call, so a new copy does not reuse an earlier name: with the counter
// at 4, pane 2 gets "remote-2-5".
wxString zdMDIChildFrame::RemoteCopyPath(int pane, const wxString& remotePath)
{
    return NewRemoteCopyPath(m_scratch.Folder(),
                             wxString::Format("remote-%d-%d", pane, ++m_remoteCopies), remotePath);
}

bool zdMDIChildFrame::LoadRemoteCopy(int pane, const wxString& local)
{
    wchar_t buffer[kTypedPathCapacity] = {};
    std::wcsncpy(buffer, local.Left(kTypedPathCapacity - 1).wc_str(), kTypedPathCapacity - 1);
    if (!m_modes || m_modes->LoadFileText(static_cast<unsigned char>(pane), nullptr, buffer, 1, 0,
                                          0, 0, 0, 1, 1) != 1)
        return false;
    SetCodeBtnIcon(pane, PaneSession(pane).encoding);
    return true;
}

void zdMDIChildFrame::OnRemoteFetched(const std::vector<stRemoteFetch>& jobs)
{
    // This comes before the closing check because the thread has to be joined even when the result
    // is no longer wanted.
    EndRemoteFetches();
    if (IsClosing() || !m_modes)
        return;
    // All jobs are checked before any pane is touched, so a failed fetch leaves every pane as it
    // was.
    for (const stRemoteFetch& job : jobs) {
        if (!job.ok) {
            ::ErrorMsg(wxString::Format(_("The remote file %s could not be fetched: %s"),
                                        StripUrlUserInfo(job.address, true), job.error));
            EnableGoButton(EnableGoState());
            return;
        }
    }
    for (const stRemoteFetch& job : jobs) {
        stTextPaneSession& ps = PaneSession(job.pane);
        ps.remote = true;
        // The session keeps the address, while the text is read from job.local.
        ps.remotePath = job.address;
        ps.remoteAccount = job.where.accountId;
        ps.remoteStamp = job.stamp;
        ps.unsent = false;
        if (!LoadRemoteCopy(job.pane, job.local))
            return;
    }
    EnableGoButton(EnableGoState());
    if (m_compareAfterFetch && EnableGoState())
        OnGo();
}

bool zdMDIChildFrame::ChooseRemoteTarget(int pane)
{
    if (!m_owner)
        return false;
    const stTextPaneSession& ps = PaneSession(pane);
    orv::RemoteAddress where;
    where.accountId = ps.remoteAccount;
    const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles();
    wxString error;
    // A failed Resolve is not reported here: the dialog still opens, with whatever address is
    // known.
    if (ps.remote && files)
        RemotePaneFiles(*files).Resolve(ps.remotePath, ps.remoteAccount, where, error);
    // The suggested name is the last part of the path: "/www/index.html" gives "index.html". The
    // pane's own path is used when no remote one was resolved.
    const wxString name = where.path.empty() ? ps.path.AfterLast('/') : where.path.AfterLast('/');
    return m_owner->ShowRemoteSaveAs(this, pane, ps.path, where.path, name, where.accountId);
}

void zdMDIChildFrame::TakeRemoteSave(int pane, const stFTPResponse& response)
{
    if (!m_modes || IsCompareRunning())
        return;
    stTextPaneSession& ps = PaneSession(pane);
    ps.remote = true;
    ps.remotePath = response.remotePath;
    ps.remoteAccount = response.accountId;
    // Emptied first, so that if the file cannot be listed below, the stamp of the earlier target
    // is not taken for the new one's.
    ps.remoteStamp = stRemoteStamp();
    ps.unsent = false;
    // The next save asks when another writer changes the file from now on.
    if (const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles()) {
        orv::RemoteAddress where;
        orv::FileItem item;
        wxString error;
        if (RemotePaneFiles(*files).Resolve(ps.remotePath, ps.remoteAccount, where, error)) {
            ps.remoteAccount = where.accountId;
            bool listed = false;
            // The lambda writes to locals by reference and listed is read right after, so this
            // relies on the call returning only once the work has finished.
            RunOffInterfaceThread([&] {
                listed = files->Stat(where, item, error, [this] { return StopRequested(); });
            });
            if (listed)
                ps.remoteStamp = RemoteStampOf(item);
        }
    }
    // The box gets the remote address only after the copy has loaded.
    if (LoadRemoteCopy(pane, response.localPath))
        m_modes->SetWindowTextC(static_cast<unsigned char>(pane), ps.remotePath.wc_str());
    UpdateTabCaption(false);
}
