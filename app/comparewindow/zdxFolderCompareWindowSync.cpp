// The folder session's synchronisation run: the controller's confirmed job on the job
// worker, its progress and its end brought to the user-interface thread.
#include "comparewindow/zdxFolderCompareWindow.h"

#include "Config/zdConfig.h"
#include "FolderSynchronization/CDirMergeD3M.h"
#include "FolderSynchronization/SyncJobRun.h"
#include "common/HexString.h"
#include "comparewindow/CFTPCommitDLG.h"
#include "comparewindow/model/SyncFolderJob.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "folders/directory_result_file_data.h"
#include "foldersession/FolderRowEntryPaths.h"
#include "services/PromptService.h"
#include "sessions/zdSessionDetails.h"

#include <wx/intl.h>

namespace {

// The end box lists only the first items of a long list, so it fits on the screen.
constexpr size_t kListedItems = 10;
constexpr size_t kItemWidth = 160;

wxString EndText(const FolderJobCounts& counts, bool stopped)
{
    const int failed = static_cast<int>(counts.errors.Freq('\n')) +
                       (!counts.errors.empty() && !counts.errors.EndsWith("\n") ? 1 : 0);
    wxString text =
        stopped ? _("Folder Synchronization was canceled.")
                : wxString::Format(wxPLURAL("Synchronization finished with %d error.",
                                            "Synchronization finished with %d errors.", failed),
                                   failed);
    text += wxString::Format(_("\nFiles copied: %d, folders copied: %d, files deleted: %d, "
                               "folders deleted: %d."),
                             counts.filesCopied, counts.foldersCopied, counts.filesDeleted,
                             counts.foldersDeleted);
    if (!counts.errors.empty())
        text += "\n\n" + CappedItemList(counts.errors, kListedItems, kItemWidth);
    if (!counts.skipped.empty())
        text += "\n" + _("Left as they were:") + "\n" +
                CappedItemList(counts.skipped, kListedItems, kItemWidth);
    if (!counts.notes.empty())
        text += "\n\n" + counts.notes;
    return text;
}

} // namespace

bool zdxFolderCompareWindow::StartSync(std::function<void(int)> progress)
{
    if (IsComparing() || IsJobRunning() || m_closing.load()) {
        ::ErrorMsg(_("A comparison or folder operation of this session is running."));
        return false;
    }
    std::unique_ptr<CDirMergeD3M> plan = m_modes->OnSFStartBtn(&m_syncJobs);
    if (!plan)
        return false;
    m_stop.store(false);
    std::unique_ptr<SyncFolderJob> job = m_syncJobs.MakeRun(std::move(plan));
    auto shown = std::make_shared<std::atomic<int>>(-1);
    job->SetProgress([this, alive = m_alive, shown, progress](uint64_t done, uint64_t total) {
        const int percent = total ? static_cast<int>(done * 100 / total) : 100;
        if (shown->exchange(percent) != percent)
            m_frame.CallAfter([alive, progress, percent]() {
                if (*alive && progress)
                    progress(percent);
            });
    });
    job->SetOnFinished([this, alive = m_alive](const FolderJobCounts& counts, bool stopped) {
        // A clean run is said by the refreshed rows; failures, items left, what a server
        // could not keep and stops in a box.
        if (!stopped && counts.errors.empty() && counts.skipped.empty() && counts.notes.empty())
            return;
        const wxString text = EndText(counts, stopped);
        const bool failed = !counts.errors.empty();
        m_frame.CallAfter([alive, text, stopped, failed]() {
            if (!*alive)
                return;
            if (stopped || !failed)
                ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkInformation);
            else
                ::ErrorMsg(text);
        });
    });
    if (progress)
        progress(0);
    return MergeFolders(std::move(job), false);
}

std::optional<wxString> zdxFolderCompareWindow::SyncSidePath(int side, bool useSelection)
{
    if (!useSelection)
        return GetSidePath(side);
    const std::vector<directory_result_file_data*> rows = SelectedRows();
    if (rows.empty() || GetSidePath(side).empty())
        return std::nullopt;
    const directory_result_file_data& row = *rows.front();
    const bool folder = (row.status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
    if (!folder && !(row.name && *row.name))
        return std::nullopt;
    std::optional<wxString> path = RowEntryPath(row, side - 1);
    if (!path || path->empty())
        return std::nullopt;
    if (folder && path->length() > 1 && path->EndsWith("/"))
        path->RemoveLast();
    return path;
}

void zdxFolderCompareWindow::CreateSyncSession(int from, int to, bool useSelection)
{
    const std::optional<wxString> first = SyncSidePath(from, useSelection);
    const std::optional<wxString> second = first ? SyncSidePath(to, useSelection) : std::nullopt;
    zdxCompareWindowOwner* owner = m_frame.Owner();
    if (!second || !owner)
        return;
    // The new session recurses and shows rows as this one does.
    zdSessionDetails details;
    details.m_nCompareMode = 7;
    ReadIgnoreOptions(&details.m_stIgnore, true);
    details.SetSidePath(1, *first);
    details.SetSidePath(2, *second);
    details.m_nRecursive = Recursive() ? 1 : 0;
    details.m_nShowMode = m_frame.Settings().showMode;
    // Deferred: the new session's tab takes the focus from this session's event.
    m_frame.CallAfter([owner, details]() { owner->OpenComparison(details); });
}

void zdxFolderCompareWindow::ShowUploadDialog()
{
    if (IsJobRunning() || m_serverFetch.IsRunning())
        return;
    std::shared_ptr<RemoteSyncSide> sides[3];
    for (int side = 0; side < 3; ++side)
        if (m_remote[side])
            sides[side] = m_syncJobs.RemoteSide(m_paths[side]);
    CFTPCommitDLG dialog(&m_frame, sides, m_mode == 2);
    dialog.ShowModal();
}
