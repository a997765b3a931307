// What the command-line processor needs of the compare window it sets up: the
// window's session record and the few window actions the options lead to. The
// compare window implements it; tests use a fake.
#pragma once

#include <wx/string.h>

struct zdSessionDetails;

class zdxCmdLineTarget
{
public:
    virtual ~zdxCmdLineTarget() = default;

    virtual zdSessionDetails& SessionDetails() = 0;
    // Makes the window a session of the mode at once (the frame's mode command).
    virtual void SwitchCompareMode(int mode) = 0;
    // The path box of a side (1 to 3) shows text.
    virtual void SetPaneText(int side, const wxString& text) = 0;
    // A file named for a side does not exist: the cannot-open report, when the user
    // has not switched it off.
    virtual void ReportMissingFile(const wxString& path) = 0;
    // Rebuilds the panes side by side (true) or one above the other.
    virtual void ChangeViewLayout(bool vertical) = 0;
    // The rows the window shows from its next comparison on: 0 all, 1 differences,
    // 2 matching.
    virtual void SetDisplayFilter(int showMode) = 0;
    // Queues a view command (all, matching, differences) to the main frame.
    virtual void QueueViewCommand(int id) = 0;
    // The pane (1-3, 0 none) that no merge or edit may change: the read-only merge's.
    virtual void SetReadOnlyPane(int pane) = 0;
    virtual void UpdateTabCaption() = 0;
};
