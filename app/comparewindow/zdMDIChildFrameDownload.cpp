// Web addresses in the text panes: before a comparison their pages are fetched on a
// worker into the session's own folder, then the panes read the local copies. A page
// that cannot be fetched is said, with the reason, and nothing is compared.
#include "comparewindow/zdMDIChildFrame.h"

#include "files/TypedPath.h"
#include "services/PromptService.h"
#include "services/zdxProgressReporter.h"
#include "textcompare/CTextModes.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include <system_error>

#include <cwchar>
#include <system_error>

bool zdMDIChildFrame::StartPageDownloads()
{
    if (m_downloading)
        return true;
    std::vector<stPageDownload> jobs;
    const int panes = GetCompareMode() == 4 ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const stTextPaneSession& ps = PaneSession(pane);
        if (!ps.hasFile || !IsHTMLFileW(ps.path.wc_str()) || wxFileExists(ps.path))
            continue;
        // A page is kept as one: the browser view shows it as the page it is.
        const wxString local = m_scratch.CreateTempFile(".htm");
        if (local.empty()) {
            ::ErrorMsg(_("No temporary file could be made for the page."));
            return true;
        }
        jobs.push_back({pane, ps.path, local, {}});
    }
    if (jobs.empty())
        return false;
    m_downloading = true;
    m_downloadStop = false;
    // Stop Compare and the status bar's Stop end it, as they end a server file's fetch.
    SetRemoteTransfer(true);
    EnableGoButton(false);
    try {
        m_downloadThread = std::thread([this, jobs]() mutable {
            for (stPageDownload& job : jobs) {
                job.result = ::GetURLContentToFile(job.url, job.local, &m_downloadStop);
                if (!job.result.ok)
                    break;
            }
            CallAfter([this, jobs] { OnPagesDownloaded(jobs); });
        });
    } catch (const std::system_error&) {
        m_downloading = false;
        SetRemoteTransfer(false);
        ZDxMessageBox(_("Error in creating Get URL Data thread").wc_str(), zdxBoxStyle::kOkCentre,
                      _("Message"));
        EnableGoButton(EnableGoState());
        return true;
    }
    // The old comparison no longer holds: the pages' panes wait for their text.
    ForgetShownComparison();
    m_pageProgress = CreateProgress();
    if (m_pageProgress)
        m_pageProgress->SetInitDataReqursive(_("Downloading URL data"), 1, GetCompareMode(),
                                             ProgressStopToggle(), ProgressSilent());
    if (m_owner)
        m_owner->OnWorkStarted(this);
    return true;
}

void zdMDIChildFrame::StopPageDownloads()
{
    m_downloadStop = true;
    EndPageDownloads();
}

void zdMDIChildFrame::EndPageDownloads()
{
    if (m_downloadThread.joinable())
        m_downloadThread.join();
    if (m_downloading)
        SetRemoteTransfer(false);
    m_downloading = false;
    if (m_pageProgress) {
        if (m_downloadStop)
            m_pageProgress->SetAborted(5);
        else
            m_pageProgress->SetComplete(2);
        m_pageProgress.reset();
    }
}

void zdMDIChildFrame::OnPagesDownloaded(const std::vector<stPageDownload>& jobs)
{
    EndPageDownloads();
    if (IsClosing() || !m_modes)
        return;
    for (const stPageDownload& job : jobs) {
        if (!job.result.ok) {
            ::ErrorMsg(wxString::Format(_("The page %s could not be retrieved.\n%s"), job.url,
                                        job.result.error));
            EnableGoButton(EnableGoState());
            return;
        }
    }
    for (const stPageDownload& job : jobs) {
        wchar_t buffer[kTypedPathCapacity] = {};
        std::wcsncpy(buffer, job.local.Left(kTypedPathCapacity - 1).wc_str(),
                     kTypedPathCapacity - 1);
        if (m_modes->LoadFileText(static_cast<unsigned char>(job.pane), nullptr, buffer, 1, 0, 0, 0,
                                  0, 1, 0) != 1)
            return;
        stTextPaneSession& ps = PaneSession(job.pane);
        ps.urlDownload = true;
        ps.pageName = job.url;
        SetBoxText(job.pane, job.url, job.url);
    }
    // The tab names the pages, not their local copies.
    UpdateTabCaption(false);
    OnGo();
}
