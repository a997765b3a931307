// Difference navigation of a text comparison: one step to the next or previous
// difference block of the active pane pair, moving the change list's cursor, the
// selected rows of the panes, the bottom lines and the maps, and saying "No next
// difference" / "No previous difference" at the ends. The text controller owns one,
// hands it its state before a step and takes the result back after it.
//
// Side A and side B are the two files of a pair: pair 1 has pane 1 (slot 0) and
// pane 2 (slot 1), pair 2 has pane 2 (slot 2) and pane 3 (slot 3). Positions are
// 1-based display rows; -1 means none. Position sets are numbered 1 to 3 (a pair in
// text sessions).
//
// User-interface thread only.
#pragma once

#include "services/change_info.h"

class zdxNavigationHost;
class zdxResult;
class zdxTextPaneList;

class CNavigation
{
public:
    explicit CNavigation(zdxNavigationHost* frame, int compareMode = 1);
    virtual ~CNavigation() = default;
    CNavigation(const CNavigation&) = delete;
    CNavigation& operator=(const CNavigation&) = delete;

    // --- state handed over by the text controller
    void SetViewMode(int pair) { m_viewMode = pair; }
    int GetViewMode() const { return m_viewMode; }
    void SetCompareMode(int mode) { m_compareMode = mode; }
    int GetComparemMode() const { return m_compareMode; }
    void SetActiveView(int pane) { m_activeView = pane; }
    int GetActiveView() const { return m_activeView; }
    void SetActiveLine(int row) { m_activeLine = row; }
    int GetActiveLine() const { return m_activeLine; }
    // The click flag of the pair of the view mode (0 for other view modes).
    void SetClick3Mode(int chosen);
    int GetClick3Mode() const;
    // which 1: pair 1 only, 2: pair 2 only, anything else both.
    void SetFirstNext3Mode(int first12, int first23, int which);
    void SetFrames(zdxTextPaneList* pane1, zdxTextPaneList* pane2, zdxTextPaneList* pane3);
    // A null list keeps the stored one.
    void SetResults(zdxResult* result12, zdxResult* result23);
    // Drops both lists (the controller's may be gone since the last step).
    void ForgetResults();
    // 3: the list of pair 2-3, 2: that of pair 1-2, otherwise null.
    zdxResult* GetResult(int which) const;

    // Current difference rows of position set 1 to 3 (others ignored, read as -1).
    void SetDiffPos1(int value, int set);
    void SetDiffPos2(int value, int set);
    int GetDiffPos1(int set) const;
    int GetDiffPos2(int set) const;

    // The merge ranges the controller parks here during a step.
    void SetMergeLeftRight(int a, int b);
    void GetMergeLeftRight(int& a, int& b) const;
    void SetMergeRightLeft(int a, int b);
    void GetMergeRightLeft(int& a, int& b) const;
    void SetMergeLeftRightBeforeAfter(int a, int b, int c, int d);
    void GetMergeLeftRightBeforeAfter(int& a, int& b, int& c, int& d) const;
    void SetMergeRightLeftBeforeAfter(int a, int b, int c, int d);
    void GetMergeRightLeftBeforeAfter(int& a, int& b, int& c, int& d) const;

    // Forgets the last visited block.
    void ResetLast();
    // Merge ranges to 0 and both pairs back to "nothing visited yet".
    void InitVariables();
    // The last state handed to the window's command enabling.
    void EnableGotoNext(int enable);
    void EnableGotoPrev(int enable);
    int GetCanGoNext() const { return m_canGoNext; }
    int GetCanGoPrev() const { return m_canGoPrev; }
    // The block the last backward step worked on.
    const change_info& GetCurrent() const { return m_current; }
    int GetLastFirstA() const { return m_lastFirstA; }
    int GetLastFirstB() const { return m_lastFirstB; }

    // --- steps
    void GoNext3Mode();
    // The difference at or after list row of the active pane (the last one before it when
    // none follows) becomes the current one, as Next after a click on that row makes it;
    // without a message when there is none.
    void GoToDifferenceFrom(int row);
    void GoPrev3Mode();
    // The display row at which a block line of the slot is shown; atPadding becomes
    // 1 when the next row is the padding row where the other side's insertion shows.
    // 0 without a line store.
    int GetValidVirtualLine(unsigned char slot, int line, int& atPadding, int* unused = nullptr);

private:
    struct Step;
    bool BeginStep(Step& step);
    int& ClickOf(int pair);
    int& FirstNextOf(int pair);
    // The first line of a block on the active side, and its first display row there.
    int ActiveFirstLine(const Step& step, const change_info& block) const;
    int BlockRow(const Step& step, const change_info& block);
    // The list row of the active pane where the block starts.
    int ActiveListRow(const Step& step, const change_info& block);
    int PastPairPadding(unsigned char slot, int row);
    // Re-anchoring: puts the cursor on the first block (from the first forward, or
    // from the last backward) that matches; false when none does.
    template <typename Match> bool FindForward(zdxResult& list, Match match);
    template <typename Match> bool FindBackward(zdxResult& list, Match match);
    bool ReanchorNext(Step& step);
    bool ReanchorPrev(Step& step);
    void EndNext(Step& step, bool couldNotMove);
    void EndPrev(Step& step);
    // New first rows of the block; records it as the last visited one.
    void TakeBlock(const Step& step, const change_info& block, int& posA, int& posB);
    void ShowStep(Step& step, int posA, int posB);
    // Row is a virtual row of pane number paneNumber.
    void ShowSide(zdxTextPaneList* pane, int paneNumber, int row, bool active, int pair);

    zdxNavigationHost* m_frame;
    // Merge ranges: left to right, right to left, and the ranges before and after.
    int m_mergeLeftRight[2] = {};
    int m_mergeRightLeft[2] = {};
    int m_mergeLeftRightBeforeAfter[4] = {};
    int m_mergeRightLeftBeforeAfter[4] = {};
    zdxResult* m_result23 = nullptr;
    zdxResult* m_result12 = nullptr;
    int m_compareMode;
    int m_viewMode = 1;
    int m_click12 = 0;
    int m_click23 = 0;
    int m_diffPosA[3] = {-1, -1, -1};
    int m_diffPosB[3] = {-1, -1, -1};
    change_info m_current;
    int m_canGoNext = 0;
    int m_canGoPrev = 0;
    int m_firstNext12 = 1;
    int m_firstNext23 = 1;
    int m_activeView = 1;
    int m_activeLine = -1;
    int m_lastFirstA = -1;
    int m_lastFirstB = -1;
    zdxTextPaneList* m_pane1 = nullptr;
    zdxTextPaneList* m_pane2 = nullptr;
    zdxTextPaneList* m_pane3 = nullptr;
};
