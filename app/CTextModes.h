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

#include "MergeBackups.h"
#include "zdxMergeOwner.h"
#include "zdxUndoStoreOwner.h"

#include <wx/string.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class CMerge3Mode;
class CText3ModeResultWrapper;
class CTextFile;
class CUndoRedo;
class zdxResult;
class zdxTextModesHost;
class zdxCompareWindowLink;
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
    // Starts a comparison on a worker thread; nothing while one runs.
    void Compare(int unused, int reuse, bool option, bool displayOnly);
    // The worker's body: decodes the panes' files, compares the pairs, replaces the
    // change lists, lays the rows out and then hands the stages to the window one by
    // one (initialise all, enable buttons, text refresh, synchronise), waiting until
    // each is marked done. 0 when it finished, ZDX_COMPARE_CANCELLED when stopped or
    // failed; the compare-running flag is cleared either way.
    int RunComparison(const stTextCompareRequest& request);
    // The window's handler of a stage event calls this once it has handled it.
    void MarkStageDone();
    // Sets the view up from the finished comparison (the initialise-all stage).
    void InitAll(const stSelectionMode* mode);
    // Counts the active pair's blocks into the session and builds the summary line.
    void CountBlocks3Mode();
    void Calculate_m_bSame12_etc();
    void Calculate_m_bSame23_etc();
    // The page of a pane's horizontal bar in characters.
    static int HorizontalPage(int clientWidth, int columns, int clientLeft, int scrollBarWidth,
                              int charWidth, std::uint64_t longest);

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

    // State that the view classes read and set directly.
    std::unique_ptr<CText3ModeResultWrapper> m_pTextWrapper;
    zdxResult* m_pResult12 = nullptr; // owned
    zdxResult* m_pResult23 = nullptr; // owned
    CTextFile* m_pFile1 = nullptr;    // owned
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
    bool WritePane(int pane, const wxString& target);
    void ForgetSavedMerges(int pane, const SavePlan& plan);
    // Comparing.
    bool DecodePanes(const stTextCompareRequest& request);
    zdxResult* ComparePair(unsigned char slot1, unsigned char slot2);
    bool RunStage(const stTextCompareRequest& request, int stage);
    void ForgetComparison();
    void CalculateSame(int pair);

    zdxTextModesHost* m_pFrame;
    std::unique_ptr<CMerge3Mode> m_pMerge12;
    std::unique_ptr<CMerge3Mode> m_pMerge23;
    std::unique_ptr<CUndoRedo> m_pUndoRedo;
    MergeBackups m_backups;
    // The stage handshake with the worker: set by the user-interface thread.
    std::mutex m_stageMutex;
    std::condition_variable m_stageDone;
    bool m_bStageDone = false; // guarded by m_stageMutex
};
