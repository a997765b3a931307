// A main window and compare window for the side panes' logic: plain values a test sets.
#pragma once

#include "sidepanes/model/SidePaneLinks.h"

#include <vector>

// Stands in for a main window and its compare session with public fields that a test sets and
// reads directly. The frame hands out the session through a raw pointer that it does not own; the
// pointer is null until a test sets it, and null means no compare window.
// ToggleFolderShowItemState is only declared here, so a test program that uses the frame has to
// define it.
class FakeSidePaneSession : public zdxSidePaneSession
{
public:
    int CompareMode() const override { return mode; }
    int ShowMode() const override { return showMode; }
    int HideFilter() const override { return filter; }
    void SetHideFilter(int value) override
    {
        // The filter is taken only in modes 1, 2 and 7. In mode 3 a call leaves the old value, so
        // a test can see that a text session keeps its own.
        if (mode == 1 || mode == 2 || mode == 7)
            filter = value;
    }
    bool ShowFiltersEnabled() const override { return enabled; }
    bool Running() const override { return running; }

    int mode = 1;
    int showMode = 0;
    int filter = 0;
    bool enabled = true;
    bool running = false;
};

class FakeSidePaneFrame : public zdxSidePaneFrame
{
public:
    zdxSidePaneSession* ActiveSidePaneSession() override { return active; }
    bool CanChangeIgnore() const override { return !otherRunning; }
    // Commands are recorded in order and not carried out, so the session's show mode stays as the
    // test set it.
    void PostViewCommand(int id) override { posted.push_back(id); }
    void ToggleFolderShowItemState(int bits) override;
    void SetFilePreviewAutoHide(bool show) override { autoShow = show; }
    void HideFilePreviewPane() override { ++hidden; }

    zdxSidePaneSession* active = nullptr;
    bool otherRunning = false;
    std::vector<int> posted;
    bool autoShow = false;
    int hidden = 0;
};
