// The text-mode controller of one compare window in 2-way (compare mode 3) and 3-way
// (mode 4) text: the files of the panes, the line store with the results, the change
// lists of the two pane pairs, their merge-operation lists, the merge undo store and
// the merge backups, and which pane, pair and rows are active.
//
// This file holds the controller's state, its merge undo entry points, the saving of
// merged panes and the state queries of the window's commands; comparing, loading,
// navigation and the merge commands are added by their own sources.
//
// Panes 1-3 (left, middle, right); pair 1 = panes 1-2, pair 2 = panes 2-3 (3-way
// only); line-table slots: 0 pane 1, 1 pane 2 in pair 1, 2 pane 2 in pair 2, 3 pane 3.
// User-interface thread only; the compare worker replaces the change lists and the
// reconvert flag only while the window's compare-running flag keeps commands out.
#pragma once

#include "textcompare/CNavigation.h"              // difference navigation
#include "textcompare/CTextModesNavigationHost.h" // difference navigation
#include "textcompare/MergeBackups.h"
#include "textcompare/PaneLayout.h"      // pane layout and scrolling
#include "textcompare/stWordSelection.h" // pane layout and scrolling
#include "textcompare/zdxMergeOwner.h"
#include "textcompare/zdxTextLayoutView.h" // pane layout and scrolling
#include "textcompare/zdxUndoStoreOwner.h"

#include <wx/string.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector> // difference navigation

class CMainTextWrapper;
class CMerge3Mode;
class LineClassCounts;
struct stResultPatch;
struct zdxRowPatch;
class CMergeRows;
class zdxMergeCommandHost;
class CText3ModeResultWrapper;
class CTextResultWrapperNew;
class CTextFile;
class CUndoRedo;
class zdxResult;
class zdxTextModesHost;
class zdxTextLoadHost;
class zdxTextPaneList;
struct stSaveFormat;
class zdxCompareWindowLink;
class zdxHighlightSource; // difference navigation
class CTextModes;

// The request a comparison hands to its worker; the worker owns and frees it.
struct stTextCompareRequest
{
    zdxCompareWindowLink* window = nullptr;
    CTextModes* controller = nullptr;
    CTextFile* files[3] = {};
    std::uint64_t handOn = 0;  // left zero here
    std::uint32_t options = 0; // 1 when Compare's option is set
    unsigned char displayOnly = 0;
};

// Where InitAll puts the caret: kind 1 = at the end of the slot's pane.
struct stSelectionMode
{
    unsigned char kind = 0;
    unsigned char slot = 0;
};

// The body of the compare task (task code 1) for a stTextCompareRequest, which it
// frees: decodes, compares, hands the result to the controller. The task host's
// compare calls it on the worker thread.
int RunTextComparison(void* request);

class CTextModes : public zdxMergeOwner, public zdxUndoStoreOwner
{
public:
    CTextModes(zdxTextModesHost* frame, int threeWay);
    ~CTextModes() override;
    CTextModes(const CTextModes&) = delete;
    CTextModes& operator=(const CTextModes&) = delete;

    // --- merge lists and undo store
    // The list of pair 1 or 2 (0: the active pair), or null.
    CMerge3Mode* GetMerge3Mode(int pair = 0) const;
    // Creates the active pair's list when missing and gives it the pair as view mode.
    void SetMerge3Mode();
    // A new empty undo store; 1.
    int InitUndoRedo();
    CUndoRedo* GetUndoStore() const { return m_pUndoRedo.get(); }
    // The class counts of pair 1 or 2 that merges keep up to date, or null.
    const LineClassCounts* GetClassCounts(int pair) const { return m_pClassCounts[pair - 1].get(); }

    // Hands a merge's undo record to the store and counts the merge for its slot
    // (whether or not the store kept it); 1 when stored.
    int SetUndoRedo(stUndoRedoData& record) override;
    // Takes the newest record out; 1 when there was one.
    int GetUndoRedo(stUndoRedoData& record) override;
    const stUndoRedoData* PeekUndoRedo() override;
    int ReadFromUndoRedoFile(std::uint64_t offset, std::uint64_t count,
                             unsigned char* buffer) override;

    // The windows of the view exist; with full also the line store holds a result and
    // the files and change lists in use are there.
    bool AllIsHere(int full) const override;

    // --- saving merged panes
    // Saves the panes with merges or edits, as the user confirms them in the save-merge
    // dialog; 0.
    int OnMSave(int toRemote);
    // Asks before a read-only file is overwritten: true when it is not to be written
    // (the user declined; *declined is then 1).
    bool SkipReadOnly3Mode(const wxString& path, int* declined);
    bool OnUpdateMSave() const;
    bool OnUpdateSavers() const;
    int TestUndoEnable() const { return m_nActivePair == 1 ? m_bUndo12 : m_bUndo23; }
    // Unsaved merges of a pair (0: the active pair) left to right / right to left.
    int GetLRUndo(int pair) const;
    int GetRLUndo(int pair) const;
    void SetRLUndo(int value, int pair);
    // Real lines of a slot; 0 without a result.
    unsigned GetTextFileSize(unsigned char slot) const;

    // --- comparing (CTextModesCompare.cpp, CTextModesInitAll.cpp)
    // Starts a comparison on a worker thread; nothing while one runs. A display-only run
    // reads and shows the panes' files without comparing them: its pairs have no blocks.
    void Compare(int unused, int reuse, bool option, bool displayOnly);
    // A run wanted once the window is idle (a load's display-only run, a comparison
    // under changed options): the wish goes with the start of any run, so a load or
    // a change that a comparison follows shows that comparison.
    enum class WantedRun
    {
        kNone,
        kDisplayOnly,
        kComparison
    };
    void WantRun(WantedRun run) { m_wantedRun = run; }
    WantedRun TakeWantedRun();
    // Whether the last run only displayed the files.
    bool DisplayedOnly() const { return m_bDisplayedOnly; }
    // The worker's body: decodes the panes' files, compares the pairs, replaces the
    // change lists, lays the rows out and then hands the stages to the window one by
    // one (initialise all, enable buttons, text refresh, synchronise), waiting until
    // each is marked done. 0 when it finished, ZDX_COMPARE_CANCELLED when stopped or
    // failed; the compare-running flag is cleared either way. The window shows the
    // busy cursor meanwhile.
    int RunComparison(const stTextCompareRequest& request);
    int CompareAndShow(const stTextCompareRequest& request);
    // The path of the file the last comparison could not read as text (empty when
    // none failed); taken once by the window as it shows the comparison's end.
    wxString TakeUnreadableFile();
    // The window's handler of a stage event calls this once it has handled it.
    void MarkStageDone();
    // Sets the view up from the finished comparison (the initialise-all stage).
    void InitAll(const stSelectionMode* mode);
    // Counts the active pair's blocks into the session and builds the summary line.
    void CountBlocks3Mode();
    void Calculate_m_bSame12_etc();
    void Calculate_m_bSame23_etc();

    // --- state queries of the window's commands
    unsigned char GetStatusBarSet() const;
    int OnUpdatePrintPreview(int kind) const;
    int GetPasteEnabled(int check) const;
    int GetNextPrevEnabledDIFF(unsigned char direction) const;
    int IsActiveWindowHasBrowser(unsigned char panes, int& pane) const;
    // Remote panes with unsaved merges or edits: 1 pane 1, 2 pane 2, 4 pane 3.
    int NeedToSaveFTPMergedFiles() const;

    // --- bookmarks and find
    // The active pane's list adds (0) or deletes (1) the bookmark of its active row.
    void OnViewBookmark(int remove);
    // The real line of the pair's (-1: active) active row in the pane (-1: active), or 0.
    int GetBookmarkRealLine(int pair, int pane) const;
    // Enable state of adding and deleting bookmarks.
    bool OnUpdateViewBookmark(int command) const;
    // Gives the pane's (0: active) list the keyboard focus.
    void OnBookmarks(int pane);
    // Selects the next (or previous) occurrence of text in the active pane from the
    // current selection on; 1 when found.
    int FindNext(const wxString& text, bool matchCase, bool wholeWord, bool downward);
    // A word character for whole-word matching.
    static int isalnum_2(wchar_t c);

    // --- what the merge lists and the undo store use
    bool HasSession() const override;
    int GetCompareMode() const override;
    CText3ModeResultWrapper* GetReadyLineStore() override;
    CTextResultWrapperNew* GetReadyLargeStore() override;
    zdxResult* GetPairResult(int pair) override;
    wxString GetPanePath(int pane) const override;
    MergeBackups& GetMergeBackups() override { return m_backups; }
    void SetMergedBlock(int viewMode, std::int64_t leftLower, std::int64_t rightLower,
                        std::int64_t leftUpper, std::int64_t rightUpper, int leftToRight, int a,
                        int b) override;
    wxString CreateEmptyTempFile() override;
    void SetUndoAvailable(int pair) override;
    void AddEditUndoMarker() override;

    // The slot a pane is written from: pane 2 uses slot 2 in 3-way, slot 1 in 2-way.
    int SaveSlotOfPane(int pane) const;
    CTextFile* GetFile(int pane) const;
    bool HasFile(int pane) const;

    // --- loading, closing and swapping panes (CTextModesLoad.cpp, CTextModesClose.cpp,
    // CTextModesPanes.cpp)
    // Loads a file into pane 1 to 3: 1 loaded (or a web address, a remote path or the
    // empty-file marker accepted), 0 otherwise. path (may be null) is the caller's
    // buffer; the empty-file marker clears it.
    int LoadFileText(unsigned char pane, void* window, wchar_t* path, int pathGiven, int reserved,
                     int takeFromSession, int evenWhileComparing, int compareNow, int remoteCopy,
                     int resetDownloadFlag, const wchar_t* account = nullptr,
                     bool forceRemote = false);
    int OnButtonOpen(int pane);
    // The encoding a pane's open file is read in: the pane's locked one, else the
    // detected one (ENC_UNDECIDED when the detector cannot tell).
    int DetectedEncoding(int pane, CTextFile* file);
    void ResetTxtNavigationVars();
    // Asks whether a pane's pending merges or edits are to be saved: 1 when asked (or
    // saved); *answer 8 unless the user answered (16: the caller stops).
    int SaveMerging(unsigned char pane, int allowCancel, int* answer, int quiet, int editWording);
    // Nothing of the last comparison shows any more (a pane's new file is still on its
    // way): the panes, the maps and the link panes are empty until the next comparison.
    void ShowNoResult();
    // 1 closed, 16 cancelled, 8 a partial close answered no, 0 nothing done.
    int CloseFile(unsigned char pane, int askSave, int recompare, int keepFileObject, int partial,
                  int resetNames);
    void CloseFiles(int keepNames, int noRecompare, int unused, int noRestore, bool resetRemote);
    void OnRefreshTMS();
    // The path boxes and encoding buttons of the pane headers.
    void LoadCBFilePath();
    void SetWindowTextC(unsigned char pane, const wchar_t* text);
    void GetWindowTextC(unsigned char pane, wxString& out) const;
    int InsertStringC(unsigned char pane, int index, const wchar_t* text);
    int GetLBTextC(int pane, int index, wxString& out) const;
    int GetCurSelC(int pane) const;
    int SetCurSelC(int pane, int index);
    void SetComboFocus(int pane);
    void ResetContentC(int pane);
    void SetCodeIcon(int pane);
    void UpdateBrowsers(int flag);
    void InvalidateControls();
    // Re-reads a pane in another encoding and compares again.
    void ChangeCode(int pane, int encoding, int flag);
    // Shows each pane's display name in its path box after a comparison.
    void enable_but(int enable);
    static void focus_and_deselect(zdxTextPaneList* list);
    // Swaps two panes and compares again: 1 swapped, 0 nothing done.
    int FlipFrames(int first, int second);
    void AlignManually();
    void ResetAlignment();
    // Applies the theme's text compare font to the panes (withWindow) and measures
    // characters again; nothing when the font is the one applied last.
    void OnFontChanged(bool withWindow);

    // --- block merge commands (CTextModesMerge*.cpp)
    // Block merges of the active pair: kind 0 replaces the destination's block, 1
    // inserts the source's block before it, 2 after it, 3 deletes the selected lines
    // of the destination pane; typed 1 puts text (UTF-8, one line) in place of the
    // line edited in place. Nothing happens while a comparison runs.
    void MergeLeftToRight(int kind, int typed, std::string text, unsigned value, int unused,
                          int extra);
    void MergeRightToLeft(int kind, int typed, std::string text, unsigned value, int unused,
                          int extra);
    // Accepts every difference of the active pair from its left (fromLeft 1) or right
    // pane after the merge question, then compares again: 1 merged, 0 nothing done
    // (not a text session, a comparison running, not confirmed or the merge failed).
    int AcceptAll(int fromLeft);
    // Line-style merges of the selected rows: variant 0 replace, 1 before, else after.
    void MergeLeftToRight_LineMode(int variant);
    void MergeRightToLeft_LineMode(int variant);
    // Records the line-style operations from the two panes' selections: 0 recorded,
    // -1 no such pair or a pane without selection, -3 no list, pane list or result,
    // -4 a bad row or nothing recorded.
    int FillLineMergeList(int leftToRight, CMerge3Mode* list, unsigned char kind);
    // 1 when a merge in that direction is possible now.
    int GetUpdateMergeEnabled(int leftToRight);
    // Whether a merge of the active pair in the direction writes into the window's
    // read-only pane.
    bool MergesIntoReadOnlyPane(int leftToRight) const;
    // The last selected row of a pane (0: the active pane) or of its partner, made the
    // active row; -1 when none, 0 for a pane the controller does not show.
    int GetSelectedLine(int pane);
    void DeselectAll();
    // The update handlers of the six merge commands: each caches and returns the
    // command's enable state (the window enables the command with it).
    int UpdateMergeLeftToRight();
    int UpdateMergeRightToLeft();
    int UpdateMergeLeftToRightBefore();
    int UpdateMergeLeftToRightAfter();
    int UpdateMergeRightToLeftBefore();
    int UpdateMergeRightToLeftAfter();
    // Row lookups of merging (list rows from 0): the real line of a source row, 0 when
    // none or the same as previous (which takes the line); the real line of a
    // destination row or of the nearest row above with one (pad 1 then), 0 at the top,
    // -3 without a result, -4 for a negative row.
    int GetLineNumMergeFrom(int row, unsigned char slot, unsigned char pane, int& previous);
    int GetLineNumMergeInto(int& pad, int row, unsigned char slot, unsigned char pane, int& line);
    // 1 when the rows of the two panes can be merged in the direction given.
    int IsPairDifferent(int lineMode, unsigned char activeSlot, unsigned char otherSlot,
                        unsigned char activePane, unsigned char otherPane, int rowA, int rowB,
                        int activeHasFile, int otherHasFile, int leftToRight);

    // --- line deletion, merge undo and back to original (CTextModesUndo*.cpp)
    // Deletes the selected lines of the active pane as a merge.
    void EditDeleteSelectedLine();
    int CanDeleteLine() const;
    // Undoes the newest in-place edit group or else the newest merge of either pair.
    void EditMergeUndoRedo();
    // After a confirmation, forgets every merge of the active pair and reads its files
    // again.
    void ToOriginal();

    // --- pane layout, show modes, active pane and scrolling (CTextModesLayout*.cpp,
    // CTextModesScroll*.cpp); the view's parts come through zdxTextLayoutView
    int CreateControls();
    // Shows, hides and repaints the panes, maps, bottom lines and scroll bars.
    void UpdateControls(bool map12, bool map23, bool skipPanes, bool hideBottom, bool reset);
    // Recounts the rows (with wrapping) and refreshes everything.
    void UpdateLinesBlock(int recount, int recount2, int widths);
    void SetControlsItemCount(int n1, int n2, int n3);
    // Row counts of panes 1-3 in the show mode; 0 without window or line store.
    int GetLinesCountForShows(int& n1, int& n2, int& n3, int unwrapped);
    void SetColumnWidthForAll();
    void CalcColsWidthInChars(int keep);
    // Pixel width of the map list beside pane 1 (pair 1-2) or 3 (pair 2-3).
    int GetDiffMapWidth(int pane);
    // Computes the page rectangles of pair 1 or 2 (the old ones into oldA, oldB);
    // false when the pair's map is not drawn.
    bool Set_list3_page_bounds3Mode(int pair, PaneLayout::Rect* oldA, PaneLayout::Rect* oldB);
    void Redraw_list3_page_bounds3Mode(int pair, int repaint);
    void UpdateRelPanes(bool erase);
    void UpdateListControls(bool invalidate);
    void UpdateMaps(bool erase);
    void ResetScrollBars();
    void OnShowAll();
    void OnShowDiff();
    void OnShowMatch();
    void ResetLinesOnShow(int previous);
    // The row of a real line (or of the pane's selection) in the show mode.
    int GetVirtLineByRealOnShow(unsigned char slot, int pane, int line, int previous);
    // The row (from 0) that list item shows in the show mode.
    int GetTextModeLineByControlItem(unsigned char slot, int item, int pane, int check);
    // Whether the virtual row (from 1) may be copied: not one the show mode hides.
    bool IsLineValidToCopy(unsigned char slot, int row);
    void SwitchPanes(int pane, int chosen, int unused, int keepNav, int sync, bool restore,
                     int hint);
    // 0 when a switch was made.
    int ChangeActivePane(int compareMode);
    // 1; 0 for slots 2 and 3 of a 2-way controller.
    int ShowActiveLine(unsigned char slot, int row);
    void SetBottomLine(int pane, int row, int mapRow, int state, int updateNav, int moveCaret);
    int SetPosLineCol(int line, int column, int select, int fallback);
    // A row gone to in pane 1 to 3 (a bookmark's): the word selection starts over, the
    // editing caret stands at the row's start, and the row is the pane's active line,
    // chosen as a click chooses it; the active-line window shows it.
    void MakeActiveRow(int pane, int row);
    void FocusAndDeselect(int pane);
    static void deselect_and_unfocus_all_items3Mode(zdxTextPaneList* list);
    void OnSync(int ensure, int row);
    // Scroll code (PaneLayout::HScrollCode) on a bar (zdxTextLayoutView::kBar1 ..
    // kSharedBar); 0 when the bar was left alone.
    int OnHScroll(int code, int position, int bar, bool direct);
    void OnCenterDiff();
    void OnUpdateGoNP(int useFirst);
    // The next/previous commands of a pane follow a line of it (and the window's caret
    // where it stands on that line).
    void UpdateNextPrev(int pane, int line);
    wxString GetToolTiptext(int row, int pane) const;
    int GetActiveLine(int which) const;
    void SetActiveLine(int row, int which, int chosen);
    int GetBottomLine(int pane, int& line) const;
    int GetBottomDiff(int pane, int& kind) const;
    int SetClick(int value);
    int TestDiff(unsigned char slot, int row, int number, int& a, int& b);
    // The bar of a kind (0 pane 1, 1-2 pane 2, 3 pane 3, 5 shared) as a
    // zdxTextLayoutView part; 0 for none.
    static int get_scroll3Mode(int kind);
    void GetScrollOffset(int kind, int& columns, int& pixels, int useThumb, int* tabs, int* extra);
    // --- difference maps and caret placement
    void SelectLineCol(int a, int rowChoice, int c, unsigned char flag, int e);
    void UpdateLeftScrollableMap(bool show, bool reset, unsigned row);
    void UpdateRightScrollableMap(bool show, bool reset, unsigned row);
    void UpdateLeftScalableMap(bool show, unsigned row);
    void UpdateRightScalableMap(bool show, unsigned row);
    void UpdateTXTControlOnScaleScroll(zdxTextPaneList* list, int row, bool select);
    void SetDiffMapsActiveLine(unsigned first, unsigned second);
    void GetDiffMapsActiveLines(int& first, int& second);
    void SetRelModeChangeData();
    // Keeps the window's current selection as its pane's selection to restore.
    void SetRestoreSelection();

    // --- saving panes under a name and uploading remote copies (CTextModesSave.cpp)
    // Writes the pane's lines, its in-place edits included, to its own file without
    // sending a remote copy anywhere; false when it was not written.
    bool SavePaneInPlace(int pane);
    // A pane showing a document's text is not saved: says why; true.
    bool RefuseNonTextSave(int pane);
    // Writes pane 1-3 to target in the pane's encoding, or in format's encoding and
    // line ends when given (the pane then keeps that encoding). path is the session's
    // path of the pane: passing it as target saves in place, else it takes target. 1
    // saved; 0 not saved, with 16 in status and *answer when the write failed.
    int SaveFileAs(wxString& path, const wxString& target, unsigned char pane, int& status,
                   int* answer, bool resetMerges, bool dropRemote, bool noUpload,
                   const stSaveFormat* format = nullptr);
    // Offers to save every changed pane before a close: 1 to go on, 0 cancelled.
    int TryToSaveFiles(int reason);
    // Asks about a remote pane's changes, saves it and starts its upload: 1 started.
    int TryToSaveMergedFTPFiles(int pane, int reason, bool& pending, bool& cancelled);

    // --- difference navigation (CTextModesNavigation.cpp, CTextModesDifferenceChars.cpp)
    // Next / previous difference block of the active pair through the navigation
    // object, which shows the end messages itself.
    void OnGoNext();
    // After a merge with "Move To Next Difference after compare" on: the difference after
    // the merged place (the one before it when it was the last) becomes the current one
    // (CNavigation::GoToDifferenceFrom). With it off the merged row stays the chosen one
    // and the next step starts from it. False, nothing done, when the result shown is
    // not a merge's.
    bool ShowDifferenceAfterMerge();
    void ForgetMergedRow() { m_nMergedRow = -1; }
    void ChooseMergedRow(int row);
    void OnGoPrev();
    void SetBeforeNavigation();
    void GetAfterNavigation();
    // Next / previous run of differing characters in the selection's pane; true when
    // one was selected.
    bool SetNextMarkDifferenceChars();
    bool SetPrevMarkDifferenceChars();
    // Scrolls the pane of a slot horizontally to a column.
    void EnsureVisibleCursor(unsigned char slot, int row, int column, bool exact);
    // 1 when the caret stands at or beyond the start of the last (direction 1) or at
    // or before the end of the first (other directions) character block of its line,
    // or when the line is not the caret's line.
    int TestNextPrevDIFF(unsigned char slot, int direction, int line);
    void ResetActiveLines();
    // The next / previous availability from a real line of a pane of pair 1 or 2 (0:
    // the row is inside a difference), with the end-of-navigation flags of its slot.
    void SetGoNextGoPrev(int pair, int pane, int line, int otherSide);
    // The compare window, as the navigation's view of the controller reaches it.
    zdxTextModesHost* GetTextModesHost() const { return m_pFrame; }
    // The character differences in use: m_pHighlightSource, else the access layer's.
    zdxHighlightSource* HighlightSource() const;

    // --- navigation reset, kept scroll positions, restored selections
    // The navigation takes the pair as view mode and the compare mode and forgets its
    // current difference and active row.
    void SetNavigator(int compareMode, int pair);
    // Keeps the panes' vertical scroll positions (when none are kept, or forced).
    void SetNeedScrollData(bool force);
    // Scrolls the panes back to the kept positions; false when none were kept.
    bool GetNeedScrollData();
    // After a load or close the relation panes' switch markers follow the active pair.
    void SwitchOnLoadClose();
    // Puts the pane's remembered selection back and shows its row.
    void RestoreSelection(int pane);

    // State that the view classes read and set directly.
    std::unique_ptr<CMainTextWrapper> m_pTextWrapper; // the text view's access layer
    zdxResult* m_pResult12 = nullptr;                 // owned
    zdxResult* m_pResult23 = nullptr;                 // owned
    CTextFile* m_pFile1 = nullptr;                    // owned
    CTextFile* m_pFile2 = nullptr;
    CTextFile* m_pFile3 = nullptr;
    int m_b3Way;
    int m_nActivePair = 1;
    int m_nActivePane = 1;
    int m_nActiveLine12 = 0;
    int m_nActiveLine23 = 0;
    int m_bReconvert = 1;
    int m_bSame12 = 1;
    int m_bSame23 = 1;
    int m_bTrivial12 = 1;
    int m_bTrivial23 = 1;
    int m_bUnreadable12 = 0;
    int m_bUnreadable23 = 0;
    int m_bUndo12 = 0;
    int m_bUndo23 = 0;
    int m_bHasFile1 = 0;
    int m_bHasFile2 = 0;
    int m_bHasFile3 = 0;
    int m_nLines1 = 0;
    int m_nLines2 = 0;
    int m_nLines3 = 0;
    // Unsaved merges per destination slot: 3, 2, 1, 0.
    int m_nMerged3 = 0;
    int m_nMerged2Of23 = 0;
    int m_nMerged2Of12 = 0;
    int m_nMerged1 = 0;
    // Per slot: no previous difference, no next difference (difference characters).
    int m_nEndOfNavigation[4][2] = {};
    int m_nReuseRequest = 0;
    WantedRun m_wantedRun = WantedRun::kNone;
    bool m_bDisplayedOnly = false;
    // --- loading, closing and swapping panes
    // Set by a load, cleared when the file turns out to be missing or is closed.
    int m_bNewFile1 = 0;
    int m_bNewFile2 = 0;
    int m_bNewFile3 = 0;

    // --- block merge commands
    unsigned char m_nActiveSlot = 0;
    int m_nSavedActiveLine = -1;
    // Cached enable states of the merge commands per pair (index pair - 1), in the
    // order of MergeCommand.
    int m_nMergeEnabled[6][2] = {};

    // --- pane layout, show modes, active pane and scrolling
    int m_bPairSwitched = 0;
    int m_nBottomRow1 = -1;
    int m_nBottomRow2 = -1;
    int m_nBottomRow3 = -1;
    int m_nBottomLine1 = 1;
    int m_nBottomLine2 = 1;
    int m_nBottomLine3 = 1;
    int m_nBottomDiff1 = 0;
    int m_nBottomDiff2 = 0;
    int m_nBottomDiff3 = 0;
    int m_nBottomLineState = 0;
    int m_bInInitialUpdate = 0;
    int m_bMap12 = 0;
    int m_bMap23 = 0;
    int m_bNoPrev12 = 0;
    int m_bNoNext12 = 0;
    int m_bNoPrev23 = 0;
    int m_bNoNext23 = 0;
    int m_bLineChosen12 = 0;
    int m_bLineChosen23 = 0;
    int m_nLastHScrollPos = 0;
    // Text-column widths in characters: panes 1-3, bottom lines of panes 1 and 2.
    int m_nColsWidthInChars[5] = {-1, -1, -1, -1, -1};
    // The caret kept while the relation mode is switched.
    int m_nRelModeLine = -1;
    unsigned char m_nRelModeSlot = 0;
    // The remembered selections of panes 1-3 and whether each is to be restored.
    stWordSelection m_selection1;
    stWordSelection m_selection2;
    stWordSelection m_selection3;
    bool m_bSelectionSaved[3] = {};
    // --- difference navigation
    // Null: the access layer's highlight tables (tests give a fake).
    zdxHighlightSource* m_pHighlightSource = nullptr;
    std::unique_ptr<CTextModesNavigationHost> m_pNavigationHost =
        std::make_unique<CTextModesNavigationHost>(*this);
    std::unique_ptr<CNavigation> m_pNavigation =
        std::make_unique<CNavigation>(m_pNavigationHost.get(), 4);

private:
    int& MergeCount(int slot);
    // The slot of the active pane (pane 2 by the active pair), -1 when none.
    int ActiveSlot() const;
    // The virtual row (from 1) that list row r of a slot shows in the show mode; 0
    // when none.
    int VirtualRowOfListRow(int slot, int row) const;
    bool FindInLine(const wxString& line, const wxString& text, bool wholeWord, bool downward,
                    int& start) const;
    // What the save command found to save, per pane.
    struct SavePlan;
    SavePlan PlanSave() const;
    // A remote pane's copy holds saved changes its server has not taken.
    bool Unsent(int pane) const;
    bool WritePane(int pane, const wxString& target);
    void ForgetSavedMerges(int pane);
    // Comparing.
    // Files read anew that together need more memory than is available switch the
    // session to large mode; false when the user stopped the line count.
    bool ChooseMemoryMode(const stTextCompareRequest& request);
    bool DecodePanes(const stTextCompareRequest& request);
    bool DecodeSlots(const std::vector<std::pair<unsigned char, CTextFile*>>& slots);
    void NoteUnreadableFile(const std::vector<std::pair<unsigned char, CTextFile*>>& slots,
                            const std::vector<unsigned char>& failed);
    // The change list of two slots; counts receives the pair's class counts.
    zdxResult* ComparePair(unsigned char slot1, unsigned char slot2,
                           std::unique_ptr<LineClassCounts>& counts);
    bool RunStage(const stTextCompareRequest& request, int stage);
    void ForgetComparison();
    void CalculateSame(int pair);

    // --- loading, closing and swapping panes
    zdxTextLoadHost* LoadHost() const;
    CTextFile*& FileOfPane(int pane);
    int& HasFileFlag(int pane);
    int& NewFileFlag(int pane);
    void CloseFileDataOfPane(int pane);
    // Every pane has a file object (a pathless one when it shows no file).
    void EnsureFileObjects();
    int AcceptUnopenedPath(int pane, const wchar_t* path, bool remote, const wchar_t* account);
    int LoadLocalFile(int pane, const wxString& path, int remoteCopy, bool urlDownloadBefore,
                      const wxString& previousName, int compareNow, bool switchLinks);
    void OpenOtherFiles(int pane, bool throughWindows);
    bool SavePaneForQuestion(int pane, bool chooseTarget, int* answer, bool noUpload = false);
    // The encoding change: the panes whose merges a No answer drops (the pane read
    // again and those the active pair merged into); the pane's file replaced by one in
    // the encoding, false when it is not read; the pane's slots marked for decoding;
    // a comparison that decodes only the marked slots; without a result to keep, the
    // pane read in the encoding and a full comparison.
    std::vector<int> PanesLosingMerges(int pane) const;
    void ReadWithoutResult(int pane, int encoding, int flag);
    bool ReadPaneInEncoding(int pane, int encoding, int flag);
    void MarkPaneForReading(int pane);
    void CompareMarkedPanes();
    void RefreshPathFromBox(int pane);
    // A pane whose local file went from disk is said and emptied; its box keeps the path.
    void DropMissingFile(int pane);
    // The pane no longer has a file; its box keeps the path.
    void DropPaneFile(int pane);
    wxString DisplayNameOf(int pane);
    void SwapPaneState(int first, int second);
    wxString m_sCompareFont; // the text compare font applied last

    // --- block merge commands
    enum MergeCommand
    {
        kMergeRightToLeftAfter,
        kMergeLeftToRightAfter,
        kMergeRightToLeftBefore,
        kMergeLeftToRightBefore,
        kMergeRightToLeft,
        kMergeLeftToRight
    };
    void BlockMerge(int leftToRight, int kind, int typed, const std::string& text, unsigned value,
                    int extra);
    void LineModeMerge(int leftToRight, int variant);
    // False when relation-lines mode finds no block at the row.
    bool RecordBlockMerge(int leftToRight, CMerge3Mode& list, int kind, int typed,
                          const std::string& text, unsigned value, int extra, int row);
    // Applies the recorded list and shows the merged result; false when nothing was
    // applied.
    bool ApplyBlockMerge(int leftToRight, CMerge3Mode& list, int kind, int row);
    // The result of a merge whose undo record is the newest when records is the count of
    // records before it (a merge that changed nothing adds none), shown without a
    // comparison of the whole pair where that gives the same result; otherwise the pair
    // is compared again.
    void ShowMergedResult(int records);
    // The same after a merge was undone: what the merge changed in the records (null
    // when it compared the whole pair) and the undo's own change of the lines (null when
    // it could not be read).
    void ShowUndoneResult(const std::shared_ptr<const stResultPatch>& merged,
                          const stUndoRedoData* undo);
    // The change of lines that undoing the newest merge makes, with the texts it removes,
    // read before it is made; false when there is none.
    bool UndoOfNewestMerge(stUndoRedoData& undo);
    // Whether the session lets a merge's result follow it without comparing again.
    bool CanPatchResults() const;
    // The newest undo record with the texts of the lines it removed read back.
    bool RecordWithTexts(const stUndoRedoData& stored, stUndoRedoData& out);
    // Lays out the rows and highlights of the patched result (the change of lines when
    // known) and shows it.
    void ShowPatchedResult(const stResultPatch& patch, const stUndoRedoData* change);
    // Where the rows are laid out again after patch; false when they must be laid out in
    // full.
    bool RowPatchOf(const stResultPatch& patch, const stUndoRedoData* change,
                    zdxRowPatch& rows) const;
    int UpdateMergeCommand(MergeCommand command, int leftToRight, bool buttonsInLineMode);
    // Asks before a merge; true for Yes.
    static bool ConfirmMerge();
    zdxMergeCommandHost* MergeHost() const;
    // The row layout of whichever line store holds a finished result, else null.
    std::unique_ptr<CMergeRows> ReadyMergeRows();
    bool Wrapping() const;
    // The list row of the line a wrapped item belongs to (the item without wrapping).
    int LineRowOfItem(int pane, int item) const;
    int& ActiveLineOfPair(int pair);

    // --- pane layout, show modes, active pane and scrolling
    zdxTextLayoutView* LayoutView() const;
    stTextViewSettings ViewSettings() const;
    // A pane list (zdxTextLayoutView::kPane1..3) or another list of the view.
    zdxTextPaneList* ViewList(int part) const;
    bool LongLinesWrapped() const;
    bool RelationLines() const;
    int PaneCount() const;
    // The line-table slot a pane shows (pane 2 by the active pair).
    int SlotOfPane(int pane) const;
    void UpdatePairMaps(int pair, bool show, bool reset);
    int NumberWidthOfPane(int pane) const;
    void SwitchShowMode(int mode);
    int& BottomRowOf(int pane);
    int& BottomLineOf(int pane);
    int& BottomDiffOf(int pane);
    // The line-table row of a list row of the show mode; kind the wrapped block's
    // kind, -1 when none.
    int MapBottomRow(int pane, int slot, int row, int& kind) const;
    void BringPairInStep(int keepNav);
    void SyncRelation(int activePane, int partnerPane, int ensure, int row);
    // The third pane of a 3-way view follows pane 2's line through the pair's list.
    void FollowOtherPair(int pair, std::int64_t middleLine);
    // The list item of a real line of a pane (relation mode).
    int ItemOfLine(int pane, std::int64_t line) const;
    void MirrorHScroll(int bar, int position);
    void UpdateScrollableMap(int pair, bool show, bool reset, unsigned row);
    // The navigation follows the pair.
    void NavigationFollowsPair(int pair);

    // --- saving panes under a name and uploading remote copies
    // A file a save creates takes the permission bits of the file it was saved from,
    // unless that was a private copy of the run (a fetched page, pasted text).
    static bool IsNewFile(const wxString& path);
    static void GiveModeOf(const wxString& original, const wxString& target);
    void ForgetPaneMerges(int pane);
    void ClearPaneMergeCounts(int pane);
    // A pair with no merges left offers no return to the original.
    void ClearOriginOfUnmergedPairs();
    // Every line-table slot a pane's file fills: 1 -> 0, 2 -> 1 and 2, 3 -> 3.
    static const std::vector<int>& TableSlotsOfPane(int pane);
    // Drops a pane's merges, merge undo records and edit records.
    void ForgetPaneChanges(int pane);
    void DropPaneUndoRecords(int pane);
    void CommitPaneEdits(int pane);
    bool HasUnsavedChanges() const;
    // Unsaved merges in a pane's tables.
    bool PaneHasMerges(int pane) const;
    // The save command; without reload the saved panes only take their names and keep
    // their tables, and no comparison starts.
    int SaveMergedPanes(int toRemote, bool reload);
    void TakeSavedNames(const bool saved[3], const wxString names[3]);
    // A saved pane's session path and file object take the name it was saved under.
    void RenameSavedPane(int pane, const wxString& name);
    // After the save command: the saved panes take their names and, when no pane has
    // unsaved changes left, every pane is read again and compared. A server's file is
    // read from its local copy, which was sent, and stays the server's.
    void ReloadAfterSave(const bool saved[3], const wxString names[3]);

    // --- difference navigation
    struct CharStep;
    struct CharBlock;
    enum CharSelection
    {
        kCharBlock,
        kCharEmpty, // at the start of a block with characters only on the other side
        kCharWholeLine,
        kCharLastChar
    };
    int LineLengthInChars(unsigned char slot, int line, int byReal);
    int CharRowKind(const CharStep& step, int row);
    bool IsCharCandidate(const CharStep& step, int row);
    std::vector<CharBlock> CharBlocksOfRow(const CharStep& step, int row);
    bool BeginCharStep(CharStep& step);
    bool EndCharSearch(CharStep& step, bool next);
    bool SelectCharBlock(CharStep& step, int row, int start, int end, int partnerColumn,
                         CharSelection kind, bool previous);
    int SelectNextOnRow(CharStep& step, int row, const std::vector<CharBlock>& blocks);
    static int LastBlockBefore(const std::vector<CharBlock>& blocks, int start, int end);
    int SelectPrevOnRow(CharStep& step, int row, const std::vector<CharBlock>& blocks, int from);
    bool SelectPrevWithoutOwnChars(CharStep& step, int row, const CharBlock& first,
                                   int partnerColumn);

    // Vertical scroll positions kept across a comparison (-1: the pane had none).
    int m_nSavedScrollPos1 = 0;
    int m_nSavedScrollPos2 = 0;
    int m_nSavedScrollPos3 = 0;
    bool m_bScrollSaved = false;
    zdxTextModesHost* m_pFrame;
    std::unique_ptr<CMerge3Mode> m_pMerge12;
    std::unique_ptr<CMerge3Mode> m_pMerge23;
    std::unique_ptr<CUndoRedo> m_pUndoRedo;
    MergeBackups m_backups;
    // The stage handshake with the worker: set by the user-interface thread.
    std::mutex m_stageMutex;
    std::condition_variable m_stageDone;
    bool m_bStageDone = false; // guarded by m_stageMutex
    // Set by the worker, taken by the user-interface thread.
    std::mutex m_unreadableMutex;
    wxString m_unreadableFile; // guarded by m_unreadableMutex
    // The class counts of pair 1 and 2, replaced with the change lists (same rules).
    std::unique_ptr<LineClassCounts> m_pClassCounts[2];
    // The active list row of the last merge until the window has shown its result, and
    // whether the view moves on from it then.
    int m_nMergedRow = -1;
    bool m_bMoveOnAfterMerge = false;
    // What the merge last undone had changed in the records (set while it is undone).
    std::shared_ptr<const stResultPatch> m_undonePatch;
};
