// The compare window's side of the text controller's difference navigation: the
// switches it reads (settings and the session's map option), the accept-all mark,
// the next and previous commands' state, the difference-character selection, and
// scrolling a pane so that a caret cell is in view.
// User-interface thread only.
#pragma once

#include "textcompare/zdxNavigationWindow.h"

class zdMDIChildFrame;

class zdxCompareNavigation : public zdxNavigationWindow
{
public:
    explicit zdxCompareNavigation(zdMDIChildFrame& frame) : m_frame(frame) {}

    // Set by an accept-all merge of the window.
    void SetAcceptAllDone() { m_acceptAllDone = true; }

    bool ShowActiveLineWindow() const override;
    bool ScrollableMap() const override;
    bool VerticalScrollSynch() const override;
    bool DisableCharacterHighlighting() const override;
    bool GetAcceptAllDone() const override { return m_acceptAllDone; }
    void ClearAcceptAllDone() override { m_acceptAllDone = false; }
    void EnableGotoNext(bool enable) override;
    void EnableGotoPrev(bool enable) override;
    stDiffCharSelection& DiffCharSelection() override;
    void EnsureVisibleCursor(int pane, int row, int column) override;

private:
    zdMDIChildFrame& m_frame;
    bool m_acceptAllDone = false;
    stDiffCharSelection m_selection;
};
