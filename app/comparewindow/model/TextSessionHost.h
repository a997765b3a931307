// The compare window's session as the text controller, its access layer, the line
// engines, the character comparers and the row layout see it: the panes' and the
// session's state, the flags workers read (in atomics), the stop request, the
// options, and the task host that runs the window's comparisons on a worker.
//
// The window derives from it and answers what needs its windows (the pane lists,
// buttons, summary, dialogs and views); everything here works without a display.
// A remote pane's copy goes back to its server through the program's remote files,
// waiting for the server on the interface thread; without them the save says so.
//
// User-interface thread, except what the compare worker calls: the compare-running
// and stop flags, the options and CreateDiffEngine. The options a worker reads are the
// job's: copied on the window's thread as the worker is handed the tables
// (SetTablesWithWorker), and read from that copy on the worker's threads, so the
// window may change its own meanwhile.
#pragma once

#include "comparewindow/model/ColumnRule.h"
#include "comparewindow/model/SessionProgress.h"
#include "comparewindow/model/WorkerMessage.h"
#include "diff/CDiff.h"
#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "lcs/zdxLcsHost.h"
#include "services/zdxCompareWindowLink.h"
#include "services/zdxTaskHost.h"
#include "textcompare/CEditUndoList.h"
#include "textcompare/MergedBlockList.h"
#include "textcompare/zdxTextModesHost.h"
#include "textmodel/zdxRowHost.h"

#include <atomic>
#include <memory>

class CPaneEditor;
class CTextModes;

class TextSessionHost : public zdxTextModesHost,
                        public CDiffHost,
                        public zdxLcsHost,
                        public zdxRowHost,
                        public zdxTaskHost,
                        public zdxCompareWindowLink
{
public:
    // workFolder: the session's private folder for work and temporary files.
    TextSessionHost(int mode, const wxString& workFolder);
    ~TextSessionHost() override;

    void SetCompareMode(int mode) { m_mode = mode; }
    // The controller whose change lists the rows are laid out from (null: none). The
    // edit records of another controller's tables are dropped.
    void SetTextController(CTextModes* controller);
    CTextModes* Controller() const { return m_controller; }
    void SetClosing(bool closing) { m_closing = closing; }
    // Asks a running comparison to stop; it notices at its next check or progress step.
    void RequestStop();
    void ClearStop();
    void SetToolsEnabled(bool enabled) { m_toolsEnabled = enabled; }
    // The command line's read-only merge keeps pane 2 as it is: no merge or edit there.
    void SetReadOnlyPane(int pane) { m_readOnlyPane = pane; }
    stTMSIgnoreOptions& IgnoreOptions() { return m_ignore; }
    // Not while a comparison runs: its workers read the rule.
    void SetColumnRule(const ColumnRule& rule) { m_columns = rule; }
    void SetTabWidth(int width) { m_tabWidth = width; }
    void SetCharacterHighlightingDisabled(bool disabled) { m_noHighlights = disabled; }

    // zdxCompareOwner
    int GetCompareMode() const override { return m_mode; }
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return m_progress.StopToggle(); }
    bool ProgressSilent() const override { return false; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override;

    // zdxTextHost
    int GetPaneEncoding(int slot) const override { return GetEncodingOfPane(PaneOfSlot(slot)); }
    int GetLineEndRewrite() const override { return 0; }
    bool TablesBusy() const override;
    bool IsFolderContentCheck() const override { return false; }
    bool ChangeChecksSuspended() const override { return m_changeChecksSuspended; }
    void DateFilesOnRefresh() override {}
    void TypeLineEnd(int, unsigned, int) override {}
    // Copies a file about to be replaced to its ".bak" backup, as the settings say.
    void CreateBackUp(const wxString& path) override;
    bool StopRequested() override { return m_stop; }
    void ClearStopRequestIfIdle() override;
    // On a worker the message is kept for the window (TakeWorkerMessage) instead.
    void ErrorMsg(const wxString& message) override;
    // What a comparison worker could not show, once; the window's thread.
    wxString TakeWorkerMessage() { return m_workerMessage.Take(); }
    void SetRunningWork(bool running) override { m_runningWork = running; }
    bool StartCleanup(LineTableItem* first, int slot) override;
    zdxRowHost* GetRowHost() override { return this; }

    // zdxTextAccessHost
    bool HasSession() const override { return true; }
    bool PaneHasFile(int pane) const override;
    int GetLoadedPane() const override { return -1; }
    bool WrapLongLines() const override
    {
        return OnWorker() ? m_job.wrapLongLines : m_state.wrapLongLines;
    }
    int GetWrappedMatchNumByVirtLineNum(unsigned char, int) override { return 0; }
    int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char, int) override { return 0; }
    CDiffHost* GetDiffHost() override { return this; }
    CDiffSettings GetDiffSettings() const override;
    wxString GetWorkFolder() const override { return m_workFolder; }
    zdxLcsHost* GetLcsHost() override { return this; }
    bool IsCharacterHighlightingDisabled() const override
    {
        return OnWorker() ? m_job.noHighlights : m_noHighlights;
    }
    void SetHighlightBusy(bool busy) override { m_highlightBusy = busy; }

    // zdxTempFileSource
    wxString CreateEmptyTempFile() override;

    // zdxTextModesHost
    stTextPaneSession& PaneSession(int pane) override { return m_panes[Index(pane)]; }
    const stTextPaneSession& PaneSession(int pane) const { return m_panes[Index(pane)]; }
    stTextSessionState& Session() override { return m_state; }
    bool IsCompareRunning() const override { return m_compareRunning; }
    void SetCompareRunning(bool running) override { m_compareRunning = running; }
    void SetTablesWithWorker(bool withWorker) override;
    bool IsClosing() const override { return m_closing; }
    int GetShowMode() const override { return m_showMode; }
    void SetShowMode(int mode) override { m_showMode = mode; }
    bool GetSavedSinceLastMerge() const override { return m_savedSinceLastMerge; }
    void SetSavedSinceLastMerge(bool saved) override { m_savedSinceLastMerge = saved; }
    bool ToolsEnabled() const override { return m_toolsEnabled; }
    int GetReadOnlyPane() const override { return m_readOnlyPane; }
    void GetWordSelectionColumns(int& start, int& end) const override;
    void ResetWordSelection() override;
    void SetWordSelection(int pane, int row, int start, int end) override;
    unsigned GetUndoFrames() const override { return m_editUndo.GetUndoFrames(); }
    int GetEditUndoCount() const override { return m_editUndo.Count(); }
    void RemoveFileFromUndo(int slot) override;
    // Takes back the newest in-place edit; false when there is none (a merge is then
    // the one to undo).
    bool UndoItemFromList() override;
    // After an in-place edit changed a pane's lines; its steps are EditUndo().NewestGroup().
    virtual void LinesEdited() {}
    const CEditUndoList& EditUndo() const { return m_editUndo; }
    // Where the caret stood before the newest edit, for its undo to put it back.
    void KeepCaretBeforeEdit(int line, int col) { m_editUndo.SetNewestGroupCaret(line, col); }
    void AddEditUndoMarker() override {}
    void ClearUndoLines() override { m_editUndo.ClearUndoLines(); }
    void SetMergedBlock(int pair, std::int64_t leftLower, std::int64_t rightLower,
                        std::int64_t leftUpper, std::int64_t rightUpper, int leftToRight, int count,
                        int kind) override;
    // Called by the merge undo only.
    void ChopMergedBlock(int pair) override;
    void ResetMergedBlocks() override { m_mergedBlocks.ResetMergedBlocks(); }
    // 1 when the line of pane 1-3 lies in a block merged in this window (and the
    // "Mark Merged Blocks" setting is on).
    int GetMergedBlock(int pair, int pane, int row) override;
    const MergedBlockList& MergedBlocks() const { return m_mergedBlocks; }
    // The in-place editor over the controller's line store; null without a controller
    // or while a comparison runs.
    CPaneEditor* PaneEditor();
    // chooseTarget: the user picks the remote place (ChooseRemoteTarget); otherwise a
    // remote pane's copy goes to its own place, asking first when the server's file
    // changed since it was opened. A local pane without chooseTarget has nothing to send.
    bool SaveToFTP(int pane, int chooseTarget, int& uploadDone) override;
    // A remote transfer of a pane runs (the window's stop reaches it).
    bool RemoteTransferRuns() const { return m_remoteTransfer; }
    // A converted document's pane is named by its document, any other by its file.
    wxString SelectFileName(int pane) override;
    bool CheckNames() override;
    // The kinds of document left unconverted: 1 Word and RTF, 4 PDF ("DisableWORDParsing",
    // "DisablePDFParsing").
    int NonTextParsingOff() const { return m_nonTextParsingOff; }
    void SetNonTextParsingOff(int state) { m_nonTextParsingOff = state; }
    bool GetBlockByLine(int pair, int line, bool rightSide, int& offset1,
                        int& offset2) const override;
    zdxTaskHost* GetTaskHost() override { return this; }
    zdxCompareWindowLink* GetWindowLink() override { return this; }
    std::unique_ptr<CDiff> CreateDiffEngine() override;
    void SetChangeChecksSuspended(bool suspended) override { m_changeChecksSuspended = suspended; }
    int SaveMergedFTPFilesChain(int pane, int reason, bool& cancelled, bool finish) override;
    bool StartRemoteUpload(int pane, int mode, int flags) override;

    // CDiffHost
    const stTMSIgnoreOptions& GetIgnoreOptions() const override
    {
        return OnWorker() ? m_job.ignore : m_ignore;
    }
    bool IsTextCompareIgnore() const override { return Columns().IsActive(); }
    bool GetTextCompareIgnoreLite(int column) const override { return Columns().LeavesOut(column); }
    int GetAlignmentLine(int pane) const override;
    int GetEncodingOfPane(int pane) const override
    {
        return OnWorker() ? m_job.encodings[Index(pane)] : m_panes[Index(pane)].encoding;
    }

    // zdxLcsHost
    int GetSessionID() const override { return m_sessionId; }
    bool IsCharToCharComparison() const override { return false; }
    bool IsWindowedBinary() const override { return false; }
    bool GetStoppedCounterData() override { return m_stop; }
    void ShowOutOfVirtualMemoryMessage(const wxString& text) override;
    void WaitAfterOutOfMemory() override;

    // zdxRowHost
    bool IsRelationLinesMode() const override
    {
        return OnWorker() ? m_job.relationLines : m_state.relationLines;
    }
    int GetManualAlignment(int pane) const override { return GetAlignmentLine(pane); }
    bool IgnoresBlankLines() const override { return GetIgnoreOptions().m_ignoreBlankLines != 0; }
    int GetTabWidth() const override { return OnWorker() ? m_job.tabWidth : m_tabWidth; }
    bool HasTextController() const override { return m_controller != nullptr; }
    zdxResult* GetPairResult(int pair) const override;
    void SetCurrentRow(int row) override { m_currentRow = row; }
    int CurrentRow() const { return m_currentRow; }

    // zdxTaskHost: this window's comparisons run on the general task thread.
    int compare(void* request) override;
    void compare_thread(void*) override {}
    void ConvertThread(void*) override {}
    void SessionClosingThread(void*) override {}
    void GetURLContentToFile(void*) override {}
    void ZD_SendFilesToMRXThread(void*) override {}
    void ZD_SendFilesToTLXThread(void*) override {}
    // Converts the documents of a stNonTextRequest and queues it back to the window
    // (zdxEVT_FINISH_NON_TXT_OPERATION); a stop request ends it.
    void NonTXTOperation(void* request) override;
    zdxCompareWindowLink* RequestWindow(int typeCode, void* request) override;
    void FreeLineTableItems(LineTableItem* first, int side) override;
    bool IsClosingApplication() const override { return false; }
    bool IsSilentRun() const override { return false; }

protected:
    // The remote save-as dialog for the pane's copy; true when it was shown (its upload
    // answers the window later). Without a window there is none.
    virtual bool ChooseRemoteTarget(int pane);
    void SetRemoteTransfer(bool running) { m_remoteTransfer = running; }

    static int Index(int pane) { return pane >= 1 && pane <= 3 ? pane - 1 : 0; }
    static int PaneOfSlot(int slot) { return slot == 0 ? 1 : slot == 3 ? 3 : 2; }
    // The caller is one of the threads of a comparison's worker that holds the tables.
    bool OnWorker() const;
    // The manual alignment line the worker's job was given (pane 1 to 3).
    int JobAlignment(int pane) const { return m_job.alignment[Index(pane)]; }

private:
    // What a comparison's worker reads of the window's options, as they were when it
    // started. Written on the window's thread before the worker is started, read on
    // the worker's threads only.
    struct JobOptions
    {
        int tabWidth = 4;
        bool wrapLongLines = false;
        bool relationLines = false;
        bool noHighlights = false;
        int alignment[3] = {-1, -1, -1};
        int encodings[3] = {};
        stTMSIgnoreOptions ignore;
        ColumnRule columns;
        CDiffSettings diff;
    };
    // Sends the pane's saved copy to its own remote place; false when it was not sent,
    // and the pane then holds changes its server has not taken.
    bool SendRemotePane(int pane);
    bool SendPaneCopy(int pane);
    const ColumnRule& Columns() const { return OnWorker() ? m_job.columns : m_columns; }

    std::atomic<int> m_mode;
    wxString m_workFolder;
    int m_nonTextParsingOff = 0;
    CTextModes* m_controller = nullptr;
    CEditUndoList m_editUndo;
    std::unique_ptr<CPaneEditor> m_editor; // over m_controller's store
    MergedBlockList m_mergedBlocks;
    stTextPaneSession m_panes[3];
    stTextSessionState m_state;
    stTMSIgnoreOptions m_ignore;
    ColumnRule m_columns;
    std::atomic<bool> m_compareRunning{false};
    // Set and cleared on the window's thread only (SetTablesWithWorker).
    std::atomic<bool> m_tablesWithWorker{false};
    JobOptions m_job;
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_remoteTransfer{false};
    bool m_remoteSendFailed = false; // the chain's last upload did not reach the server
    std::atomic<bool> m_runningWork{false};
    std::atomic<bool> m_changeChecksSuspended{false};
    bool m_highlightBusy = false;
    bool m_noHighlights = false;
    bool m_toolsEnabled = true;
    int m_readOnlyPane = 0;
    bool m_savedSinceLastMerge = false;
    int m_showMode = 0;
    int m_tabWidth = 4;
    int m_currentRow = -1;
    int m_sessionId;
    SessionProgress m_progress{*this, m_sessionId};
    WorkerMessage m_workerMessage;
    int m_wordPane = 0;
    int m_wordRow = -1;
    int m_wordStart = -1;
    int m_wordEnd = -1;
};
