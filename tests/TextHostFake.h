// A compare window as the text document model sees it: pane encodings, switches and
// flags set by the test, a stop request that can be raised after a number of polls,
// and a record of what the model asked for.
#pragma once

#include "LineTableItem.h"
#include "zdxCompareOwnerFake.h"
#include "zdxTextHost.h"

#include <vector>

class FakeTextHost : public zdxTextHost
{
public:
    int GetCompareMode() const override { return 3; }
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return false; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        return std::make_unique<RecordingProgress>(progress);
    }

    int GetPaneEncoding(int slot) const override { return encodings[slot < 4 ? slot : 0]; }
    int GetLineEndRewrite() const override { return lineEndRewrite; }
    bool TablesBusy() const override { return tablesBusy; }
    bool IsFolderContentCheck() const override { return folderContentCheck; }
    bool ChangeChecksSuspended() const override { return true; }
    void DateFilesOnRefresh() override {}
    void TypeLineEnd(int slot, unsigned line, int type) override
    {
        typed.push_back({slot, static_cast<int>(line), type});
    }
    void CreateBackUp(const wxString& path) override { backups.push_back(path); }
    bool StopRequested() override { return stopAfterPolls >= 0 && ++polls > stopAfterPolls; }
    void ClearStopRequestIfIdle() override { ++stopCleared; }
    void ErrorMsg(const wxString& message) override { errors.push_back(message); }
    void SetRunningWork(bool running) override { runningWork = running; }
    bool StartCleanup(LineTableItem* first, int slot) override
    {
        FreeLineTableItems(first, slot);
        ++cleanups;
        return true;
    }

    int encodings[4] = {0, 0, 0, 0};
    int lineEndRewrite = 0;
    bool tablesBusy = false;
    bool folderContentCheck = false;
    int stopAfterPolls = -1; // -1: never
    int polls = 0;
    int stopCleared = 0;
    int cleanups = 0;
    bool runningWork = false;
    struct Typed
    {
        int slot, line, type;
    };
    std::vector<Typed> typed;
    std::vector<wxString> backups;
    std::vector<wxString> errors;
    ProgressLog progress;
};
