/*
 * Runs a folder comparison by making the thread that calls Compare do the work of a window's event
 * loop. LoadSide fills the per-side arrays first, and GetRunSettings copies them into the settings
 * each run starts from. Work for the waiting thread is queued through Post, and Compare takes it
 * out one task at a time until the queue is empty and the controller no longer reports a
 * comparison. Sides count from 1 and the arrays from 0, hence the side - 1 throughout.
 */
#include "mainframe/HeadlessFolderSession.h"

#include "Config/zdConfig.h"
#include "comparewindow/model/FolderRemoteStart.h"
#include "comparewindow/model/FolderShowFilters.h"
#include "comparewindow/model/SessionFolderOptions.h"
#include "foldersession/FolderRowSort.h"
#include "foldersession/FolderSideCheck.h"
#include "services/zdxProgressReporter.h"

#include <wx/app.h>
#include <wx/filename.h>

#include <algorithm>
#include <chrono>

namespace {

// Nobody watches an unattended run, and nobody stops it.
class SilentProgress : public zdxProgressReporter
{
public:
    void SetInitData(std::uint64_t, const wxString&, int, bool) override {}
    void SetInitDataReqursive(const wxString&, int, int, int, bool) override {}
    bool setIncrement(std::uint64_t) override { return true; }
    void SetComplete(unsigned) override {}
    void SetAborted(unsigned) override {}
};

// A side's folder as the engine takes it: absolute, ending in "/".
wxString FolderPathText(const wxString& path)
{
    // A relative path is resolved against the working directory: "docs" under /home/u becomes
    // "/home/u/docs/", while a path that already ends in "/" gains nothing.
    wxFileName name(path);
    name.MakeAbsolute();
    wxString text = name.GetFullPath();
    if (!text.EndsWith("/"))
        text += "/";
    return text;
}

} // namespace

// CDirModes receives *this before the constructor's body has run. As m_modes is the last member,
// the others are already constructed by then, and the archive callback likewise finds m_scratch
// ready.
HeadlessFolderSession::HeadlessFolderSession(const stSessionSettings& settings, int mode)
    : m_settings(settings), m_mode(mode), m_scratch(zdConfig::TempPath(false)),
      m_archiveSides(
          [this](int side, UnpackKind kind) { return m_scratch.UnpackFolder(side, kind); }, 0),
      m_modes(std::make_unique<CDirModes>(*this, mode == 2 ? 1 : 0, 0))
{
    m_dateFormat.UpdateFormatVariables(
        GetSystemDTF(0, zdConfig::Instance()->m_setDateAndTimeFormat));
    for (int side = 1; side <= SideCount(); ++side)
        m_modes->LoadHidePaths(side, m_settings.panes[side - 1].hiddenPaths);
    // A synchronisation's rows take their actions from the set a window would use.
    if (mode == 7)
        m_modes->LoadSyncSettings();
}

HeadlessFolderSession::~HeadlessFolderSession()
{
    // Closing here, in the body, happens while all members and this class's overrides are still in
    // place for calls that come back to the host.
    m_modes->Close();
}

// The side must be 1 to 3, as it indexes the arrays unchecked, and problem must not be null. A
// failed check returns before anything is stored, so a side that was never loaded keeps its empty
// path and GetRunSettings reports it as not loaded.
bool HeadlessFolderSession::LoadSide(int side, const wxString& path, wxString* problem)
{
    const FolderSideCheck check = CheckFolderSide(path);
    if (check.kind == FolderSideKind::Failed) {
        *problem = FolderSideFailureText(path, check);
        return false;
    }
    if (check.kind == FolderSideKind::Remote) {
        const wxString shown = RemoteSideShownPath(path);
        m_paths[side - 1] = shown.EndsWith("/") ? shown : shown + "/";
        m_remote[side - 1] = true;
        m_remoteAddress[side - 1] = check.remote;
        return true;
    }
    m_paths[side - 1] = FolderPathText(path);
    if (check.kind == FolderSideKind::File) {
        // The archive's top is the side's folder: the engine lists below "file/".
        m_archiveType[side - 1] = check.archiveType;
        // Drops the final "/" to get back to the file itself: "/tmp/a.zip/" in m_paths gives
        // "/tmp/a.zip" here.
        m_archivePath[side - 1] = m_paths[side - 1].substr(0, m_paths[side - 1].length() - 1);
        m_archiveSides.SetSide(side, m_archiveType[side - 1], m_archivePath[side - 1]);
    }
    return true;
}

FolderRunReport HeadlessFolderSession::Compare()
{
    if (!m_modes->Compare(0, 0, false))
        return FolderRunReport{};
    for (;;) {
        std::function<void()> task;
        {
            // The lock covers only the wait and the removal from the queue. The task runs after
            // this block has released it, so it can call Post itself without deadlocking.
            std::unique_lock<std::mutex> hold(m_lock);
            // The workers say nothing when they end: their state is looked at often.
            m_wake.wait_for(hold, std::chrono::milliseconds(5),
                            [this] { return !m_tasks.empty() || !m_modes->IsComparing(); });
            // Tasks are looked at before the controller's state, so whatever is still queued when
            // the comparison ends is run before the loop is left.
            if (!m_tasks.empty()) {
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            } else if (!m_modes->IsComparing()) {
                break;
            }
        }
        if (task)
            task();
        // The answers to remote requests are this thread's queued events.
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
    }
    // As a window does when it shows the rows: their actions, their hidden state.
    m_modes->AfterRenumber();
    return m_modes->Engine().LastReport();
}

bool HeadlessFolderSession::Recursive()
{
    return SessionFolderOptions(m_settings).GetRecursy(m_mode) != 0;
}

FolderRunSettings HeadlessFolderSession::GetRunSettings()
{
    FolderRunSettings run;
    run.compareMode = m_mode;
    // A stored method outside the range is pulled to the nearest end: -1 becomes 0 and 5 becomes
    // 2.
    run.compareMethod = std::clamp(m_settings.folderCompareMethod, 0, 2);
    run.recursive = Recursive();
    run.ignoreFilter = m_settings.ignoreFilter;
    run.ignoreTimestamps = m_settings.ignoreTimestamps != 0;
    run.displayRootDirs = m_settings.displayRootFolders != 0;
    // In the two-sided modes the third slot keeps its defaults.
    for (int side = 1; side <= SideCount(); ++side) {
        run.loaded[side - 1] = !m_paths[side - 1].empty();
        run.archiveType[side - 1] = m_archiveType[side - 1];
        run.archivePath[side - 1] = m_archivePath[side - 1];
        run.remote[side - 1] = m_remote[side - 1];
        run.remoteAddress[side - 1] = m_remoteAddress[side - 1];
    }
    const zdConfig* config = zdConfig::Instance();
    m_localCopies.GiveTo(run, config && config->m_avoidDownload);
    if (run.AnyRemoteSide())
        run.remoteFiles = orv::ProgramRemoteFiles();
    return run;
}

std::unique_ptr<zdxProgressReporter> HeadlessFolderSession::MakeProgress()
{
    return std::make_unique<SilentProgress>();
}

void HeadlessFolderSession::Post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_tasks.push_back(std::move(task));
    }
    // Notified after the lock is released, so the woken thread does not have to wait for it.
    m_wake.notify_all();
}

void HeadlessFolderSession::RequestValidation(unsigned remoteFlags)
{
    // Returns to the caller at once; the validation itself happens later, when Compare takes the
    // task. The flags are captured by value because the call's arguments are gone by then.
    Post([this, remoteFlags] { m_modes->Engine().OnValidateRequest(remoteFlags); });
}

void HeadlessFolderSession::WriteRunReport(const FolderRunReport&) {}

void HeadlessFolderSession::SubFolderScanThread(stDirScanParams& params)
{
    m_modes->Engine().RunSideScan(params);
}

void HeadlessFolderSession::CompareFolderThread(stDirCompareParamsNew& params)
{
    m_modes->Engine().RunMatching(params);
}

int HeadlessFolderSession::GetFilterDirHide()
{
    switch (m_settings.showMode) {
    case 1:
        return zdShowFilter::kPresetDifferences;
    case 2:
        return zdShowFilter::kPresetMatching;
    default:
        return zdShowFilter::kPresetAll;
    }
}

wxString HeadlessFolderSession::GetSidePath(int side)
{
    return side >= 1 && side <= 3 ? m_paths[side - 1] : wxString();
}

bool HeadlessFolderSession::SortRows(int side, int column, directory_result_file_data* row)
{
    SortFolderRows(row, side, column, m_sortDirection);
    return true;
}

void HeadlessFolderSession::compareStart(stCompareParams& params)
{
    const FolderRemoteStart start =
        StartFolderRun(GetRunSettings(), m_paths,
                       SessionFolderOptions(m_settings).GetUseCRC(m_mode) != 0, nullptr);
    // Both values are stored before the early return below and before the engine starts, because
    // compare_dir_Nested reads them for its own runs instead of settling the checksum question
    // again.
    m_crcConfirmed.store(start.confirmed);
    m_crcCommand.store(start.command);
    if (!start.run)
        return;
    bool started = false;
    // The third path is passed only in mode 2; the other modes hand over an empty string.
    m_modes->Engine().GetDirResult(m_paths[0], m_paths[1], m_mode == 2 ? m_paths[2] : wxString(), 0,
                                   started, 0, nullptr, start.confirmed, start.command, 0,
                                   params.loadOnly != 0);
}

void HeadlessFolderSession::compare_dir_Nested(stCompareParams& params)
{
    bool started = false;
    // A nested run takes its paths and its row from params, not from m_paths as a whole run does.
    m_modes->Engine().GetDirResult(params.path1, params.path2, params.path3, 0, started, 1,
                                   params.row, m_crcConfirmed.load(), m_crcCommand.load(), 1,
                                   params.loadOnly != 0);
}
