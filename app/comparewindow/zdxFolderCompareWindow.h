// The compare window's folder session: the host of the folder controller (CDirModes)
// and the owner of the side views. It hands each run the session's settings, brings
// the engine's validation to the user-interface thread, fills the views row for row
// (a placeholder row where a side lacks the entry) with status images and colours,
// and keeps the panes in step on expansion and selection. Its runs report progress
// through the compare window's session progress. The compare window owns it while
// its folder layout exists; a closing window ends its work (EndWork) before any part
// of the window goes, since the workers reach the window until they are joined.
#pragma once

#include "Widgets/CStatusToIndex.h"
#include "comparewindow/model/BusyCursorCount.h"
#include "comparewindow/model/FolderArchiveSides.h"
#include "comparewindow/model/FolderJob.h"
#include "comparewindow/model/FolderOpenCandidates.h"
#include "comparewindow/model/FolderRowIndex.h"
#include "comparewindow/model/FolderRowOpening.h"
#include "comparewindow/model/FolderStatusDecoding.h"
#include "comparewindow/model/FolderTextPairs.h"
#include "comparewindow/model/SyncFolderJobs.h"
#include "comparewindow/zdxFolderRowPainter.h"
#include "folders/ArchiveLister.h"
#include "folders/FolderColumnTexts.h"
#include "folders/FolderDateTimeFormat.h"
#include "folders/FolderWorker.h"
#include "folders/ReaderArchiveLister.h"
#include "folders/RemoteLocalCopies.h"
#include "foldersession/CDirModes.h"
#include "foldersession/FolderExpansion.h"
#include "foldersession/FolderSessionHost.h"
#include "foldersession/FolderSideCheck.h"
#include "foldersession/OpenedFolderRecheck.h"
#include "folderview/FolderViewOwner.h"
#include "folderview/model/FolderColumnChooser.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>
#include <wx/gdicmn.h>

class CZDTreeCtrlEx;
class CZD_TreeCombo;
struct FolderCopyDirection;
struct FolderCopyPlan;
struct FolderFillSide;
struct FolderFillStep;
class wxTreeItemId;
class wxWindow;
class zdMDIChildFrame;
class zdxFolderRunHost;

class zdxFolderCompareWindow : public FolderSessionHost, public FolderViewOwner
{
public:
    // mode: 1 folder, 2 3-way folder, 7 synchronisation.
    zdxFolderCompareWindow(zdMDIChildFrame& frame, int mode);
    ~zdxFolderCompareWindow() override;

    // The views, made as children of their pane parents (side 1-3; side 3 in mode 2 only).
    CZDTreeCtrlEx* MakeView(int side, wxWindow* parent);
    CZDTreeCtrlEx* View(int side) const;
    CDirModes& Modes() { return *m_modes; }
    const SyncSessionOptions& SyncOptions() const { return m_modes->SyncOptions(); }
    int Mode() const { return m_mode; }
    // A path for side 1-3 as the user gave it: a folder that opens, or an archive file,
    // is taken; anything else unloads the side and (unless quiet) says why. Answers
    // what the path is.
    FolderSideKind LoadSide(int side, const wxString& path, bool quiet = false);
    // A side's path without a check; an empty path unloads the side.
    void SetSidePath(int side, const wxString& path);
    // What the session keeps for a remote side whose account was settled: an address
    // naming that account, so the next start asks nobody again; empty for other sides.
    wxString SessionSidePath(int side) const;
    // Every side is loaded, or typed(side) says a path was typed for it that Go takes
    // first, and nothing runs.
    bool CanCompare(const std::function<bool(int)>& typed = {}) const;
    // Before a comparison: false when a side's folder or archive has gone (said).
    bool SidesExist() const;
    // The side was loaded from an archive file.
    bool IsArchiveSide(int side) const;
    // Go: compares the sides; false when a run goes on, a side is missing or the user
    // cancelled the choice of a remote side's account.
    bool Go();
    bool IsComparing() const { return m_modes->IsComparing(); }
    // A basic comparison judges remote sides by their listings alone ("AvoidDownload").
    bool GetNoDownloadMode() const;
    // Removes the local copies of side's remote files (of every side's with allSides);
    // true when each removal tried worked.
    bool DeleteTmpFTPFiles(int side, bool allSides);
    void Stop() { m_stop.store(true); }
    // Stops every run and job and joins their workers; nothing runs again.
    void EndWork();
    // Show All (0), Show Differences (1), Show Matching (2): which rows are shown.
    void SetShowFilter(int filter);
    int ShowFilter() const { return m_showFilter; }
    // The rows shown again under the session's hide filter and hide lists, from the top.
    void UpdateTreeItems();
    // The hide filter may change: at least two sides loaded and no run going.
    bool ShowFiltersAvailable() const;
    // Swaps sides a and b (1-3) and shows the result of comparing them the other way.
    void Swap(int a, int b);
    // The pair the flip command swaps: 1-2, or in 3-way the previous and the active
    // view; {0, 0} when they are the same view.
    std::pair<int, int> FlipPair() const;
    // Expand All: every row of every view, comparing the folders not compared yet;
    // Collapse All: every row folded.
    void ExpandAllRows();
    void CollapseAllRows();
    // The session's include-subfolders option, and Recurse toggling it.
    bool Recursive() const;
    void ToggleRecursive();
    // The session's "Ignore timestamp differences", for the next comparison.
    bool IgnoresTimestamps() const;
    void ToggleIgnoreTimestamps();
    // The session's folder compare method (0 basic, 1 full, 2 smart); a new one marks
    // the result for a new comparison.
    int CompareMethod() const;
    void SetCompareMethod(int method);
    // Each side's folder pane moves to its parent folder.
    void UpToParentFolders();
    // Asks for a folder for side (1-3), as the side's Open button does; a cancel leaves
    // the side as it was.
    void AskSideFolder(int side);
    // Stores a typed ignore filter without its empty entries.
    bool SetValueIgnoreFolderComp(const wxString& text);
    // "Active Filters:" and the filters that are on; empty with none.
    wxString FiltersStatusText() const;
    // File Filter: asks for the match filter; a new one marks the result for a new
    // comparison.
    void AskFileFilter() { m_modes->OnFileFilter(); }
    // Next (Previous) Difference may run: rows shown, a difference among them, and no
    // comparison or job going.
    bool CanStepToDifference(bool previous) const;
    // Next (previous) difference from the first side's selection; without one, the
    // second side's selected item is answered and nothing moves. Answers the item.
    long GetNextNavigation(bool previous);
    // Accept All in direction 0-5 (1->2, 1->3, 2->1, 2->3, 3->1, 3->2): asks, then hands
    // the copy job to the job maker. false when nothing was run.
    bool AcceptAllDM(int direction);
    // The selected rows (a folder with its shown rows) copied in direction 0-5, asked
    // first as Accept All asks; false when nothing was run.
    bool MergeSelectedDM(int direction);
    // The delete command: the selected rows (with their shown contents) deleted on the
    // sides prompt chooses for each item, on the job worker; false, with the reason
    // said, when nothing was run.
    bool DeleteSelectedRows(SyncFolderJob::DeletePrompt prompt);
    // Runs a job its builder confirmed on the session's job worker (remove: a delete
    // job); false, with the reason said, when it cannot run.
    bool MergeFolders(std::unique_ptr<FolderJob> job, bool remove);
    // Start Sync: the synchronisation of the two sides the controller's plan gives,
    // once the user confirmed it, on the job worker. progress gets the percentage done
    // on the user-interface thread; the end is said there with what failed.
    bool StartSync(std::function<void(int percent)> progress);
    // A new session synchronising side from to side to (1 to 3): their folders, or with
    // useSelection the selected row's entries on them. Nothing when one is missing.
    void CreateSyncSession(int from, int to, bool useSelection);
    // A session saved an entry opened from an archive side: the archive is written
    // again at once, unless a comparison or job runs (a refresh or the close writes it).
    void WriteBackSavedEntries();
    bool IsJobRunning() const;
    // Whether a side is on a server; the upload dialog of those sides, modal.
    bool HasRemoteSide() const { return m_remote[0] || m_remote[1] || m_remote[2]; }
    void ShowUploadDialog();
    zdxFolderRunHost& Runs() { return *m_runs; }
    // Who makes the copy jobs (not owned; null: the folder synchronisation's jobs).
    void SetJobMaker(FolderJobMaker* maker) { m_jobs = maker ? maker : &m_syncJobs; }
    const FolderRowIndex& RowIndex() const { return m_index; }
    FolderArchiveSides& ArchiveSides() { return m_archiveSides; }
    // The rows a right click offered and the pane selections the load commands made;
    // the next opening of a row takes the selections and clears them.
    FolderOpenCandidates& OpenCandidates() { return m_candidates; }
    // A new compare window of mode with the paths of its panes (empty: none), once the
    // current event is over.
    void OpenComparison(int mode, const wxString (&paths)[3]);
    // The views take the display settings (stripes, icons, date alignment) and show the
    // rows again with them.
    void ApplyDisplaySettings();
    // Takes the user's date format from the settings; the dates shown are made again
    // when it changed.
    void TakeDateFormat();
    // The painter of result rows as a side's view lays them out (for printouts).
    zdxFolderRowPainter RowPainter(int side);
    // The sides the session compares: 3 in a 3-way session, else 2.
    int SideCount() const { return m_mode == 2 ? 3 : 2; }
    // Runs when a comparison was shown.
    void SetOnCompleted(std::function<void()> done) { m_onCompleted = std::move(done); }

    // FolderViewOwner.
    void OnRowToggled(int side, directory_result_file_data* row, bool expanded) override;
    void OnRowSelected(int side, directory_result_file_data* row) override;
    void OnRowActivated(int side, directory_result_file_data* row) override;
    void OnRowReturn(int side, directory_result_file_data* row) override;
    void OnHeaderClick(int side, int columnId) override;
    void OnHeaderRightClick(int side) override;
    void OnViewClicked(int side) override;
    void OnCellPressed(int side, directory_result_file_data* row, int columnId,
                       const wxRect& cell) override;
    void OnLeftClick(int side) override;
    void OnRowMenu(int side, directory_result_file_data* row) override;
    void OnRowsScrolled(int side) override;
    void OnColumnResized(int side, int columnId, int width, bool ended) override;
    // The column chooser of a side, and what choosing one of its items does.
    std::vector<FolderChooserItem> ColumnChooser(int side);
    void RunColumnChooser(int id);
    wxString CellText(const directory_result_file_data* row, int side, int column) override;

    // FolderCompareHost.
    FolderRunSettings GetRunSettings() override;
    // The settings with the sides' paths of the same moment, as a run starts with them.
    FolderRunSettings RunSettingsAndPaths(wxString paths[3]);
    bool IsStopped() override { return m_stop.load(); }
    std::unique_ptr<zdxProgressReporter> MakeProgress() override;
    TextPairAnswer CompareTextFiles(const wxString& pathA, const wxString& pathB) override
    {
        return m_textPairs.Compare(pathA, pathB);
    }
    bool ArchivedFileCopy(wxString& path, wxString& why) override
    {
        return m_archiveSides.ReadableCopy(path, &why);
    }
    void ReportReadError() override;
    FileKindDetector& KindDetector() override { return *m_detector; }
    ArchiveLister& Archives() override { return m_archives; }
    FolderColumnTexts& ColumnTexts() override { return m_texts; }
    wxString DateTimeFormat() override { return m_dateFormat.GetFormat(); }
    void RequestValidation(unsigned remoteFlags) override;
    void WriteRunReport(const FolderRunReport& report) override;
    void SubFolderScanThread(stDirScanParams& params) override;
    void CompareFolderThread(stDirCompareParamsNew& params) override;
    bool IsClosePending() override { return m_closing.load(); }
    bool IsFTPFileDeleted(int side, const wxString& path) override;
    bool GetResultOnly() override { return m_resultOnly.load(); }
    void SetResultOnly(bool value) override { m_resultOnly.store(value); }
    bool HasFolderPane() override { return View(1) != nullptr; }
    int GetFilterDirHide() override;
    // The last run judged its remote sides by the servers' checksums.
    bool GetCRCConfirmed() override { return m_crcConfirmed.load() != 0; }
    void SetSummary(const int32_t* counts, bool allIdentical) override;
    void ExpandItem(directory_result_file_data* row) override { ExpandFolderRow(row, false); }
    void ExpandAll(directory_result_file_data* row, bool recursive) override
    {
        ExpandFolderRow(row, recursive);
    }

    // FolderSessionHost.
    FolderView* GetView(int side) override;
    wxString GetSidePath(int side) override;
    int GetSortColumn() override { return m_sortColumn; }
    void SetSortColumn(int position) override { m_sortColumn = position; }
    int GetSortDirection() override { return m_sortDirection; }
    void SetSortDirection(int direction) override { m_sortDirection = direction; }
    bool SortRows(int side, int column, directory_result_file_data* row) override;
    void FillTree(directory_result_file_data* row) override;
    std::vector<stDirTreeListIndex>& ShownRowIndex() override { return m_index.Entries(); }
    int NavigationColour() override;
    void EnableGotoNext(bool enable) override;
    void EnableGotoPrev(bool enable) override;
    wxString GetPathBoxText(int side) override;
    void SetPathBoxText(int side, const wxString& text) override;
    wxString SelectFileName(int side) override;
    std::vector<directory_result_file_data*> SelectedRows() override;
    bool IsBusy() override { return m_closing.load() || IsComparing() || IsJobRunning(); }
    void SetStatusPaneText(int pane, const wxString& text) override;
    void RefreshFolders() override { Go(); }
    bool AskMatchFilter(wxString& filter) override;
    void SetMatchFilter(const wxString& filter) override { m_matchFilter = filter; }
    void EnableGoButton() override;
    bool AutoResizeColumns() override;
    void AfterValidation(bool wholeRun) override;
    void RunStarting(directory_result_file_data* below) override;
    void compareStart(stCompareParams& params) override;
    // A folder job's side on the server root, at the address the side was opened with.
    std::shared_ptr<RemoteSyncSide> MakeRemoteSide(const wxString& root, wxString& why);
    void compare_dir_Nested(stCompareParams& params) override;

    // The view clicked last (the active pane) and the one before it.
    int ClickedSide() const { return m_clickedSide; }
    int PreviousSide() const { return m_previousSide; }
    // The row of the right-click whose menu is being built.
    struct MenuClick
    {
        bool hasRow = false;
        unsigned presence = 0; // bits 0-2: on side 1-3
        bool folder = false;
    };
    const MenuClick& MenuRow() const { return m_menuClick; }
    // Bits 0-2: the sides (1-3) of the row the merge commands take: the right-clicked
    // row while its menu is open, else the first selected row; 0 without one.
    unsigned MergeRowPresence();
    bool LastRowIsFile() const { return m_lastRowIsFile; }

    // Rows shown in a view, in display order, as their records (null: placeholder-free
    // rows only ever hold records).
    std::vector<directory_result_file_data*> ShownRecords(int side) const;

private:
    // Each remote side the user has not tied to an account yet gets one: where several
    // serve its server the user chooses, once for all the sides on it. False when the
    // user cancelled.
    bool SettleRemoteAccounts();
    // A side's path for a synchronisation in a new session, empty when the side has
    // none; nullopt when the selected row, used instead, has no entry there.
    std::optional<wxString> SyncSidePath(int side, bool useSelection);
    // What opening a row takes from the session and the settings.
    FolderOpenContext OpenContext();
    // A binary comparison's panes on this session's server sides: each file is fetched
    // and held for the upload dialog on a worker, then open runs. False when none is on
    // a server side or they cannot be held now (a job writes the download folders).
    bool HoldServerFiles(const wxString (&paths)[3], std::function<void()> open);
    // Tells the window's owner that a run or job has started.
    void WorkStarted();
    // A start the checksum question's Abort ended: Go is there to start again.
    void AfterAbortedStart();
    // The side whose selection the commands take: the view with the keyboard focus,
    // else the one whose selection the user changed last.
    int SelectionSide() const;
    // The copy of the rows the plan maker takes, asked and handed to the job worker; a
    // plan maker may refuse the copy, saying why.
    using PlanMaker = std::function<FolderCopyPlan(directory_result_file_data*,
                                                   const FolderCopyDirection&, wxString& refusal)>;
    bool CopyRows(int direction, const PlanMaker& makePlan);
    void AppendRow(const FolderFillStep& step);
    // The view's drop-down of actions, its hidden child.
    void MakeActionChoice(CZDTreeCtrlEx& view, int side);
    // The row's action on side was chosen in the side's drop-down, which changed it.
    void OnActionChosen(int side, directory_result_file_data* row);
    // The drop-downs of the sides' action cells are hidden.
    void HideActionChoices();
    // The rows chosen in a view and its current row, kept across a fill by their records.
    struct ViewChoice
    {
        std::vector<directory_result_file_data*> chosen;
        directory_result_file_data* current = nullptr;
    };
    std::array<ViewChoice, 3> TakeChoices() const;
    // Takes and clears a pending Reset Column Widths request.
    static bool TakeResetColumnWidths();
    // The rows the user marked take the theme's mark fill in every view, over the
    // stripes.
    void HighlightMarked();
    void GiveChoices(const std::array<ViewChoice, 3>& choices);
    // Opening row compares it first when it was never compared (CompareBelow).
    bool CompareNested(directory_result_file_data* row);
    // A comparison of the folder row and what is below it, on the nested worker.
    bool CompareBelow(directory_result_file_data* row);
    // Worker thread, as a run's result is validated (tree lock held): true while the
    // folders opened below a whole run of a session that does not recurse are compared
    // again, which hold back the steps after a shown result until the last of them.
    bool RecheckOpenedFolders(bool wholeRun);
    // Once a run's workers ended: the next opened folder is compared, or the steps
    // after a shown result are taken for them all.
    void RecheckNextFolder();
    void EndRecheck();
    // Output summary, status word and first difference, once a result is shown whole.
    void AfterResultShown(bool wholeRun);
    // The shown row of an index entry becomes the one chosen in every view.
    void ChooseEntry(long entry);
    void MirrorSelection(int side, const directory_result_file_data* row);
    // Runs step once the run's workers have ended too (they end after the result is
    // shown), unless the session goes first.
    void AfterRun(void (zdxFolderCompareWindow::*step)());
    // "Move the view to First Difference after Comparing": the first differing row
    // below the top one is chosen, as Next Difference finds it.
    void StepToFirstDifference();
    void StoreSessionLayout();
    // Every row of every view opened (expand) or folded.
    void ShowAllRows(bool expand);
    void ExpandAfterRun();
    int RowImage(const directory_result_file_data& row, const FolderFillSide& side);
    void GiveImages(int side);
    static void GiveDisplaySettings(CZDTreeCtrlEx& view);
    void EachView(const std::function<void(CZDTreeCtrlEx&)>& step);
    // The archive sides learn what side's path now is.
    void UpdateArchiveSide(int side);
    // The session record's panes of sides a and b exchanged.
    void SwapSessionPanes(int a, int b);
    // Entries opened from an archive side and saved since are written back into their
    // archives before the sides are compared again.
    void WriteBackEditedEntries();
    // As the session goes every change not yet in its archive is written back; what
    // cannot be written stays in the session's work folder, which is kept, and the
    // user is told which archive failed, why, and where the changes are.
    void WriteBackAtClose();

    zdMDIChildFrame& m_frame;
    int m_mode;
    std::unique_ptr<FileKindDetector> m_detector;
    ReaderArchiveLister m_archives;
    FolderColumnTexts m_texts;
    FolderDateTimeFormat m_dateFormat;
    CStatusToIndex m_singleImages;
    CStatusToIndex m_pairImages;
    CZDTreeCtrlEx* m_views[3] = {};
    // Each view's drop-down of its action cells, the view's child.
    CZD_TreeCombo* m_actionChoices[3] = {};
    wxSize m_actionChoiceSize;
    // A side may be typed while the comparison's worker reads the sides it starts with.
    std::recursive_mutex m_sideLock;
    wxString m_paths[3];
    // An archive side: its type code and file; 0 and empty for a folder side.
    uint64_t m_archiveType[3] = {};
    wxString m_archivePath[3];
    // A remote side: its address as given, the account serving it and its folder on the
    // server, and whether that account is settled (the only one, or the user's choice).
    bool m_remote[3] = {};
    wxString m_remoteUrl[3];
    orv::RemoteAddress m_remoteAddress[3];
    bool m_accountSettled[3] = {};
    // What basic comparisons fetched of the remote sides.
    RemoteLocalCopies m_localCopies;
    // Fetches the server files a binary comparison opens into their sides' download
    // folders; joined by EndWork.
    FolderWorker m_serverFetch;
    // The checksum settlement of the last whole run, which its nested runs keep.
    std::atomic<int> m_crcConfirmed{0};
    std::atomic<int> m_crcCommand{0};
    // Each shown record's row in each view while the views hold the last fill.
    FolderRowIndex m_index;
    FolderStatusDecoding m_status;
    // The archive sides' unpack folders, pending operations and repack.
    FolderArchiveSides m_archiveSides;
    SyncFolderJobs m_syncJobs{
        [this]() -> std::recursive_mutex& { return m_modes->Engine().TreeLock(); },
        [this]() { return m_closing.load() || m_stop.load(); }, &m_archiveSides};
    FolderJobMaker* m_jobs = &m_syncJobs;
    std::unique_ptr<zdxFolderRunHost> m_runs;
    int m_sortColumn = 0;
    int m_sortDirection = 1;
    int m_showFilter = 0;
    wxString m_matchFilter;
    int m_clickedSide = 1;
    int m_previousSide = 0;
    // The pane whose selection the user changed last: the others show only its row
    // under the caret, so the commands take their rows from it.
    int m_selectionSide = 1;
    MenuClick m_menuClick;
    bool m_lastRowIsFile = false;
    bool m_expandAfterRun = false; // Expand All switched recursion on for one run
    OpenedFolderRecheck m_recheck; // guarded by the result tree's lock
    bool m_filling = false;
    bool m_following = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_resultOnly{false};
    FolderTextPairs m_textPairs{m_mode, m_stop, &m_archiveSides};
    FolderOpenCandidates m_candidates;
    std::function<void()> m_onCompleted;
    // Cleared when the session goes: calls queued to the user-interface thread check it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // The window's busy cursor while a run's workers go on.
    BusyCursorCount m_busyCursor;
    // Last: its workers call back into the members above until it is gone.
    std::unique_ptr<CDirModes> m_modes;
};
