// What the side panes read of the main window and its active compare window. The
// main window implements both; tests fake them.
#pragma once

// The active compare window as the panes see it.
class zdxSidePaneSession
{
public:
    virtual ~zdxSidePaneSession() = default;
    // 1 to 7; -1 without a session.
    virtual int CompareMode() const = 0;
    // 0 all lines, 1 differences only, 2 matching only.
    virtual int ShowMode() const = 0;
    // The folder hide filter; 0 outside the folder modes.
    virtual int HideFilter() const = 0;
    // No effect outside the folder modes.
    virtual void SetHideFilter(int filter) = 0;
    // A folder comparison whose show filters may change now: two sides set, one
    // loaded, not closing, not starting, nothing running.
    virtual bool ShowFiltersEnabled() const = 0;
    // A comparison or another long operation of the window works. Read from values
    // the workers write atomically.
    virtual bool Running() const = 0;
};

class zdxSidePaneFrame
{
public:
    virtual ~zdxSidePaneFrame() = default;
    // Null when no compare window is active.
    virtual zdxSidePaneSession* ActiveSidePaneSession() = 0;
    // False while any open compare window runs a folder comparison.
    virtual bool CanChangeIgnore() const = 0;
    // Queues a menu command to the main window.
    virtual void PostViewCommand(int commandId) = 0;
    // The main window's toggle of the hide filter bits (ToggleFolderShowItemState).
    virtual void ToggleFolderShowItemState(int bits) = 0;
    // The file preview's "Show Automatically", kept and stored as "Show Preview File".
    virtual void SetFilePreviewAutoHide(bool show) = 0;
    // Sends the file preview to its auto-hide bar.
    virtual void HideFilePreviewPane() = 0;
};
