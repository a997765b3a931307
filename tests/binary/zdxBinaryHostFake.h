// A compare window as a binary comparison sees it: the session's binary data,
// the two controllers, scripted answers to the large-file question, and a
// record of what the panes, the output window and the commands were told.
#pragma once

#include "binary/CBinModes.h"
#include "binary/zdxBinaryHost.h"
#include "binary/zdxBinaryViewLink.h"
#include "lcs/zdxLcsHostFake.h"

#include <map>
#include <utility>
#include <vector>

// A pane's view without a window. Tests set the page and the selection directly and read back what
// the code under test asked for.
class FakeBinaryView : public zdxBinaryViewLink
{
public:
    int GetBinCtrlTopIndex() const override { return top; }
    int GetBinCtrlCountPerPage() const override { return page; }
    int GetSelectedItem() const override { return selected; }
    void SelectLine(int row) override { selected = row; }
    // Records the request and leaves top alone, so a test that needs the page to move has to set
    // top itself.
    bool EnsureVisibleCenter(int row) override
    {
        centred.push_back(row);
        return true;
    }
    void RefreshView() override { ++refreshes; }

    int top = 0;
    int page = 20;
    int selected = -1;
    std::vector<int> centred;
    int refreshes = 0;
};

// Answers the comparison code from plain public fields and records its calls. Much of the
// comparer's part is passed on to lcs, so the compare mode, the temporary files and the messages
// live there and not in this class. Sides come in as 1 or 2, while the arrays are indexed from 0.
class FakeBinaryHost : public zdxBinaryHost
{
public:
    // The two controllers are built with this host's address while the members declared after them
    // are not yet constructed; the mode is set last, in the body.
    explicit FakeBinaryHost(int mode = 5) : modes{{this, 0}, {this, 1}} { lcs.mode = mode; }

    // The byte comparers' part is the lcs fake's.
    int GetCompareMode() const override { return lcs.mode; }
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return false; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return lcs.CreateProgress(); }
    wxString CreateEmptyTempFile() override { return lcs.CreateEmptyTempFile(); }
    bool HasSession() const override { return true; }
    int GetSessionID() const override { return 7; }
    bool IsCharToCharComparison() const override { return false; }
    bool IsWindowedBinary() const override { return session.windowed != 0; }
    // Each query counts, whichever source answers it. With stopAtCheck 3 the first two queries
    // follow lcs alone, and the third and later ones answer yes, which stops a run at a repeatable
    // point.
    bool GetStoppedCounterData() override
    {
        ++stopChecks;
        return lcs.GetStoppedCounterData() || (stopAtCheck > 0 && stopChecks >= stopAtCheck);
    }
    bool IsEnoughMemory(std::int64_t amount) override { return lcs.IsEnoughMemory(amount); }
    void ShowOutOfVirtualMemoryMessage(const wxString& text) override
    {
        lcs.messages.push_back(text);
    }
    void WaitAfterOutOfMemory() override {}

    zdxBinarySession* GetBinarySession() override { return &session; }
    // Looked up anew on each call, so a test may change lcs.mode after construction: 6 gives the
    // second controller, any other value the first.
    CBinModes* GetBinModes() override { return &modes[lcs.mode == 6 ? 1 : 0]; }
    int GetSingleFileSide() const override { return single; }
    // The side must be 1 or 2; the index is not checked.
    wxString GetBinaryFileName(int side) const override { return session.paths[side - 1]; }
    BinaryRemoteFetch* GetRemoteFetch() override { return remoteFetch; }
    void SetItemCountBin(int side, std::int64_t rows) override { rowCounts[side] = rows; }
    void AnnounceFileName(int side, const wxString& path) override { announced[side] = path; }
    // Answered at once, as the window's dialog stores it.
    bool QueueSmartQuestion() override
    {
        ++questions;
        // An answer of 1 means yes and any other value no. The answer is stored before this
        // returns, so a caller can read it straight away.
        session.smartConfirm.Answer(answer == 1, dontAskAgain);
        return true;
    }
    void EnableAddressBars(bool enable) override { addressBars = enable; }
    void WriteToOutput(const wxString& text) override { output = text; }
    void ClearBinaryViews() override { ++clears; }
    void DrawBinaryList(int side) override { drawn.push_back(side); }
    void EnableGotoNext(bool enable) override { next = enable; }
    void EnableGotoPrev(bool enable) override { prev = enable; }
    int GetActiveSide() const override { return activeSide; }
    std::int64_t GetActiveLine() const override { return activeLine; }
    zdxBinaryViewLink* GetBinaryView(int side) override { return &views[side - 1]; }
    // Notes the pair and answers false, so the caller sees the history as not cleared.
    bool ClearHistory(int side, const wxString& path) override
    {
        unopened.emplace_back(side, path);
        return false;
    }

    FakeLcsHost lcs;
    zdxBinarySession session;
    BinaryRemoteFetch* remoteFetch = nullptr; // none: remote sides cannot be reached
    CBinModes modes[2];
    FakeBinaryView views[2];
    long stopAtCheck = 0; // the stop query that first answers yes; 0 never
    long stopChecks = 0;
    int single = -1;
    int answer = 1;
    bool dontAskAgain = false;
    int questions = 0;
    // Keyed by the side as it was passed. A side that was not reported has no entry, and reading
    // it with [] would add one holding zero.
    std::map<int, std::int64_t> rowCounts;
    std::map<int, wxString> announced;
    bool addressBars = false;
    wxString output;
    int clears = 0;
    // Sides in the order they were drawn, repeats included.
    std::vector<int> drawn;
    bool next = false;
    // Starts true, so a test that finds it false knows that EnableGotoPrev(false) was called.
    bool prev = true;
    int activeSide = 1;
    std::int64_t activeLine = 0;
    std::vector<std::pair<int, wxString>> unopened; // the paths ClearHistory was given
};
