// A folder run's host for tests: records what the run body asks of its window.
#pragma once

#include "comparewindow/model/FolderArchiveSides.h"
#include "comparewindow/model/FolderRunBodies.h"

#include <string>
#include <vector>

// Answers the run body's questions from plain fields a test can set, and keeps what the body does
// in three lists: steps as short words in the order of the calls, output and failures as text. A
// test can check order as well as content this way.
class RecordingHost : public FolderRunHost
{
public:
    bool IsClosing() override { return closing; }
    bool HasFolderSession() override { return true; }
    bool SyncShowLog() override { return showLog; }
    bool RefreshAfterMerge() override { return refreshAfterMerge; }
    // Answers false even with archives set; AddToArchive looks at the pointer instead.
    bool AnyArchiveSide() override { return false; }
    void SetCompareRunning(bool running) override { steps.push_back(running ? "running" : "idle"); }
    void WriteOutput(const wxString& text) override { output.push_back(text.ToStdString()); }
    void SendTreeUpdate() override { steps.push_back("tree"); }
    void SendRefresh(bool full) override { steps.push_back(full ? "full" : "compare"); }
    void RememberFocus() override { steps.push_back("focus"); }
    void ResetActiveLine() override { steps.push_back("line"); }
    // With archives, the repack runs and its failures are reported.
    void AddToArchive() override
    {
        // Noted before the repack is tried, so the step shows without archives and after a failure
        // too.
        steps.push_back("repack");
        wxString failed;
        if (archives && !archives->AddToArchive(failed))
            failures.push_back(failed.utf8_string());
    }
    void ReportFailures(const wxString& text) override { failures.push_back(text.ToStdString()); }
    void EndedIncomplete() override { steps.push_back("incomplete"); }
    // Every failure said, one a line.
    std::string Said() const
    {
        std::string said;
        for (const std::string& failure : failures)
            said += failure + "\n";
        return said;
    }

    bool closing = false;
    bool showLog = true;
    bool refreshAfterMerge = true;
    std::vector<std::string> output;
    std::vector<std::string> failures;
    std::vector<std::string> steps;
    // Not owned: when set, it has to outlive the calls on this host.
    FolderArchiveSides* archives = nullptr;
};
