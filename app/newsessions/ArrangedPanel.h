// What a session window asks of a main panel that arranges and maximises its panes.
#pragma once

class ArrangedPanel
{
public:
    virtual ~ArrangedPanel() = default;
    virtual void ViewVertical() = 0;
    virtual void ViewHorizontal() = 0;
    // Maximises pane, or with restore gives every pane the same share.
    virtual void MaximizeFrame(int pane, bool restore) = 0;
    // 0 when no pane is maximised.
    virtual int GetMaximizedPane() const = 0;
};
