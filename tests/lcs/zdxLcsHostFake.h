// A compare window as the character and byte comparers see it: settable
// flags, a temporary folder for swap files, a memory check that can be told to
// refuse, a stop that can be requested after a number of progress steps or stop
// queries, and a
// record of the messages shown.
#pragma once

#include "files/TempFiles.h"
#include "lcs/zdxLcsHost.h"
#include "services/zdxCompareOwnerFake.h"

#include <string>
#include <vector>

// Records like RecordingProgress and answers false once the shared step
// budget is used up (a stop requested meanwhile).
class StoppingProgress : public RecordingProgress
{
public:
    StoppingProgress(ProgressLog& log, long& stepsLeft) : RecordingProgress(log), m_left(stepsLeft)
    {
    }
    bool setIncrement(std::uint64_t current) override
    {
        RecordingProgress::setIncrement(current);
        return m_left < 0 || m_left-- > 0;
    }

private:
    long& m_left;
};

class FakeLcsHost : public zdxLcsHost
{
public:
    explicit FakeLcsHost(int mode = 3, std::string tempFolder = std::string())
        : mode(mode), folder(std::move(tempFolder))
    {
    }

    int GetCompareMode() const override { return mode; }
    bool IsFolderPairTextCompare() const override { return folderView; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return false; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        if (!showsProgress)
            return nullptr;
        return std::make_unique<StoppingProgress>(progress, stepsBeforeStop);
    }
    wxString CreateEmptyTempFile() override
    {
        if (folder.empty())
            return wxString();
        const wxString path = ::CreateEmptyTempFile(wxString::FromUTF8(folder));
        swapFiles.push_back(path);
        return path;
    }
    bool HasSession() const override { return session; }
    int GetSessionID() const override { return 7; }
    bool IsCharToCharComparison() const override { return charToChar; }
    bool IsWindowedBinary() const override { return windowedBinary; }
    bool GetStoppedCounterData() override
    {
        ++stopQueries;
        return stopRequested || (stopAfterQueries >= 0 && stopQueries > stopAfterQueries);
    }
    bool IsEnoughMemory(std::int64_t amount) override
    {
        ++memoryChecks;
        return refuseMemoryFrom < 0 || memoryChecks < refuseMemoryFrom;
    }
    void ShowOutOfVirtualMemoryMessage(const wxString& text) override { messages.push_back(text); }
    void WaitAfterOutOfMemory() override { ++waits; }

    int mode;
    std::string folder;
    bool folderView = false;
    bool session = true;
    bool charToChar = false;
    bool windowedBinary = false;
    bool stopRequested = false;
    long stepsBeforeStop = -1;  // -1: progress never reports a stop
    bool showsProgress = true;  // false: no progress is made, as for a binary comparison
    long stopAfterQueries = -1; // the stop is asked for after so many queries; -1 never
    long stopQueries = 0;
    long refuseMemoryFrom = -1; // the number of the first check that says no; -1 never
    long memoryChecks = 0;
    int waits = 0;
    ProgressLog progress;
    std::vector<wxString> messages;
    std::vector<wxString> swapFiles;
};
