// Hosts for running the engines outside the program: compare-owner answers of a
// run with no folder work and no progress display, and a text host on top that
// reads every pane as UTF-8, never stops and reports nothing.
#pragma once

#include "textmodel/zdxTextHost.h"

#include <memory>

template <class Base> class QuietCompareOwner : public Base
{
public:
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }
};

class BenchTextHost : public QuietCompareOwner<zdxTextHost>
{
public:
    int GetCompareMode() const override { return 3; }
    int GetPaneEncoding(int) const override { return 2; }
    int GetLineEndRewrite() const override { return 0; }
    bool TablesBusy() const override { return false; }
    bool IsFolderContentCheck() const override { return false; }
    bool ChangeChecksSuspended() const override { return true; }
    void DateFilesOnRefresh() override {}
    void TypeLineEnd(int, unsigned, int) override {}
    void CreateBackUp(const wxString&) override {}
    bool StopRequested() override { return false; }
    void ClearStopRequestIfIdle() override {}
    void ErrorMsg(const wxString&) override {}
    void SetRunningWork(bool) override {}
    bool StartCleanup(LineTableItem*, int) override { return false; }
};
