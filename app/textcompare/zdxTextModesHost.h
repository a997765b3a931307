// What the text-mode controller (CTextModes) needs of its compare window: the
// session record's per-pane and per-session state, the window's flags, its in-place
// edit undo list and merged-block marks, the window commands the controller starts,
// and the line lists of the view. The compare window implements it; tests use a fake
// (tests/textcompare/TextModesHostFake.h). Questions to the user go through the prompt service
// (PromptService.h), not through this interface.
//
// User-interface thread only, except what the compare worker calls: it clears the
// compare-running flag when it ends, reads the stop request (both kept in atomics) and
// creates its difference engine.
#pragma once

#include "services/zdxTempFileSource.h"
#include "textaccess/zdxTextAccessHost.h"
#include "textcompare/stSaveMergeChoice.h"
#include "textmodel/stTextPaneSession.h"
#include "textmodel/stTextSessionState.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>

class CDiff;
class zdxCompareWindowLink;
class zdxTaskHost;
struct stUndoRedoData;
class zdxTextPaneList;
class zdxTextLayoutView; // pane layout and scrolling
class zdxTextLoadHost;
class zdxMergeCommandHost;
class zdxNavigationWindow; // difference navigation

// --- the access layer's needs (zdxTextAccessHost) come with the line stores' ones
class zdxTextModesHost : public zdxTextAccessHost, public zdxTempFileSource
{
public:
    // --- session record
    virtual bool HasSession() const = 0;
    // Pane 1 to 3.
    virtual stTextPaneSession& PaneSession(int pane) = 0;
    virtual stTextSessionState& Session() = 0;

    // --- window state
    virtual bool IsCompareRunning() const = 0;
    virtual void SetCompareRunning(bool running) = 0;
    // Queues the busy cursor on (1) or off (0) for the window's panes; any thread. A
    // comparison's worker shows it while it reads and compares the files.
    virtual void SendCursorStateEvt(int state) = 0;
    // The line store's tables (lines, rows, highlight lists, the large store's windows)
    // belong to one thread at a time. The controller hands them to a comparison's
    // worker on the window's thread as it starts it; the window takes them back on its
    // own thread once the worker has finished with them (at its first stage; a worker
    // that ends before it gives them back by clearing the running flag, its last act).
    // While a worker holds them every lookup on the window's thread answers nothing
    // (TablesBusy). The window's thread only.
    virtual void SetTablesWithWorker(bool withWorker) = 0;
    // The main window is closing.
    virtual bool IsClosing() const = 0;
    // 0 all rows, 1 differing rows, 2 matching rows.
    virtual int GetShowMode() const = 0;
    virtual void SetShowMode(int mode) = 0;
    // Set by a completed save, cleared by every merge and merge undo.
    virtual bool GetSavedSinceLastMerge() const = 0;
    virtual void SetSavedSinceLastMerge(bool saved) = 0;
    // The window's tools (toolbar) are enabled.
    virtual bool ToolsEnabled() const = 0;
    // The pane (1-3) no merge may write into: the second pane of the command line's
    // read-only merge; 0 for none.
    virtual int GetReadOnlyPane() const { return 0; }
    virtual void EnableGoButton(bool enable) = 0;
    virtual void EnableNextPrev(bool next, bool previous) = 0;

    // --- the word selection of the panes
    // Its start and end column (-1 when there is none).
    virtual void GetWordSelectionColumns(int& start, int& end) const = 0;
    virtual void ResetWordSelection() = 0;
    // Selects the characters [start, end) of a pane's list row and puts the caret there.
    virtual void SetWordSelection(int pane, int row, int start, int end) = 0;

    // --- in-place edit undo list
    // Slots with edit records: 1 slot 0, 2 slot 1, 4 slot 2, 8 slot 3.
    virtual unsigned GetUndoFrames() const = 0;
    virtual int GetEditUndoCount() const = 0;
    virtual void RemoveFileFromUndo(int slot) = 0;
    // Undoes the newest edit group; false when the newest record is a merge marker.
    virtual bool UndoItemFromList() = 0;
    // The empty record that stands for one merge in the undo order.
    virtual void AddEditUndoMarker() = 0;
    virtual void ClearUndoLines() = 0;

    // --- merged-block marks
    virtual void SetMergedBlock(int pair, std::int64_t leftLower, std::int64_t rightLower,
                                std::int64_t leftUpper, std::int64_t rightUpper, int leftToRight,
                                int a, int b) = 0;
    virtual void ChopMergedBlock(int pair) = 0;
    // A merge changed a line table's lines as record says (numbered as they stood
    // before it), so marks kept on file lines can follow.
    virtual void LinesMerged(const stUndoRedoData& record) {}
    // The result changed without a comparison (after a merge or its undo) and the
    // controller has shown it in the panes: the window brings the rest up to date and
    // moves to the difference after the merged place.
    virtual void ResultUpdated() {}
    virtual void ResetMergedBlocks() = 0;
    // 1 when line row (of the pane's file, from 1) of pane 1-3 lies in a block a merge
    // of pair 1 or 2 made, and merged blocks are marked; the painter asks it.
    virtual int GetMergedBlock(int pair, int pane, int row) { return 0; }

    // --- window commands
    // Save As for a pane (the user chooses a new name).
    virtual void OnFileSaveAs(int pane) = 0;
    // Uploads a saved pane that is the copy of a remote file; true at once for a local
    // pane. uploadDone receives the upload's state.
    virtual bool SaveToFTP(int pane, int mode, int& uploadDone) = 0;
    // A pane's file was saved at path.
    virtual void FileSaved(const wxString& /*path*/) {}
    // Shows the save-merge dialog (CSaveMerge) for choice; false when it was cancelled.
    virtual bool ShowSaveMerge(stSaveMergeChoice& choice) = 0;
    // Remembers the active pane and line across a reload.
    virtual void RememberFocus() = 0;
    // The name a pane shows (its path, or what stands for it).
    virtual wxString SelectFileName(int pane) = 0;
    // Before a comparison: checks that the panes' files are still there; a missing one
    // is named in one message and its pane loses its file. True when one was missing.
    virtual bool CheckNames() { return false; }
    // Before a comparison: true when the text of a pane's Word, RTF or PDF document is
    // being made first; the comparison is started again once it is there.
    virtual bool StartNonTextConversions() { return false; }

    // Relation-lines mode: the difference block of pair 1 or 2 holding a real line of
    // the pair's left side (right side with rightSide) and the row offsets of its two
    // sides; false when there is none.
    virtual bool GetBlockByLine(int pair, int line, bool rightSide, int& offset1,
                                int& offset2) const = 0;

    // --- comparing
    // The application's task host and this window's link for the compare worker;
    // null when there is none.
    virtual zdxTaskHost* GetTaskHost() = 0;
    virtual zdxCompareWindowLink* GetWindowLink() = 0;
    // A line difference engine under the session's options (called on the worker).
    virtual std::unique_ptr<CDiff> CreateDiffEngine() = 0;
    // The one-line difference summary the window shows.
    virtual void SetDifferenceSummary(const wxString& text) = 0;

    // --- loading, closing and swapping panes
    // The pane headers, dialogs and window state these use; null when missing.
    virtual zdxTextLoadHost* GetLoadHost() = 0;

    // --- block merge commands
    // The wrapped view, the edited row and the after-merge requests; null when missing.
    virtual zdxMergeCommandHost* GetMergeCommandHost() = 0;

    // --- pane layout and scrolling
    // The bottom lines, maps, relation panes, scroll bars and view settings; null when
    // the window has none of them.
    virtual zdxTextLayoutView* GetLayoutView() = 0;

    // --- saving panes under a name and uploading remote copies
    // The application's saving flag (ChangeChecksSuspended): set while the program
    // writes files itself.
    virtual void SetChangeChecksSuspended(bool suspended) = 0;
    // The window's chain of questions and uploads for its remote panes from pane on:
    // 1 when it may go on; cancelled when the user cancelled.
    virtual int SaveMergedFTPFilesChain(int pane, int reason, bool& cancelled, bool finish) = 0;
    // Starts uploading a saved remote copy with the upload flags (pane bit 1, 2, 4; 8
    // closing the session, 16 closing the program); true when it started.
    virtual bool StartRemoteUpload(int pane, int mode, int flags) = 0;

    // --- difference navigation
    // The settings, accept-all flag, command enabling and word selection the
    // navigation uses; null when missing.
    virtual zdxNavigationWindow* GetNavigationWindow() = 0;

    // --- the view
    // The text view's windows exist (panes 1, 2, both bottom lines, the maps of pair
    // 1-2, and with threeWay pane 3 and the maps of pair 2-3).
    virtual bool HasTextViews(bool threeWay) const = 0;
    // The line list of pane 1 to 3, null when missing.
    virtual zdxTextPaneList* GetPaneList(int pane) = 0;
    // Marks every window of the text view for repaint.
    virtual void InvalidateControls() = 0;
};
