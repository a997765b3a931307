// A compare window as the text-mode controller sees it: the access layer's fake
// (TextAccessHostFake.h, the session record's pane and session state as plain members)
// with the window's flags, a record of the commands the controller started, scripted
// answers of the save-merge dialog, and fake line lists. Temporary files go to the
// folder the test names.
#pragma once

#include "diff/CDiff.h"
#include "files/TempFiles.h"
#include "textaccess/TextAccessHostFake.h"
#include "textcompare/MergedBlockList.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <vector>

// A pane's list without a widget: the controller's calls land in plain members, which a test sets
// beforehand or reads afterwards. It starts closed, as a pane that has no file.
class PaneListFake : public zdxTextPaneList
{
public:
    int GetItemCount() const override { return count; }
    void SetItemCountEx(int n) override
    {
        // Setting a count, even 0, opens the list, so an empty file (count 0, not closed) stays
        // distinct from a pane that shows no file.
        count = n;
        closed = false;
    }
    void SetClosed() override
    {
        count = 0;
        closed = true;
    }
    bool ShowsNoFile() const override { return closed; }
    std::vector<int> GetSelectedRows() const override { return selected; }
    void SelectRow(int row, bool focus) override
    {
        // Rows stay in the order they were selected, not sorted, and a row selected twice is kept
        // once: 7, 3, 7 gives {7, 3}. A repeated call with focus still moves the focus.
        if (std::find(selected.begin(), selected.end(), row) == selected.end())
            selected.push_back(row);
        if (focus)
            focused = row;
    }
    void DeselectAll() override
    {
        // The focused row goes along with the selection, so a test that checks focused after a
        // deselect finds -1.
        selected.clear();
        focused = -1;
    }
    void SetFocus() override { ++focusCalls; }
    int GetTopRow() const override { return top; }
    int GetVisibleRowCount() const override { return visible; }
    // Only recorded: neither this nor EnsureVisibleCenter changes top, so GetTopRow keeps its old
    // row until ScrollToRow sets it.
    void EnsureVisible(int row) override { shown = row; }
    void EnsureVisibleCenter(int row) override { centred = row; }
    void ScrollToRow(int row) override { top = row; }
    void OnAddBookmark() override { ++bookmarksAdded; }
    void OnDelBookmark() override { ++bookmarksDeleted; }
    void Repaint(bool) override { ++repaints; }

    int count = 0;
    bool closed = true;
    std::vector<int> selected;
    int focused = -1;
    int focusCalls = 0;
    int top = 0;
    int visible = 20;
    int shown = -1;
    int centred = -1;
    int repaints = 0;
    int bookmarksAdded = 0;
    int bookmarksDeleted = 0;
};

// Queries answer from plain members, commands are recorded or counted, and where a method has an
// outcome to report, a test scripts it in a member first. The pointers to the task host, window
// link, layout view and the other helper hosts are null until a test sets them, and they stay
// owned by the test.
class TextModesHostFake : public TextAccessHostFakeOf<zdxTextModesHost>
{
public:
    using TextAccessHostFakeOf::TextAccessHostFakeOf;

    // zdxTempFileSource
    wxString CreateEmptyTempFile() override { return ::CreateEmptyTempFile(m_tempFolder); }

    // zdxTextModesHost
    stTextPaneSession& PaneSession(int pane) override { return panes[Index(pane)]; }
    stTextSessionState& Session() override { return session; }
    bool IsCompareRunning() const override { return compareRunning; }
    void SetCompareRunning(bool running) override { compareRunning = running; }
    void SendCursorStateEvt(int state) override { cursorStates.push_back(state); }
    // The controller's tests read the tables only once the worker has ended.
    void SetTablesWithWorker(bool) override {}
    bool IsClosing() const override { return closing; }
    int GetShowMode() const override { return showMode; }
    void SetShowMode(int mode) override { showMode = mode; }
    bool GetSavedSinceLastMerge() const override { return savedSinceLastMerge; }
    void SetSavedSinceLastMerge(bool saved) override { savedSinceLastMerge = saved; }
    bool ToolsEnabled() const override { return toolsEnabled; }
    int GetReadOnlyPane() const override { return readOnlyPane; }
    void EnableGoButton(bool enable) override { goEnabled = enable; }
    void EnableNextPrev(bool next, bool previous) override
    {
        nextEnabled = next;
        previousEnabled = previous;
    }
    void GetWordSelectionColumns(int& start, int& end) const override
    {
        start = selectionStart;
        end = selectionEnd;
    }
    // Clears the columns alone; selectionPane and selectionRow keep the place of the last
    // selection, so -1 in the columns is what means no selection.
    void ResetWordSelection() override { selectionStart = selectionEnd = -1; }
    void SetWordSelection(int pane, int row, int start, int end) override
    {
        selectionPane = pane;
        selectionRow = row;
        selectionStart = start;
        selectionEnd = end;
    }
    unsigned GetUndoFrames() const override { return undoFrames; }
    int GetEditUndoCount() const override { return editUndoCount; }
    void RemoveFileFromUndo(int slot) override
    {
        // One bit per slot: with undoFrames at 7, slot 1 clears the 2 and leaves 5. The slot is
        // recorded even when its bit was already clear.
        undoFrames &= ~(1u << slot);
        removedFromUndo.push_back(slot);
    }
    bool UndoItemFromList() override
    {
        // Each true answer uses up one edit group, so a caller that repeats until false ends after
        // editUndoCount steps; no text is changed here.
        if (editUndoCount == 0)
            return false;
        --editUndoCount;
        return true;
    }
    void AddEditUndoMarker() override { ++editMarkers; }
    void ClearUndoLines() override { undoFrames = 0; }
    void SetMergedBlock(int pair, std::int64_t leftLower, std::int64_t rightLower,
                        std::int64_t leftUpper, std::int64_t rightUpper, int leftToRight, int count,
                        int kind) override
    {
        // Counts the calls, while merged holds the blocks themselves; the 64-bit line numbers are
        // cut to int for it, which is enough for the short files of a test.
        ++mergedBlocks;
        merged.SetMergedBlock(static_cast<unsigned char>(pair), static_cast<int>(leftLower),
                              static_cast<int>(rightLower), static_cast<int>(leftUpper),
                              static_cast<int>(rightUpper), leftToRight, count,
                              static_cast<unsigned char>(kind));
    }
    // Records the pair and takes nothing out of merged, so GetMergedBlock answers the same before
    // and after this call.
    void ChopMergedBlock(int pair) override { mergeUndos.push_back(pair); }
    void ResetMergedBlocks() override
    {
        mergedBlocks = 0;
        merged.ResetMergedBlocks();
    }
    int GetMergedBlock(int pair, int pane, int row) override
    {
        return merged.GetMergedBlock(static_cast<unsigned char>(pair),
                                     static_cast<unsigned char>(pane), row, true);
    }
    void OnFileSaveAs(int pane) override { saveAs.push_back(pane); }
    bool ShowSaveMerge(stSaveMergeChoice& choice) override
    {
        // The choice is copied before the answer may change it, so dialogs holds what the
        // controller proposed. With no scripted answer left, the dialog counts as cancelled.
        dialogs.push_back(choice);
        if (saveMergeAnswers.empty())
            return false;
        // Taken off the queue before it runs, so an answer may itself queue another without
        // disturbing the one in progress.
        auto answer = std::move(saveMergeAnswers.front());
        saveMergeAnswers.pop_front();
        return answer(choice);
    }
    bool SaveToFTP(int pane, int, int& uploadDone) override
    {
        uploads.push_back(pane);
        // uploadDone is written for a remote pane alone; for a local one the caller's own value
        // stands. Success is answered either way.
        if (panes[Index(pane)].remote)
            uploadDone = remoteUploadDone;
        return true;
    }
    void RememberFocus() override { ++focusRemembered; }
    wxString SelectFileName(int pane) override { return panes[Index(pane)].path; }
    // No block is ever found and the two out values stay unwritten, so a caller must not read them
    // after false.
    bool GetBlockByLine(int, int, bool, int&, int&) const override { return false; }
    zdxTaskHost* GetTaskHost() override { return taskHost; }
    zdxCompareWindowLink* GetWindowLink() override { return windowLink; }
    std::unique_ptr<CDiff> CreateDiffEngine() override
    {
        // Each call builds a new engine with default settings, owned by the caller; all of them
        // are given the same diffHost.
        return std::make_unique<CDiff>(&diffHost, CDiffSettings());
    }
    void SetDifferenceSummary(const wxString& text) override { summary = text; }
    bool HasTextViews(bool) const override { return hasViews; }
    zdxTextPaneList* GetPaneList(int pane) override { return &lists[Index(pane)]; }
    void InvalidateControls() override { ++invalidations; }
    void ResultUpdated() override { ++resultUpdates; }

    bool hasViews = true;
    int resultUpdates = 0; // results shown without a comparison
    // Atomic, unlike the plain members around it, so that a test can poll it while the worker is
    // still running.
    std::atomic<bool> compareRunning{false};
    // The busy cursor's states the worker sent, read once it has ended.
    std::vector<int> cursorStates;
    zdxTaskHost* taskHost = nullptr;
    zdxCompareWindowLink* windowLink = nullptr;
    wxString summary;
    bool closing = false;
    int showMode = 0;
    bool savedSinceLastMerge = false;
    bool toolsEnabled = true;
    int readOnlyPane = 0;
    bool goEnabled = false;
    bool nextEnabled = false;
    bool previousEnabled = false;
    int selectionPane = 0;
    int selectionRow = -1;
    int selectionStart = -1;
    int selectionEnd = -1;
    unsigned undoFrames = 0;
    int editUndoCount = 0;       // edit groups UndoItemFromList undoes first
    std::vector<int> mergeUndos; // the pairs of ChopMergedBlock, in order
    int editMarkers = 0;
    int mergedBlocks = 0;
    MergedBlockList merged; // what the window keeps of them
    int focusRemembered = 0;
    int invalidations = 0;
    int remoteUploadDone = 1;
    std::vector<int> removedFromUndo;
    std::vector<int> saveAs;
    std::vector<int> uploads;
    std::vector<stSaveMergeChoice> dialogs;
    // Each answer may change the choice; false cancels the dialog.
    std::deque<std::function<bool(stSaveMergeChoice&)>> saveMergeAnswers;
    PaneListFake lists[3];

    // --- loading, closing and swapping panes
    zdxTextLoadHost* GetLoadHost() override { return loadHost; }
    zdxTextLoadHost* loadHost = nullptr;
    // --- block merge commands
    zdxMergeCommandHost* GetMergeCommandHost() override { return mergeCommandHost; }
    zdxMergeCommandHost* mergeCommandHost = nullptr;

    // --- pane layout and scrolling
    zdxTextLayoutView* GetLayoutView() override { return layoutView; }
    zdxTextLayoutView* layoutView = nullptr;

    // --- saving panes under a name and uploading remote copies
    void SetChangeChecksSuspended(bool suspended) override { changeChecksSuspended = suspended; }
    int SaveMergedFTPFilesChain(int pane, int reason, bool& cancelled, bool) override
    {
        chains.push_back({pane, reason});
        // Written on every call, so a true left by an earlier step is overwritten. chainCancels
        // and chainAnswer are independent: a test that plays a cancel sets both as it needs them.
        cancelled = chainCancels;
        return chainAnswer;
    }
    bool StartRemoteUpload(int pane, int mode, int flags) override
    {
        // Recorded before the answer, so a refused start (remoteUploadStarts false) still leaves
        // its entry.
        remoteUploads.push_back({pane, mode, flags});
        return remoteUploadStarts;
    }
    struct RemoteUpload
    {
        int pane, mode, flags;
    };
    std::vector<std::pair<int, int>> chains; // pane, reason
    bool chainCancels = false;
    int chainAnswer = 1;
    std::vector<RemoteUpload> remoteUploads;
    bool remoteUploadStarts = true;

    // --- difference navigation
    zdxNavigationWindow* GetNavigationWindow() override { return navigationWindow; }
    zdxNavigationWindow* navigationWindow = nullptr;
};
