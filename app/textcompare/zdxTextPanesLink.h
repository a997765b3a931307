// What resetting a text pane's selection needs of its compare window: the
// session's compare mode, whether the session has its text controller yet, and a
// repaint of one of the three text panes. The compare window implements it on the
// user-interface thread; tests use a fake.
#pragma once

class zdxTextPanesLink
{
public:
    virtual ~zdxTextPanesLink() = default;

    // 1 folder, 2 3-way folder, 3 text, 4 3-way text, 5 fast binary, 6 smart binary,
    // 7 synchronisation.
    virtual int GetCompareMode() const = 0;
    virtual bool HasTextController() const = 0;
    // Repaints the list control of pane 1, 2 or 3 (Invalidate(1)).
    virtual void InvalidatePane(int pane) = 0;
};
