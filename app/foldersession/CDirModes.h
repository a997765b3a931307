// The folder session's controller without its window: it owns the session's folder
// compare engine, starts its comparisons (whole and nested) on workers it owns and
// joins, answers the engine's questions (hide lists, synchronisation flag, a row's
// classification), updates rows after merges and deletions, gives the cell texts of
// the rows, sorts them, moves between differences, keeps the hide lists and the
// columns of the side views. It reaches the compare window through FolderSessionHost
// and each side's view through FolderView.
//
// Calling sequence: CDirModes modes(host, kind, sync); Compare(...) starts a run (the
// host's compareStart body calls Engine().GetDirResult); the window's validation
// handler calls Engine().OnValidateRequest; expanding an uncompared folder row calls
// GetNestedResult; the merge executor calls UpdateResult and UpdateParentalResult;
// Close() (or the destructor) ends every wait and joins every worker.
//
// Threads: the commands run on the user-interface thread; the row updates may come
// from the executor's thread and take the engine's tree lock; the hide lists guard
// themselves (FolderHideLists).
#pragma once

#include "folders/CDirResultNew.h"
#include "folders/FolderController.h"
#include "folders/FolderRowUpdates.h"
#include "folders/FolderWorker.h"
#include "foldersession/FolderHideLists.h"
#include "foldersession/FolderNavigation.h"
#include "foldersession/FolderSessionHost.h"
#include "foldersession/FolderSyncRules.h"
#include "foldersession/SyncSessionOptions.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <wx/string.h>

class CDirMergeD3M;
class FolderView;
class SyncJobSides;

class CDirModes : public FolderController, public FolderRowUpdates
{
public:
    // kind 0: 2-way, 1: 3-way; sync 1 makes the synchronisation controller.
    CDirModes(FolderSessionHost& host, int kind, int sync);
    ~CDirModes() override;
    CDirModes(const CDirModes&) = delete;
    CDirModes& operator=(const CDirModes&) = delete;

    CDirResultNew& Engine() { return m_engine; }
    FolderHideLists& HideLists() { return m_hideLists; }
    FolderNavigation& Navigation() { return m_navigation; }

    // Runs. Compare starts the start worker (false while a run or a start is going on).
    bool Compare(int resultOnly, int second, bool loadOnly);
    int GetNestedResult(const wxString& path1, const wxString& path2, const wxString& path3,
                        directory_result_file_data* row);
    void Close();
    // A start, a nested comparison or a run of the engine is going on.
    bool IsComparing() const
    {
        return m_startWorker.IsRunning() || m_nestedWorker.IsRunning() || m_engine.IsRunning();
    }

    // FolderController.
    bool IsFileHidden(int side, const wchar_t* folderPath, const wchar_t* name) override;
    bool AreMarkedHiddenFiles(bool wantMarked) override;
    void NoteHiddenLeftOut() override { m_rowsLeftOut.store(true); }
    int GetSyncMode() override { return m_syncMode; }
    int GetDirResultStatusData(directory_result_file_data* row, int store) override;
    void ShowCRCColumns(bool show) override;
    void OnResultValidated(bool wholeRun, directory_result_file_data* runRow) override;

    // Status queries and updates after merge.
    bool IsIdentical(uint64_t status);
    bool IsNotIdenticalOrName(int selector, uint64_t status, int force);
    bool IsNotExist(int selector, bool foldersAbsent, int unused,
                    const directory_result_file_data* row);
    void InitAll();
    void OnFileFilter();
    void enable_but(int unused, int refill);
    int UpdateResult(int afterDelete, directory_result_file_data* row, unsigned char pair,
                     unsigned char sourceSide, wxString& path1, wxString& path2, wxString& path3,
                     directory_result_file_data*& commonRow, int requiredSide, int option,
                     wxString* selection) override;
    void UpdateFailedCopy(directory_result_file_data* row, int targetSide, int error) override;
    int UpdateParentalResult(directory_result_file_data* row) override;
    int UpdateMergedData(int updateSelf, unsigned char pair, unsigned char sourceSide,
                         directory_result_file_data* row, int& changed, int requiredSide,
                         int option);
    int MakeItemsTheSame(unsigned char pair, unsigned char sourceSide,
                         directory_result_file_data* row, int& changed, int requiredSide);
    void Update3ModeStatusAfterMerge(directory_result_file_data* row);

    // Columns, sorting and difference navigation. With relative, a folder below the
    // roots is named as reports name it: "../" and its path below its root.
    wxString GetItemText(const directory_result_file_data* row, int side, int column,
                         bool relative);
    void SortItems(int side, int column, directory_result_file_data* row);
    int FillControlsWithResult();
    int GetColPos(int side, int column, int flag);
    wxString GetWindowTextC(int side);
    int GetNextTreeListItem(long selected) { return m_navigation.GetNextTreeListItem(selected); }
    int GetPreTreeListItem(long selected) { return m_navigation.GetPreTreeListItem(selected); }

    // Hidden and marked files.
    void AddPathsToHideListStep1(int sidesMask, bool add);
    void AddPathsToHideListStep2(int sidesMask, bool add, directory_result_file_data* row);
    void AddPathsToHideListStep3(int side, const wxString& path, bool add, bool hidden);
    void RemoveMarkedPaths();
    void HideFiles();
    void RemoveHiddenFiles();
    bool IsMarkFilesEnabled(int side);
    bool IsHideMarkedEnabled();
    bool IsShowHiddenEnabled();
    void SetHiddenStatus(bool show);
    bool GetHidePaths(int side, wxString& text) { return m_hideLists.GetHidePaths(side, text); }
    void LoadHidePaths(int side, const wxString& text) { m_hideLists.LoadHidePaths(side, text); }
    bool MarkedRows() const { return m_markedRows; }
    int StatusPaneWidth() const { return m_statusPaneWidth; }
    const wxString& HiddenStatus() const { return m_hiddenStatus; }

    // Columns of the side views.
    FolderView* GetTreeCtrl(int side);
    wxString SaveColumnsData(int side);
    void MakeEqualColumns1(int paneNumber, int width, int columnId);
    void MakeEqualColumns2(FolderView* view, int width, int columnId);
    uint8_t GetSyncState() const { return m_syncState; }

    // Synchronisation (compare modes 1 and 7; CDirModesSync.cpp). The session's rule
    // sets start as a copy of the program's, the set in use as "CurrentRules" names it.
    FolderSyncRules& SyncRules() { return m_syncRules; }
    // The session's rule sets from the program's, the set "CurrentRules" names in use,
    // and the session's own copies of the other synchronisation settings.
    void LoadSyncSettings();
    SyncSessionOptions& SyncOptions() { return m_syncOptions; }
    const SyncSessionOptions& SyncOptions() const { return m_syncOptions; }
    // Actions of the rows below row (null: the root) that take part (SyncRowFilter) from
    // the set in use; rows the user changed keep theirs.
    void SetActions(directory_result_file_data* row);
    void TestSyncUpdate();
    // Every renumbering of the rows: the pending merge, the actions from the root, then
    // the hidden-item count for the status bar.
    void AfterRenumber();
    // The program's sets changed: merged now, or after the running comparison.
    void UpdateSFRulesWithGlobalRules();
    // The set in use chosen again by name, the actions assigned again, the views refilled.
    void InvalidateRules();
    void SetSessionsReSyncFlag(const wxString& guid) { m_syncRules.SetReSync(guid); }
    // True (the scan is to be run again, the user told) when the set in use changed
    // elsewhere.
    bool TestReSyncFlag();
    // The rules dialog applied the session's list: name is the set to use.
    void RulesApplied(const wxString& name);
    // A new choice in the rule-set box; false when the session has no such set.
    bool OnSFSelChangeRules(const wxString& name);
    // The first selected row's action on the active side (1 or 2) becomes code (1-4),
    // the parents and the contents following; false when the change is not allowed.
    bool ChangeItemAction(uint8_t code, int activeSide);
    // Whether the row's action on side (1 or 2) may change now: a synchronisation with
    // a rule set, no run going, a row of that side that takes part and is no root.
    bool TakesUserAction(const directory_result_file_data& row, int side) const;
    // The row's action on side (1 or 2) becomes code, as ChangeItemAction does it.
    bool ChangeRowAction(directory_result_file_data& row, int side, uint8_t code);
    // Start: the job of every row that takes part, at every level whether its folder
    // is expanded or not, once the user confirmed it (null: nothing to run, the user
    // was told why). The scan must have completed and compared every level. Archive
    // sides take
    // part through archives (may be null: such a job is refused).
    std::unique_ptr<CDirMergeD3M> OnSFStartBtn(SyncJobSides* archives = nullptr);
    std::unique_ptr<CDirMergeD3M> PrepareSynchronization(SyncJobSides* archives = nullptr);

    // The delete command (CDirModesDelete.cpp): the selected rows a delete job takes, in
    // selection order; the rows of the compared folders themselves and rows below
    // another selected row are left out. False with why when the session cannot delete.
    bool OnDeleteFOF(std::vector<directory_result_file_data*>& rows, wxString& why);

private:
    bool Loaded(int side) const;
    int SideCount() const { return m_threeWay ? 3 : 2; }
    void ClearHideMarks(directory_result_file_data* row);
    bool Synchronizing() const;
    // The rows a synchronisation takes: those the show filters and the hidden marks
    // leave in the view, whether their folders are expanded or not. Its caller walks
    // down only into folders that take part.
    std::function<bool(const directory_result_file_data&)> SyncRowFilter();
    void TestParentActions(directory_result_file_data& row, uint8_t left, uint8_t right,
                           bool& asked);
    void SetChildrenActions(directory_result_file_data& folder, bool& asked);

    FolderSessionHost& m_host;
    CDirResultNew m_engine;
    FolderHideLists m_hideLists;
    FolderNavigation m_navigation;
    FolderWorker m_startWorker;
    FolderWorker m_nestedWorker;
    stCompareParams m_startParams;
    stCompareParams m_nestedParams;
    bool m_threeWay;
    int m_syncMode;
    uint8_t m_syncState = 0;
    bool m_renumberOnly = false;
    bool m_markedRows = false;
    std::atomic<bool> m_rowsLeftOut{false};
    wxString m_hiddenStatus;
    int m_statusPaneWidth = 0;
    FolderSyncRules m_syncRules;
    SyncSessionOptions m_syncOptions;
};
