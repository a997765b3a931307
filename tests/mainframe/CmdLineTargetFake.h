// A compare window for the command-line processor: keeps the session record and
// records what the processor asked of the window.
#pragma once

#include "mainframe/zdxCmdLineTarget.h"
#include "sessions/zdSessionDetails.h"

#include <vector>

// Stands in for a real window, so that the processor's requests can be checked after the call.
// Most overrides just append to a vector or set a field. SwitchCompareMode and ChangeViewLayout
// also write the shared session record, so code that reads it back through SessionDetails sees the
// new mode or layout.
class CmdLineTargetFake : public zdxCmdLineTarget
{
public:
    zdSessionDetails session;
    std::vector<int> modeSwitches;
    std::vector<wxString> missing;
    std::vector<int> viewCommands;
    std::vector<int> displayFilters;
    std::vector<bool> layouts;
    wxString paneText[3];
    int readOnlyPane = 0;

    zdSessionDetails& SessionDetails() override { return session; }
    void SwitchCompareMode(int mode) override
    {
        modeSwitches.push_back(mode);
        session.m_nCompareMode = mode;
    }
    // Sides count from 1: side 3 writes paneText[2], and side 0 would index before the array.
    void SetPaneText(int side, const wxString& text) override { paneText[side - 1] = text; }
    void ReportMissingFile(const wxString& path) override { missing.push_back(path); }
    void ChangeViewLayout(bool vertical) override
    {
        layouts.push_back(vertical);
        session.m_bVertical = vertical;
    }
    void SetDisplayFilter(int showMode) override { displayFilters.push_back(showMode); }
    void QueueViewCommand(int id) override { viewCommands.push_back(id); }
    void SetReadOnlyPane(int pane) override { readOnlyPane = pane; }
    void UpdateTabCaption() override {}
};
