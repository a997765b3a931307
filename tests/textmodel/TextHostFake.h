// A compare window as the text document model sees it: pane encodings, switches and
// flags set by the test, a stop request that can be raised after a number of polls,
// and a record of what the model asked for.
#pragma once

#include "services/zdxCompareOwnerFake.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/zdxTextHost.h"

#include <vector>

// The session as the row layout sees it.
class FakeRowHost : public zdxRowHost
{
public:
    // Panes count from 1 while the array counts from 0; a pane outside 1 to 3 reports no file
    // instead of reading past the array.
    bool PaneHasFile(int pane) const override { return pane >= 1 && pane <= 3 && files[pane - 1]; }
    bool IsRelationLinesMode() const override { return relationLines; }
    int GetManualAlignment(int pane) const override
    {
        return pane >= 1 && pane <= 3 ? alignment[pane - 1] : 0;
    }
    bool IgnoresBlankLines() const override { return ignoreBlankLines; }
    int GetTabWidth() const override { return tabWidth; }
    bool HasTextController() const override { return textController; }
    zdxResult* GetPairResult(int pair) const override
    {
        // Any pair other than 1 or 2 gets null, the same answer as a pair whose result was not
        // set.
        return pair == 1 ? pair1 : pair == 2 ? pair2 : nullptr;
    }
    void SetCurrentRow(int row) override { currentRows.push_back(row); }

    // Two panes have files by default; a three-way test must set files[2] before it lays out rows.
    bool files[3] = {true, true, false};
    bool relationLines = false;
    int alignment[3] = {0, 0, 0};
    bool ignoreBlankLines = false;
    int tabWidth = 4;
    bool textController = true;
    // Nothing here deletes these results, so whoever sets them keeps ownership.
    zdxResult* pair1 = nullptr;
    zdxResult* pair2 = nullptr;
    std::vector<int> currentRows;
};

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

    // Slots from 4 up answer with the encoding of slot 0.
    int GetPaneEncoding(int slot) const override { return encodings[slot < 4 ? slot : 0]; }
    int GetLineEndRewrite() const override { return lineEndRewrite; }
    bool TablesBusy() const override { return tablesBusy; }
    bool IsFolderContentCheck() const override { return folderContentCheck; }
    bool ChangeChecksSuspended() const override { return true; }
    void DateFilesOnRefresh() override {}
    void TypeLineEnd(int slot, unsigned line, int type) override
    {
        // Brace initialisation rejects the narrowing from unsigned to int, hence the cast.
        typed.push_back({slot, static_cast<int>(line), type});
    }
    void CreateBackUp(const wxString& path) override { backups.push_back(path); }
    // With stopAfterPolls at 2, polls one and two return false, and the third and later ones
    // return true; 0 stops at the first poll. A negative value ends the test before the increment,
    // so polls stays unchanged.
    bool StopRequested() override { return stopAfterPolls >= 0 && ++polls > stopAfterPolls; }
    // Only counts the request: polls keeps its value, so a stop once raised stays raised until the
    // test resets the fields.
    void ClearStopRequestIfIdle() override { ++stopCleared; }
    void ErrorMsg(const wxString& message) override { errors.push_back(message); }
    void SetRunningWork(bool running) override { runningWork = running; }
    zdxRowHost* GetRowHost() override { return hasSession ? &rows : nullptr; }
    bool StartCleanup(LineTableItem* first, int slot) override
    {
        // The list is freed before the call returns, so the caller must not touch first
        // afterwards.
        FreeLineTableItems(first, slot);
        ++cleanups;
        return true;
    }

    FakeRowHost rows;
    bool hasSession = true;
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
        // TypeLineEnd fills these by position, so their order must stay slot, line, type.
        int slot, line, type;
    };
    std::vector<Typed> typed;
    std::vector<wxString> backups;
    std::vector<wxString> errors;
    ProgressLog progress;
};
