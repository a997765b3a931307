#include "comparewindow/zdxFolderCompareWindow.h"

#include "Config/zdConfig.h"
#include "FolderSynchronization/RemoteFilesSyncSide.h"
#include "Net/accounts/NetPathForms.h"
#include "Net/manager/RemoteFiles.h"
#include "comparewindow/model/FolderFillPlan.h"
#include "comparewindow/model/FolderRemoteStart.h"
#include "comparewindow/model/FolderShowFilters.h"
#include "comparewindow/model/SessionFolderOptions.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxFolderRunHost.h"
#include "dialogs/CSetFolderFiltersDlg.h"
#include "files/RemotePathForms.h"
#include "files/ShownName.h"
#include "files/UrlUserInfo.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/zdxDirAddressBar.h"
#include "folders/ContentKindDetector.h"
#include "folders/DirStatusDecoder.h"
#include "folders/FileKindDetector.h"
#include "folders/FolderRunReport.h"
#include "folders/StatusImageIndex.h"
#include "folders/directory_result_file_data.h"
#include "foldersession/FolderExpansion.h"
#include "foldersession/FolderPreviewPath.h"
#include "foldersession/FolderRowSort.h"
#include "foldersession/FolderSideCheck.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "folderview/model/FolderRowColours.h"
#include "services/PromptService.h"
#include "services/zdxProgressReporter.h"
#include "sessions/SessionNameCheck.h"
#include "textview/zdxPaneMenuOwner.h"

#include <algorithm>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/utils.h>

namespace {

// The show filters' hide bits: all, differences, matches.
constexpr int kShowFilterBits[] = {0, 33, 342};

wxTreeItemId ItemOf(long item)
{
    return wxTreeItemId(reinterpret_cast<void*>(item));
}

long HandleOf(const wxTreeItemId& item)
{
    return reinterpret_cast<long>(item.GetID());
}

// A typed folder path as the engine takes it: absolute, ending in "/".
wxString FolderPathText(const wxString& path)
{
    if (path.empty())
        return path;
    wxString text =
        IsRemoteAddress(path) || wxFileName(path).IsAbsolute() ? path : wxGetCwd() + "/" + path;
    if (!text.EndsWith("/"))
        text += "/";
    return text;
}

} // namespace

zdxFolderCompareWindow::zdxFolderCompareWindow(zdMDIChildFrame& frame, int mode)
    : m_frame(frame), m_mode(mode), m_detector(std::make_unique<ContentKindDetector>()),
      m_archiveSides([&frame](int side, UnpackKind kind) { return frame.UnpackFolder(side, kind); },
                     0),
      m_runs(std::make_unique<zdxFolderRunHost>(
          frame,
          [this](bool) {
              if (!m_closing.load())
                  Go();
          },
          &m_archiveSides)),
      m_busyCursor([&frame](int state) { frame.SendCursorStateEvt(state); }),
      m_modes(std::make_unique<CDirModes>(*this, mode == 2 ? 1 : 0, 0))
{
    const bool noPaths[3] = {false, false, false};
    m_status.SetSession(mode, noPaths);
    m_singleImages.InitSrcList(1);
    m_pairImages.InitSrcList(2);
    m_archiveSides.SetProgress([this]() { return MakeProgress(); });
    m_syncJobs.SetProgress([this]() { return MakeProgress(); });
    m_syncJobs.SetRemoteSides(
        [this](const wxString& root, wxString& why) { return MakeRemoteSide(root, why); });
    m_modes->LoadSyncSettings();
    TakeDateFormat();
    // Nothing is shown yet to step to.
    m_frame.EnableNextPrev(false, false);
}

zdxFolderCompareWindow::~zdxFolderCompareWindow()
{
    EndWork();
    WriteBackAtClose();
    DeleteTmpFTPFiles(0, true);
    *m_alive = false;
}

void zdxFolderCompareWindow::EndWork()
{
    m_closing.store(true);
    m_stop.store(true);
    m_runs->Close();
    m_modes->Close();
    m_serverFetch.Join();
}

void zdxFolderCompareWindow::WorkStarted()
{
    // A run or job rewrites the rows a drop-down would change.
    HideActionChoices();
    if (zdxCompareWindowOwner* owner = m_frame.Owner())
        owner->OnWorkStarted(&m_frame);
}

CZDTreeCtrlEx* zdxFolderCompareWindow::MakeView(int side, wxWindow* parent)
{
    if (side < 1 || side > SideCount())
        return nullptr;
    auto* view = new CZDTreeCtrlEx(parent, *this, m_mode, side);
    m_views[side - 1] = view;
    MakeActionChoice(*view, side);
    view->SetAutoResize(AutoResizeColumns());
    GiveImages(side);
    // The session string's column layout and hide list of the side.
    const stSessionPane& pane = m_frame.Settings().panes[side - 1];
    if (!pane.columnLayout.empty())
        view->ReadColumnsData(pane.columnLayout);
    view->SetCRCConfirmed(GetCRCConfirmed());
    GiveDisplaySettings(*view);
    if (!pane.hiddenPaths.empty())
        m_modes->LoadHidePaths(side, pane.hiddenPaths);
    return view;
}

void zdxFolderCompareWindow::GiveDisplaySettings(CZDTreeCtrlEx& view)
{
    const zdConfig* config = zdConfig::Instance();
    if (config)
        view.SetRowLook(config->m_enableStripesInComparison, config->m_showFileAndFolderIcons,
                        config->m_dateTimeAlignment);
}

// A running comparison fills the views with them when it ends.
void zdxFolderCompareWindow::ApplyDisplaySettings()
{
    EachView([this](CZDTreeCtrlEx& view) { GiveDisplaySettings(view); });
    TakeDateFormat();
    if (!IsComparing() && m_index.Size() > 0)
        FillTree(nullptr);
}

void zdxFolderCompareWindow::TakeDateFormat()
{
    const zdConfig* config = zdConfig::Instance();
    if (config &&
        m_dateFormat.UpdateFormatVariables(GetSystemDTF(0, config->m_setDateAndTimeFormat)))
        m_modes->Engine().ForgetDateTexts();
}

CZDTreeCtrlEx* zdxFolderCompareWindow::View(int side) const
{
    return side >= 1 && side <= 3 ? m_views[side - 1] : nullptr;
}

FolderView* zdxFolderCompareWindow::GetView(int side)
{
    return View(side);
}

void zdxFolderCompareWindow::SetSidePath(int side, const wxString& path)
{
    if (side < 1 || side > 3)
        return;
    std::lock_guard<std::recursive_mutex> hold(m_sideLock);
    m_paths[side - 1] = FolderPathText(path);
    m_status.SetSidePath(side - 1, !m_paths[side - 1].empty());
    m_remote[side - 1] = false;
    m_remoteUrl[side - 1].clear();
    m_remoteAddress[side - 1] = orv::RemoteAddress{};
    m_accountSettled[side - 1] = false;
    m_archiveType[side - 1] = 0;
    m_archivePath[side - 1].clear();
    UpdateArchiveSide(side);
    // A running comparison may be fetching into it: the next one empties it.
    if (!IsComparing())
        DeleteTmpFTPFiles(side, false);
}

void zdxFolderCompareWindow::ReportReadError()
{
    const wxString text =
        _("Folder Mode:\nRead file error.\nResult of the comparison may be incorrect");
    // A pair judged again on the user-interface thread asks there.
    if (wxThread::IsMain())
        ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOk, _("Message"));
    else
        ZDxMessageBoxExThread(
            text.wc_str(), 0, nullptr, wxOK, 0, nullptr, nullptr, 0,
            [this] { return m_stop.load(); }, _("Message"));
}

bool zdxFolderCompareWindow::GetNoDownloadMode() const
{
    const zdConfig* config = zdConfig::Instance();
    return IsFolderMode(m_mode) && m_frame.Settings().folderCompareMethod == 0 && config &&
           config->m_avoidDownload;
}

bool zdxFolderCompareWindow::DeleteTmpFTPFiles(int side, bool allSides)
{
    std::lock_guard<std::recursive_mutex> hold(m_sideLock);
    return m_localCopies.Delete(side, allSides);
}

wxString zdxFolderCompareWindow::SessionSidePath(int side) const
{
    if (side < 1 || side > 3 || !m_remote[side - 1] || !m_accountSettled[side - 1] ||
        m_remoteAddress[side - 1].accountId.empty())
        return wxString();
    wxString kept;
    orv::HexEncodeOrvNetPath(m_remoteAddress[side - 1].accountId,
                             StripUrlUserInfo(m_remoteUrl[side - 1], true), wxString(), kept);
    return kept;
}

void zdxFolderCompareWindow::UpdateArchiveSide(int side)
{
    m_archiveSides.SetSide(side, m_archiveType[side - 1], m_archivePath[side - 1]);
}

bool zdxFolderCompareWindow::IsArchiveSide(int side) const
{
    return side >= 1 && side <= 3 && m_archiveType[side - 1] != 0;
}

FolderSideKind zdxFolderCompareWindow::LoadSide(int side, const wxString& path, bool quiet)
{
    if (side < 1 || side > SideCount())
        return FolderSideKind::Failed;
    const FolderSideCheck check = CheckFolderSide(path);
    if (check.kind == FolderSideKind::Folder) {
        SetSidePath(side, path);
        return check.kind;
    }
    if (check.kind == FolderSideKind::File) {
        // The archive's top is the side's folder: the engine lists below "file/".
        std::lock_guard<std::recursive_mutex> hold(m_sideLock);
        SetSidePath(side, path);
        m_archiveType[side - 1] = check.archiveType;
        m_archivePath[side - 1] = m_paths[side - 1].substr(0, m_paths[side - 1].length() - 1);
        UpdateArchiveSide(side);
        return check.kind;
    }
    if (check.kind == FolderSideKind::Remote) {
        std::lock_guard<std::recursive_mutex> hold(m_sideLock);
        SetSidePath(side, RemoteSideShownPath(path));
        m_remote[side - 1] = true;
        m_remoteUrl[side - 1] = path;
        m_remoteAddress[side - 1] = check.remote;
        return check.kind;
    }
    // The side's old folder goes too: Go must not compare what the box no longer names.
    SetSidePath(side, wxString());
    if (quiet)
        return check.kind;
    if (check.missing)
        m_frame.ClearHistory(m_frame.FolderBox(side), side, 1, path);
    else
        ::ErrorMsg(FolderSideFailureText(path, check));
    return check.kind;
}

wxString zdxFolderCompareWindow::GetSidePath(int side)
{
    std::lock_guard<std::recursive_mutex> hold(m_sideLock);
    return side >= 1 && side <= 3 ? m_paths[side - 1] : wxString();
}

bool zdxFolderCompareWindow::CanCompare(const std::function<bool(int)>& typed) const
{
    for (int side = 1; side <= SideCount(); ++side) {
        if (m_paths[side - 1].empty() && !(typed && typed(side)))
            return false;
    }
    return !IsComparing() && !IsJobRunning();
}

// A side whose folder (or archive) has gone since it was chosen is named, and nothing
// is compared.
bool zdxFolderCompareWindow::SidesExist() const
{
    std::vector<stNameCheckSide> sides(static_cast<size_t>(SideCount()));
    for (int side = 1; side <= SideCount(); ++side) {
        stNameCheckSide& check = sides[static_cast<size_t>(side - 1)];
        check.name = m_paths[side - 1];
        check.checked = !m_remote[side - 1] && !IsRemoteAddress(check.name);
        check.archive = IsArchiveSide(side);
    }
    return !CheckNames(sides, m_frame.GetCompareMode());
}

bool zdxFolderCompareWindow::Go()
{
    if (!CanCompare() || !SidesExist() || !SettleRemoteAccounts())
        return false;
    WriteBackEditedEntries();
    TakeDateFormat();
    m_stop.store(false);
    return m_modes->Compare(0, 0, false);
}

bool zdxFolderCompareWindow::SettleRemoteAccounts()
{
    const std::shared_ptr<orv::RemoteFiles> files = orv::ProgramRemoteFiles();
    wxString chosen[3];
    orv::RemoteFiles::AccountSides sides;
    for (int side = 1; side <= SideCount(); ++side)
        if (m_remote[side - 1] && !m_accountSettled[side - 1])
            sides.emplace_back(m_remoteUrl[side - 1], &chosen[side - 1]);
    if (!files || sides.empty())
        return true;
    if (!files->ChooseAccounts(sides))
        return false;
    for (int side = 1; side <= SideCount(); ++side) {
        if (chosen[side - 1].empty())
            continue;
        m_remoteAddress[side - 1].accountId = chosen[side - 1];
        m_accountSettled[side - 1] = true;
    }
    return true;
}

void zdxFolderCompareWindow::WriteBackEditedEntries()
{
    if (!m_archiveSides.AnyUnpackedFileEdited())
        return;
    wxString failures;
    if (!m_archiveSides.AddToArchive(failures)) {
        if (zdxCompareWindowOwner* owner = m_frame.Owner())
            owner->WriteToOutput(failures);
    }
}

void zdxFolderCompareWindow::WriteBackSavedEntries()
{
    if (IsBusy())
        return;
    wxString failures;
    if (!m_archiveSides.WriteBackEdits(failures))
        ::ErrorMsg(failures);
}

void zdxFolderCompareWindow::WriteBackAtClose()
{
    // Also the changes an earlier write-back failed on: this is their last chance.
    wxString failures;
    const bool written = m_archiveSides.AddToArchive(failures);
    m_archiveSides.RemoveTempArchiveFolders();
    if (written)
        return;
    // The output window may be gone already: the user hears it in a box.
    const wxString kept = m_frame.KeepWorkFolder();
    ::ErrorMsg(failures + wxString::Format(_("The changes not written are kept in %s."), kept));
}

FolderRunSettings zdxFolderCompareWindow::GetRunSettings()
{
    wxString paths[3];
    return RunSettingsAndPaths(paths);
}

FolderRunSettings zdxFolderCompareWindow::RunSettingsAndPaths(wxString paths[3])
{
    FolderRunSettings settings;
    settings.compareMode = m_mode;
    const stSessionSettings& session = m_frame.Settings();
    settings.compareMethod = std::clamp(session.folderCompareMethod, 0, 2);
    settings.recursive = Recursive();
    settings.ignoreFilter = session.ignoreFilter;
    settings.ignoreTimestamps = session.ignoreTimestamps != 0;
    settings.displayRootDirs = session.displayRootFolders != 0;
    settings.matchFilter = m_matchFilter;
    const zdConfig* config = zdConfig::Instance();
    settings.textOptions = m_textPairs.SetOptions(
        m_frame.IgnoreOptions(), config ? CDiffSettings::FromConfig(*config) : CDiffSettings());
    // A run asks again for the archive entries the last one could not read.
    m_archiveSides.ForgetReadFailures();
    std::lock_guard<std::recursive_mutex> hold(m_sideLock);
    for (int side = 1; side <= 3; ++side)
        paths[side - 1] = m_paths[side - 1];
    for (int side = 1; side <= SideCount(); ++side) {
        settings.loaded[side - 1] = !m_paths[side - 1].empty();
        settings.archiveType[side - 1] = m_archiveType[side - 1];
        settings.archivePath[side - 1] = m_archivePath[side - 1];
        settings.remote[side - 1] = m_remote[side - 1];
        settings.remoteAddress[side - 1] = m_remoteAddress[side - 1];
    }
    m_localCopies.GiveTo(settings, GetNoDownloadMode());
    if (settings.AnyRemoteSide())
        settings.remoteFiles = orv::ProgramRemoteFiles();
    return settings;
}

std::unique_ptr<zdxProgressReporter> zdxFolderCompareWindow::MakeProgress()
{
    return m_frame.CreateProgress();
}

void zdxFolderCompareWindow::RequestValidation(unsigned remoteFlags)
{
    // The engine's worker waits for the answer; a closing window answers nothing,
    // Close() ends that wait.
    m_frame.CallAfter([this, alive = m_alive, remoteFlags]() {
        if (*alive && !m_closing.load())
            m_modes->Engine().OnValidateRequest(remoteFlags);
    });
}

// Every run's end, a stopped one's too, shows in the status bar.
void zdxFolderCompareWindow::WriteRunReport(const FolderRunReport&)
{
    m_frame.CallAfter([this, alive = m_alive]() {
        if (*alive && !m_closing.load())
            m_frame.ShowStatusNote();
    });
}

void zdxFolderCompareWindow::SubFolderScanThread(stDirScanParams& params)
{
    m_modes->Engine().RunSideScan(params);
}

void zdxFolderCompareWindow::CompareFolderThread(stDirCompareParamsNew& params)
{
    BusyCursorCount::Scope busy(m_busyCursor);
    m_modes->Engine().RunMatching(params);
}

void zdxFolderCompareWindow::RunStarting(directory_result_file_data* below)
{
    WorkStarted();
    const long entry = below ? m_index.OfRecord(below) : FolderRowIndex::npos;
    EachView([&](CZDTreeCtrlEx& view) {
        if (!below) {
            view.KeepTexts(view.GetRootItem());
            // A whole run makes new records: no choice is kept across it.
            view.UnselectAll();
            view.SetCurrentItem(wxTreeItemId());
        } else if (const long item = m_index.Item(entry, view.Side()))
            view.KeepTexts(ItemOf(item));
    });
}

std::shared_ptr<RemoteSyncSide> zdxFolderCompareWindow::MakeRemoteSide(const wxString& root,
                                                                       wxString& why)
{
    for (int s = 0; s < 3; ++s)
        if (m_remote[s] && m_paths[s] == root)
            return RemoteFilesSyncSide::Make(orv::ProgramRemoteFiles(), m_remoteAddress[s], root,
                                             why);
    return RemoteFilesSyncSide::Make(orv::ProgramRemoteFiles(), root, why);
}

bool zdxFolderCompareWindow::IsFTPFileDeleted(int side, const wxString& path)
{
    if (side < 1 || side > 3)
        return false;
    const std::shared_ptr<RemoteSyncSide> remote = m_syncJobs.RemoteSide(m_paths[side - 1]);
    wxString below;
    if (!remote || !GetFTPRemoteDirName(m_paths[side - 1], path, below))
        return false;
    while (below.StartsWith("/"))
        below.erase(0, 1);
    while (below.EndsWith("/"))
        below.RemoveLast();
    return remote->Deleted(below);
}

// The start's worker holds the busy cursor until the matching worker it starts takes
// it over, so the cursor stays busy between the scans and the matching.
void zdxFolderCompareWindow::compareStart(stCompareParams& params)
{
    BusyCursorCount::Scope busy(m_busyCursor);
    // The UI thread may load another side meanwhile: the run keeps the sides it began with.
    wxString paths[3];
    const FolderRunSettings settings = RunSettingsAndPaths(paths);
    const FolderRemoteStart start = StartFolderRun(
        settings, paths, SessionFolderOptions(m_frame.Settings()).GetUseCRC(m_mode) != 0,
        [this]() { return m_stop.load() || m_closing.load(); });
    m_crcConfirmed.store(start.confirmed);
    m_crcCommand.store(start.command);
    if (!start.run) {
        // Abort at the checksum question: nothing was compared, and Go starts again.
        m_frame.CallAfter([this, alive = m_alive]() {
            if (*alive)
                AfterAbortedStart();
        });
        return;
    }
    bool started = false;
    m_modes->Engine().GetDirResult(paths[0], paths[1], m_mode == 2 ? paths[2] : wxString(), 0,
                                   started, 0, nullptr, start.confirmed, start.command, 0,
                                   params.loadOnly != 0);
}

void zdxFolderCompareWindow::AfterAbortedStart()
{
    if (m_closing.load())
        return;
    // The start's worker may still be on its way out.
    if (IsComparing()) {
        m_frame.CallAfter([this, alive = m_alive]() {
            if (*alive)
                AfterAbortedStart();
        });
        return;
    }
    EnableGoButton();
}

void zdxFolderCompareWindow::compare_dir_Nested(stCompareParams& params)
{
    BusyCursorCount::Scope busy(m_busyCursor);
    bool started = false;
    m_modes->Engine().GetDirResult(params.path1, params.path2, params.path3, 0, started, 1,
                                   params.row, m_crcConfirmed.load(), m_crcCommand.load(), 1,
                                   params.loadOnly != 0);
}

void zdxFolderCompareWindow::SetSummary(const int32_t*, bool) {}

bool zdxFolderCompareWindow::SortRows(int side, int column, directory_result_file_data* row)
{
    if (column == ZD_COL_TYPE)
        m_modes->Engine().TypeTexts(row);
    SortFolderRows(row, side, column, m_sortDirection);
    return true;
}

// The status images are made as rows need them; the control takes their size from
// the list, so it is given the list again once it holds images.
void zdxFolderCompareWindow::GiveImages(int side)
{
    CStatusToIndex& images = side == 2 && m_mode == 2 ? m_pairImages : m_singleImages;
    if (CZDTreeCtrlEx* view = View(side))
        view->SetImageList(images.GetImageList());
}

void zdxFolderCompareWindow::EachView(const std::function<void(CZDTreeCtrlEx&)>& step)
{
    for (int side = 1; side <= SideCount(); ++side) {
        if (m_views[side - 1])
            step(*m_views[side - 1]);
    }
}

int zdxFolderCompareWindow::RowImage(const directory_result_file_data& row,
                                     const FolderFillSide& side)
{
    const bool marked = (row.status & ZdStatusBit(ZD_ST_MARKED)) != 0;
    int index1 = -1, index2 = -1;
    return GetDirStatusBitMapID(m_singleImages, m_pairImages, side.imageCode1, side.imageCode2,
                                index1, index2, 0, m_mode, marked, false);
}

void zdxFolderCompareWindow::AppendRow(const FolderFillStep& step)
{
    long items[3] = {0, 0, 0};
    for (int side = 1; side <= SideCount(); ++side) {
        CZDTreeCtrlEx* view = m_views[side - 1];
        if (!view)
            continue;
        wxTreeItemId parent;
        if (const long item = m_index.Item(step.parent, side))
            parent = ItemOf(item);
        const FolderFillSide& planned = step.sides[side - 1];
        const wxTreeItemId item =
            view->AppendTreeListItem(parent, step.record, planned.placeholder,
                                     RowImage(*step.record, planned), planned.colourKind);
        items[side - 1] = HandleOf(item);
    }
    m_index.Append(step.record, items, m_modes->IsNotIdenticalOrName(0, step.record->status, 0));
}

void zdxFolderCompareWindow::FillTree(directory_result_file_data*)
{
    // Every fill follows a renumbering: the rows' actions from the rules first.
    m_modes->AfterRenumber();
    // Every pane goes on from the row the active pane shows first, so the rows stay in
    // line whatever scrolled it.
    const CZDTreeCtrlEx* active = View(SelectionSide());
    const int firstRow = active ? active->GetScrollPos(wxVERTICAL) : 0;
    const std::array<ViewChoice, 3> choices = TakeChoices();
    m_filling = true;
    EachView([](CZDTreeCtrlEx& view) {
        view.Freeze();
        view.DeleteChildrenItem();
    });
    m_index.Clear();
    m_modes->Navigation().Forget();
    {
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        for (const FolderFillStep& step :
             PlanFolderFill(m_modes->Engine().GetRootItem(), m_mode, SideCount(), m_status))
            AppendRow(step);
    }
    for (int side = 1; side <= SideCount(); ++side)
        GiveImages(side);
    const bool reset = TakeResetColumnWidths();
    EachView([reset](CZDTreeCtrlEx& view) {
        view.FMSSetColumnWidthForAll(-1, reset);
        view.fillStripColor();
    });
    HighlightMarked();
    EachView([firstRow](CZDTreeCtrlEx& view) {
        view.Thaw();
        int first = firstRow;
        view.SetScrollPosition(first, wxVERTICAL, view.GetScrollPos(wxHORIZONTAL));
    });
    GiveChoices(choices);
    m_filling = false;
    StoreSessionLayout();
    const bool differs = std::any_of(m_index.Entries().begin(), m_index.Entries().end(),
                                     [](const stDirTreeListIndex& entry) { return entry.differs; });
    m_frame.EnableNextPrev(differs, differs);
}

void zdxFolderCompareWindow::HighlightMarked()
{
    std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
    const int marked = static_cast<int>(FolderMarkedIndex());
    for (long entry = 0; entry < m_index.Size(); ++entry) {
        const directory_result_file_data* record = m_index.Record(entry);
        if (!record || (record->status & ZdStatusBit(ZD_ST_ON_HIDE_LIST)) == 0)
            continue;
        for (int side = 1; side <= SideCount(); ++side) {
            CZDTreeCtrlEx* view = m_views[side - 1];
            if (view && m_index.Item(entry, side))
                view->SetRowBackground(m_index.Item(entry, side), marked);
        }
    }
}

// The request is one-shot: the first fill after Reset Column Widths takes it.
bool zdxFolderCompareWindow::TakeResetColumnWidths()
{
    zdConfig* config = zdConfig::Instance();
    const bool reset = config->m_resetColumnWidth;
    config->m_resetColumnWidth = false;
    return reset;
}

std::array<zdxFolderCompareWindow::ViewChoice, 3> zdxFolderCompareWindow::TakeChoices() const
{
    std::array<ViewChoice, 3> choices;
    for (int side = 1; side <= SideCount(); ++side) {
        const CZDTreeCtrlEx* view = View(side);
        if (!view)
            continue;
        wxArrayTreeItemIds items;
        view->GetSelections(items);
        for (const wxTreeItemId& item : items)
            choices[side - 1].chosen.push_back(view->RecordOf(item));
        choices[side - 1].current = view->RecordOf(view->GetSelection());
    }
    return choices;
}

// A fill makes new rows: without the choice given back, the next key would start from
// the top row and the commands would find nothing chosen.
void zdxFolderCompareWindow::GiveChoices(const std::array<ViewChoice, 3>& choices)
{
    for (int side = 1; side <= SideCount(); ++side) {
        CZDTreeCtrlEx* view = m_views[side - 1];
        if (!view)
            continue;
        const auto itemOf = [&](const directory_result_file_data* record) {
            return record ? m_index.Item(m_index.OfRecord(record), side) : 0;
        };
        for (const directory_result_file_data* record : choices[side - 1].chosen) {
            if (const long item = itemOf(record))
                view->SelectItem(ItemOf(item), wxTreeItemId(), false);
        }
        if (const long item = itemOf(choices[side - 1].current))
            view->SetCurrentItem(ItemOf(item));
    }
}

// Columns and hide lists go into the session record, which the session string keeps.
void zdxFolderCompareWindow::StoreSessionLayout()
{
    for (int side = 1; side <= SideCount(); ++side) {
        stSessionPane& pane = m_frame.Settings().panes[side - 1];
        if (m_views[side - 1])
            pane.columnLayout = m_views[side - 1]->SaveColumnsData();
        wxString hidden;
        m_modes->GetHidePaths(side, hidden);
        pane.hiddenPaths = hidden;
    }
}

std::vector<directory_result_file_data*> zdxFolderCompareWindow::ShownRecords(int side) const
{
    std::vector<directory_result_file_data*> rows;
    const CZDTreeCtrlEx* view = View(side);
    if (!view)
        return rows;
    for (wxTreeItemId row = view->GetNext(view->GetRootItem()); row.IsOk();
         row = view->GetNext(row))
        rows.push_back(view->RecordOf(row));
    return rows;
}

void zdxFolderCompareWindow::OnRowToggled(int, directory_result_file_data* row, bool expanded)
{
    if (m_filling || m_following || !row)
        return;
    if (expanded && CompareNested(row))
        return;
    if (expanded)
        ExpandFolderRow(row, false);
    else
        CollapseFolderRow(row);
    // Refilled after the toolkit's event ends: the row is the event's own.
    m_frame.CallAfter([this, alive = m_alive]() {
        if (!*alive || m_closing.load() || IsComparing())
            return;
        m_modes->Engine().ReNumberItems();
        FillTree(nullptr);
    });
}

// A folder row opens or folds in every pane as its expander makes it; a file row only
// becomes the one row chosen in every pane.
void zdxFolderCompareWindow::OnRowReturn(int side, directory_result_file_data* row)
{
    const CZDTreeCtrlEx* pressed = View(side);
    if (m_filling || m_following || !row || !pressed || IsComparing())
        return;
    const long entry = m_index.OfRecord(row);
    if (row->status & ZdStatusBit(ZD_ST_FOLDER)) {
        // The row's own mark may say open while it shows nothing (a folder not
        // compared yet): the pane shows what the person sees.
        const long item = m_index.Item(entry, side);
        OnRowToggled(side, row, !item || !pressed->IsExpanded(ItemOf(item)));
        return;
    }
    ChooseEntry(entry);
}

void zdxFolderCompareWindow::ChooseEntry(long entry)
{
    m_following = true;
    EachView([&](CZDTreeCtrlEx& view) {
        if (const long item = m_index.Item(entry, view.Side())) {
            view.SelectItem(ItemOf(item));
            view.SetCurrentItem(ItemOf(item));
        }
    });
    m_following = false;
}

void zdxFolderCompareWindow::AfterRun(void (zdxFolderCompareWindow::*step)())
{
    m_frame.CallAfter([this, alive = m_alive, step]() {
        if (!*alive || m_closing.load())
            return;
        if (IsComparing())
            AfterRun(step);
        else
            (this->*step)();
    });
}

void zdxFolderCompareWindow::StepToFirstDifference()
{
    int loaded = 0;
    for (int side = 1; side <= SideCount(); ++side)
        loaded += m_paths[side - 1].empty() ? 0 : 1;
    const long top = m_index.Size() > 0 ? m_index.Item(0, 1) : 0;
    if (loaded < 2 || !top)
        return;
    FolderNavigation& navigation = m_modes->Navigation();
    navigation.Restart();
    const long entry = m_modes->GetNextTreeListItem(top) == 0 ? navigation.Current() : -1;
    if (entry >= 0 && entry < m_index.Size())
        ChooseEntry(entry);
}

// A folder the session did not recurse into is compared when it is opened; the run
// fills the views again when it ends.
bool zdxFolderCompareWindow::CompareNested(directory_result_file_data* row)
{
    if (!NeedsCompareToOpen(*row, SideCount()) || IsComparing())
        return false;
    {
        // A folder the person opens ends the comparing again of those opened before
        // (one left over by a stopped run too): its own run's steps follow it.
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        m_recheck.Clear();
    }
    return CompareBelow(row);
}

bool zdxFolderCompareWindow::CompareBelow(directory_result_file_data* row)
{
    if (IsComparing())
        return false;
    wxString paths[3];
    for (int side = 1; side <= SideCount(); ++side) {
        if ((row->status & ZdStatusBit(ZD_ST_PRESENT + side - 1)) && row->path[side - 1])
            paths[side - 1] = row->path[side - 1];
    }
    m_stop.store(false);
    row->view_flags |= ZD_VIEW_EXPANDED;
    m_modes->GetNestedResult(paths[0], paths[1], paths[2], row);
    return true;
}

void zdxFolderCompareWindow::OnRowSelected(int side, directory_result_file_data* row)
{
    if (m_filling || m_following || !row)
        return;
    m_selectionSide = side;
    m_following = true;
    m_modes->Navigation().Restart();
    MirrorSelection(side, row);
    m_following = false;
    // The keys that moved the selection scroll its view, some of it once the control
    // is idle: the others follow then too.
    OnRowsScrolled(side);
    m_frame.CallAfter([this, alive = m_alive, side]() {
        if (*alive && !m_closing.load())
            OnRowsScrolled(side);
    });
}

// The other panes choose the rows the clicked pane has chosen, added ones (Shift and Ctrl)
// too: each pane shows what a command will act on.
void zdxFolderCompareWindow::MirrorSelection(int side, const directory_result_file_data* row)
{
    const CZDTreeCtrlEx* source = View(side);
    if (!source)
        return;
    wxArrayTreeItemIds chosen;
    source->GetSelections(chosen);
    const long clicked = m_index.OfRecord(row);
    for (int other = 1; other <= SideCount(); ++other) {
        CZDTreeCtrlEx* view = m_views[other - 1];
        if (other == side || !view)
            continue;
        view->UnselectAll();
        for (const wxTreeItemId item : chosen)
            if (const long mirrored = m_index.Item(m_index.OfItem(HandleOf(item)), other))
                view->SelectItem(ItemOf(mirrored), wxTreeItemId(), false);
        if (const long item = m_index.Item(clicked, other))
            view->EnsureVisible(ItemOf(item));
    }
}

void zdxFolderCompareWindow::OnViewClicked(int side)
{
    m_previousSide = m_clickedSide;
    m_clickedSide = side;
}

// The clicked side's text file goes to the file preview; anything else clears it.
void zdxFolderCompareWindow::OnLeftClick(int side)
{
    CZDTreeCtrlEx* view = View(side);
    zdxCompareWindowOwner* owner = m_frame.Owner();
    // A preview no one sees unpacks nothing, nor asks an archive's password.
    if (!view || !owner || m_closing.load() || IsComparing() || !owner->PreviewShows())
        return;
    directory_result_file_data* row = view->RecordOf(view->GetSelection());
    if (!row)
        return;
    const bool archive[3] = {IsArchiveSide(1), IsArchiveSide(2), IsArchiveSide(3)};
    const ArchiveMemberCopy unpack = [this](int archiveSide, const wxString& name,
                                            const wxString& folder) {
        wxString path;
        wxString why;
        return m_archiveSides.PrepareForChangingArchive(archiveSide, name, path, folder, 0, nullptr,
                                                        &why) == 1
                   ? path
                   : wxString();
    };
    wxString path;
    {
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        path = FolderPreviewPath(*row, side, m_mode, archive, *m_detector, unpack);
    }
    owner->PreviewFile(path);
}

// The state bits say which merge directions the row allows: two for each side it is on.
void zdxFolderCompareWindow::OnRowMenu(int side, directory_result_file_data* row)
{
    // The button's press made the view the clicked one already.
    CZDTreeCtrlEx* view = View(side);
    zdxCompareWindowOwner* owner = m_frame.Owner();
    zdxPaneMenuOwner* menus = owner ? owner->PaneMenuOwner() : nullptr;
    if (!view || !menus || m_paths[side - 1].empty())
        return;
    unsigned bits = 0xC0;
    m_menuClick = MenuClick();
    if (row) {
        unsigned archiveSides = 0;
        for (int s = 1; s <= SideCount(); ++s)
            archiveSides |= IsArchiveSide(s) ? 1u << (s - 1) : 0;
        m_candidates.SetCandidates(*row, archiveSides);
        m_menuClick.hasRow = true;
        for (int s = 1; s <= SideCount(); ++s) {
            if (row->status & ZdStatusBit(ZD_ST_PRESENT + s - 1)) {
                m_menuClick.presence |= 1u << (s - 1);
                bits |= 3u << (2 * (s - 1));
            }
        }
        m_menuClick.folder = (row->status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
        m_lastRowIsFile = !m_menuClick.folder;
    }
    menus->ShowPaneContextMenu(*view, side, view->ScreenToClient(wxGetMousePosition()), bits);
    m_menuClick = MenuClick();
}

// The other views follow each way the settings keep in step.
void zdxFolderCompareWindow::OnRowsScrolled(int side)
{
    const CZDTreeCtrlEx* source = View(side);
    const zdConfig* config = zdConfig::Instance();
    if (m_following || !source)
        return;
    m_following = true;
    const bool vertical = !config || config->m_verticalScrollSynch;
    const bool horizontal = !config || config->m_horizontalScrollSynch;
    EachView([&](CZDTreeCtrlEx& view) {
        if (&view != source)
            view.FollowScroll(
                vertical ? source->GetScrollPos(wxVERTICAL) : view.GetScrollPos(wxVERTICAL),
                horizontal ? source->GetScrollPos(wxHORIZONTAL) : view.GetScrollPos(wxHORIZONTAL));
    });
    m_following = false;
}

void zdxFolderCompareWindow::OnColumnResized(int side, int columnId, int width, bool ended)
{
    if (m_frame.FolderOptions().GetSyncColWidth(-1))
        m_modes->MakeEqualColumns1(side, width, columnId);
    if (ended)
        StoreSessionLayout();
}

// Off, the widths the user gave (and the session string kept) stay as they are.
bool zdxFolderCompareWindow::AutoResizeColumns()
{
    const zdConfig* settings = zdConfig::Instance();
    return !settings || settings->m_autoResizeColumnsToFitContents;
}

void zdxFolderCompareWindow::OnHeaderClick(int side, int columnId)
{
    if (!IsComparing())
        m_modes->SortItems(side, columnId, nullptr);
}

std::vector<FolderChooserItem> zdxFolderCompareWindow::ColumnChooser(int side)
{
    FolderChooserState state;
    state.side = side;
    state.mode = m_mode;
    state.crcConfirmed = GetCRCConfirmed();
    for (int s = 1; s <= SideCount(); ++s) {
        for (int column = 1; column <= 7 && m_views[s - 1]; ++column)
            state.shown[s - 1][column] = m_views[s - 1]->ColumnList().IsColOn(column);
    }
    const CZDTreeCtrlEx* view = View(side);
    state.locked = view && view->IsRightClickedColumnLocked();
    return BuildColumnChooser(state);
}

void zdxFolderCompareWindow::OnHeaderRightClick(int side)
{
    CZDTreeCtrlEx* view = View(side);
    zdxCompareWindowOwner* owner = m_frame.Owner();
    if (!view || !owner)
        return;
    wxMenu menu;
    for (const FolderChooserItem& item : ColumnChooser(side)) {
        if (item.id == 0) {
            menu.AppendSeparator();
        } else if (item.check) {
            menu.AppendCheckItem(item.id, item.text);
            menu.Check(item.id, item.checked);
        } else {
            menu.Append(item.id, item.text);
        }
    }
    if (menu.GetMenuItemCount() == 0)
        return;
    menu.Bind(wxEVT_MENU, [this](wxCommandEvent& event) { RunColumnChooser(event.GetId()); });
    owner->ShowMenu(*view, menu, view->ScreenToClient(wxGetMousePosition()));
}

void zdxFolderCompareWindow::RunColumnChooser(int id)
{
    const FolderChooserCommand command = FolderChooserCommandOf(id);
    CZDTreeCtrlEx* view = View(command.side);
    if (!view || IsComparing())
        return;
    switch (command.kind) {
    case FolderChooserCommand::Column:
        // Checksums exist only once a checksum compare was confirmed.
        if (command.column == ZD_COL_CRC && !view->IsColOn(ZD_COL_CRC) && !GetCRCConfirmed())
            break;
        view->ShowHideColumn(command.column, !view->IsColOn(command.column));
        FillTree(nullptr); // cells of a column shown again are filled
        break;
    case FolderChooserCommand::SortByStatus:
        m_modes->SortItems(command.side, command.column, nullptr);
        break;
    case FolderChooserCommand::Lock:
        view->LockColumn();
        StoreSessionLayout();
        break;
    case FolderChooserCommand::None:
        break;
    }
}

wxString zdxFolderCompareWindow::CellText(const directory_result_file_data* row, int side,
                                          int column)
{
    // Job workers update rows and their texts under the lock.
    std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
    const wxString text = m_modes->GetItemText(row, side, column, false);
    // A name is shown whole on its one line, whatever bytes it holds.
    return column == ZD_COL_NAME ? ShownName(text) : text;
}

int zdxFolderCompareWindow::NavigationColour()
{
    return static_cast<int>(FolderNavigationIndex());
}

int zdxFolderCompareWindow::SelectionSide() const
{
    const wxWindow* focus = wxWindow::FindFocus();
    for (int side = 1; side <= SideCount() && focus; ++side) {
        const CZDTreeCtrlEx* view = View(side);
        if (view && (focus == view || view->IsDescendant(const_cast<wxWindow*>(focus))))
            return side;
    }
    return m_selectionSide;
}

unsigned zdxFolderCompareWindow::MergeRowPresence()
{
    if (m_menuClick.hasRow)
        return m_menuClick.presence;
    // A comparison or job writes the rows' status: nothing is merged meanwhile.
    if (IsComparing() || IsJobRunning())
        return 0;
    const std::vector<directory_result_file_data*> rows = SelectedRows();
    if (rows.empty() || !rows.front())
        return 0;
    std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
    // The presence bits are the status's lowest, one a side.
    const uint64_t sides = (uint64_t{1} << SideCount()) - 1;
    return static_cast<unsigned>(rows.front()->status & kZdPresentMask & sides);
}

std::vector<directory_result_file_data*> zdxFolderCompareWindow::SelectedRows()
{
    std::vector<directory_result_file_data*> rows;
    const int side = SelectionSide();
    CZDTreeCtrlEx* view = View(side) ? View(side) : m_views[0];
    if (!view)
        return rows;
    wxArrayTreeItemIds items;
    view->GetSelections(items);
    for (const wxTreeItemId item : items) {
        if (directory_result_file_data* record = view->RecordOf(item))
            rows.push_back(record);
    }
    return rows;
}

void zdxFolderCompareWindow::SetStatusPaneText(int pane, const wxString& text)
{
    if (m_frame.Owner())
        m_frame.Owner()->SetStatusText(pane, text);
}

void zdxFolderCompareWindow::EnableGotoNext(bool enable)
{
    m_frame.EnableNextPrev(enable, m_frame.PreviousEnabled());
}

void zdxFolderCompareWindow::EnableGotoPrev(bool enable)
{
    m_frame.EnableNextPrev(m_frame.NextEnabled(), enable);
}

bool zdxFolderCompareWindow::CanStepToDifference(bool previous) const
{
    return !IsComparing() && !IsJobRunning() && !m_closing.load() && m_index.Size() > 0 &&
           (previous ? m_frame.PreviousEnabled() : m_frame.NextEnabled());
}

wxString zdxFolderCompareWindow::GetPathBoxText(int side)
{
    const zdxComboBox* box = m_frame.FolderBox(side);
    return box ? box->GetValue() : wxString();
}

void zdxFolderCompareWindow::SetPathBoxText(int side, const wxString& text)
{
    zdxComboBox* box = m_frame.FolderBox(side);
    if (box && box->GetValue() != text)
        box->ChangeValue(text);
}

// The side's folder as its box shows it: a server's address in its written form, a local
// folder or archive without the separator the engine's path ends in.
wxString zdxFolderCompareWindow::SelectFileName(int side)
{
    if (side < 1 || side > 3)
        return wxString();
    if (m_remote[side - 1])
        return orv::WrittenProgramAddress(m_remoteUrl[side - 1]);
    wxString path = m_paths[side - 1];
    if (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    return path;
}

void zdxFolderCompareWindow::EnableGoButton()
{
    m_frame.EnableGoButton(CanCompare());
}

void zdxFolderCompareWindow::AfterValidation(bool wholeRun)
{
    if (RecheckOpenedFolders(wholeRun))
        return;
    AfterResultShown(wholeRun);
}

void zdxFolderCompareWindow::AfterResultShown(bool wholeRun)
{
    const zdConfig* config = zdConfig::Instance();
    if (wholeRun && config && config->m_moveToFirstDifferenceAfterComparing)
        AfterRun(&zdxFolderCompareWindow::StepToFirstDifference);
    if (wholeRun)
        m_frame.CallAfter([this, alive = m_alive]() {
            if (*alive && !m_closing.load())
                m_frame.FolderResultShown();
        });
    if (m_expandAfterRun)
        AfterRun(&zdxFolderCompareWindow::ExpandAfterRun);
    if (m_onCompleted)
        m_frame.CallAfter([this, alive = m_alive]() {
            if (*alive && !m_closing.load() && m_onCompleted)
                m_onCompleted();
        });
    // A repack stopped before this comparison, or a run that did not do every item: its
    // word replaces the comparison's own.
    m_frame.CallAfter([this, alive = m_alive]() {
        wxString note = *alive ? m_archiveSides.TakeStopNote() : wxString();
        if (*alive && note.empty())
            note = m_runs->TakeEndWord();
        if (!note.empty()) {
            m_frame.SetStatusText(note);
            m_frame.ShowStatusNote();
        }
    });
}

void zdxFolderCompareWindow::SetShowFilter(int filter)
{
    if (filter < 0 || filter > 2 || IsComparing())
        return;
    m_showFilter = filter;
    m_frame.SetShowMode(filter); // the window's view rules read it
    m_frame.FolderOptions().SetFilterDirHide(kShowFilterBits[filter], -1);
    zdShowFilter::SetApplicationFilter(kShowFilterBits[filter]);
    UpdateTreeItems();
}

int zdxFolderCompareWindow::GetFilterDirHide()
{
    return m_frame.FolderOptions().GetFilterDirHide(-1);
}

void zdxFolderCompareWindow::UpdateTreeItems()
{
    if (IsComparing())
        return;
    {
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        ShowExpandedRows(m_modes->Engine().GetRootItem());
    }
    m_modes->Engine().ReNumberItems();
    FillTree(nullptr);
    EachView([](CZDTreeCtrlEx& view) { view.SetVerticalScrollPosition(0); });
}

bool zdxFolderCompareWindow::ShowFiltersAvailable() const
{
    int loaded = 0;
    for (int side = 1; side <= SideCount(); ++side)
        loaded += m_paths[side - 1].empty() ? 0 : 1;
    return loaded >= 2 && !IsComparing() && !m_closing.load();
}

void zdxFolderCompareWindow::Swap(int a, int b)
{
    if (a == b || a < 1 || b < 1 || a > SideCount() || b > SideCount() || IsComparing())
        return;
    {
        std::lock_guard<std::recursive_mutex> hold(m_sideLock);
        std::swap(m_paths[a - 1], m_paths[b - 1]);
        std::swap(m_archiveType[a - 1], m_archiveType[b - 1]);
        std::swap(m_archivePath[a - 1], m_archivePath[b - 1]);
        // A server side stays a server side: its address, account and fetched copies go
        // with it, or the other side's folder would be read and written as the server's.
        std::swap(m_remote[a - 1], m_remote[b - 1]);
        std::swap(m_remoteUrl[a - 1], m_remoteUrl[b - 1]);
        std::swap(m_remoteAddress[a - 1], m_remoteAddress[b - 1]);
        std::swap(m_accountSettled[a - 1], m_accountSettled[b - 1]);
        m_localCopies.Swap(a, b);
        UpdateArchiveSide(a);
        UpdateArchiveSide(b);
    }
    SwapSessionPanes(a, b);
    // Marked and hidden paths go with their folders, each side's list replaced whole.
    m_modes->HideLists().SwapSides(a, b);
    // The boxes and the tab name the sides in their new order from now on, not from the
    // end of the run; each box's history has its side's path on top.
    for (const int side : {a, b}) {
        const wxString path = SelectFileName(side);
        SetPathBoxText(side, path);
        zdxComboBox* box = m_frame.FolderBox(side);
        if (box && !path.empty())
            box->InsertString(path);
    }
    m_frame.UpdateTabCaption(false);
    Go();
}

// The session record names the sides in their new order, so a session kept after the
// flip comes back so; the column layouts stay with the views, which do not move.
void zdxFolderCompareWindow::SwapSessionPanes(int a, int b)
{
    stSessionPane& first = m_frame.Settings().panes[a - 1];
    stSessionPane& second = m_frame.Settings().panes[b - 1];
    std::swap(first, second);
    std::swap(first.columnLayout, second.columnLayout);
}

std::pair<int, int> zdxFolderCompareWindow::FlipPair() const
{
    if (m_mode != 2)
        return {1, 2};
    const int a = std::min(m_previousSide, m_clickedSide);
    const int b = std::max(m_previousSide, m_clickedSide);
    if (a < 1 || a == b)
        return {0, 0};
    return {a, b};
}

void zdxFolderCompareWindow::ExpandAllRows()
{
    if (IsComparing())
        return;
    // Folders that were never compared (a session that does not recurse) are compared
    // now, whole; the rows open once that run is shown.
    if (!Recursive()) {
        m_frame.FolderOptions().SetRecursy(1, -1);
        m_expandAfterRun = true;
        Go();
        return;
    }
    ShowAllRows(true);
}

// The run Expand All started has ended (its workers too): recursion goes off again and
// every row opens.
void zdxFolderCompareWindow::ExpandAfterRun()
{
    if (!m_expandAfterRun)
        return;
    m_expandAfterRun = false;
    m_frame.FolderOptions().SetRecursy(0, -1);
    ShowAllRows(true);
}

void zdxFolderCompareWindow::CollapseAllRows()
{
    if (!IsComparing())
        ShowAllRows(false);
}

void zdxFolderCompareWindow::ShowAllRows(bool expand)
{
    {
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        for (directory_result_file_data* row = m_modes->Engine().GetRootItem(); row;
             row = row->next) {
            if (expand)
                ExpandFolderRow(row, true);
            else
                CollapseFolderTree(row);
        }
    }
    m_modes->Engine().ReNumberItems();
    FillTree(nullptr);
}

bool zdxFolderCompareWindow::Recursive() const
{
    return m_frame.FolderOptions().GetRecursy(-1) != 0;
}

void zdxFolderCompareWindow::ToggleRecursive()
{
    m_frame.FolderOptions().SetRecursy(Recursive() ? 0 : 1, -1);
    m_modes->Engine().SetReCompare(1);
    EnableGoButton();
}

bool zdxFolderCompareWindow::IgnoresTimestamps() const
{
    return m_frame.FolderOptions().GetIgnoreTimestampDifferences(-1) != 0;
}

void zdxFolderCompareWindow::ToggleIgnoreTimestamps()
{
    m_frame.FolderOptions().SetIgnoreTimestampDifferences(IgnoresTimestamps() ? 0 : 1, -1);
    m_modes->Engine().SetReCompare(1);
    EnableGoButton();
}

int zdxFolderCompareWindow::CompareMethod() const
{
    return m_frame.FolderOptions().GetFMSCompareMethod();
}

void zdxFolderCompareWindow::SetCompareMethod(int method)
{
    if (method == CompareMethod())
        return;
    m_frame.FolderOptions().SetFMSCompareMethod(method);
    m_modes->Engine().SetReCompare(1);
    EnableGoButton();
}

void zdxFolderCompareWindow::UpToParentFolders()
{
    for (int side = 1; side <= SideCount(); ++side)
        if (DirTreeFrame* pane = m_frame.GetDirFrm(side))
            pane->SetUpFolderOnClick();
}

void zdxFolderCompareWindow::AskSideFolder(int side)
{
    DirTreeFrame* pane = side >= 1 && side <= SideCount() ? m_frame.GetDirFrm(side) : nullptr;
    if (zdxDirAddressBar* bar = pane ? pane->GetAddressBar() : nullptr)
        bar->OnOpenFolderClicked();
}

bool zdxFolderCompareWindow::AskMatchFilter(wxString& filter)
{
    CSetFolderFiltersDlg dialog(&m_frame, filter);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    filter = dialog.m_filter;
    return true;
}
