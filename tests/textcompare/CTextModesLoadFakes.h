// The compare window's pane headers, dialogs and load state as the text-mode
// controller's loading, closing and pane commands see them (a zdxTextLoadHost fake),
// and a fixture that runs real comparisons of files on disk through the compare
// worker on a console event loop.
#pragma once

#include "files/TypedPath.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "services/zdxFakeLinks.h"
#include "services/zdxTaskHost.h"
#include "services/zdxThread.h"
#include "support/ConsoleEventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/TextCompareTaskHostFake.h"
#include "textcompare/TextModesHostFake.h"
#include "textcompare/zdxTextLoadHost.h"
#include "textmodel/CTextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <deque>
#include <string>
#include <vector>

// Stands in for the window around the text-mode controller and drives real comparisons of files on
// disk. The load host keeps pane headers, dialog answers and counters in public members, so a test
// scripts the answers first and reads the effects later. The fixture's Build wires host, load
// host, window and controller together and must run before a file is loaded. Load then passes a
// path to the controller, and RunCompare or RunMerge keeps an event loop going until the
// completion event has delivered a result. Line reads the compared text back from the controller.
class LoadHostFake : public zdxTextLoadHost
{
public:
    explicit LoadHostFake(TextModesHostFake& host) : m_host(host) {}

    struct Box
    {
        wxString path;
        wxString shown;
        std::vector<wxString> history;
        std::vector<wxString> tail;
        int selection = -1;
        int focus = 0;
        int resets = 0;
    };

    // Panes count from 1. The other box methods index boxes[pane - 1] without a check, so pane
    // must be 1 to 3 there.
    bool HasPathBox(int pane) const override { return pane >= 1 && pane <= 3 && hasBoxes; }
    void SetBoxText(int pane, const wxString& path, const wxString& shown) override
    {
        boxes[pane - 1].path = path;
        boxes[pane - 1].shown = shown;
    }
    wxString GetBoxText(int pane) const override { return boxes[pane - 1].shown; }
    int InsertBoxString(int pane, int index, const wxString& text) override
    {
        auto& history = boxes[pane - 1].history;
        // The old entry goes first, so a path appears once: inserting b at 0 into {a, b} gives {b,
        // a}. The erase also has to precede the insert because the index is limited by the
        // shortened list's size.
        history.erase(std::remove(history.begin(), history.end(), text), history.end());
        history.insert(history.begin() + std::min<std::size_t>(index, history.size()), text);
        // Returns the index asked for, even when the entry landed earlier: index 5 on a list of
        // two appends at 2 but answers 5.
        return index;
    }
    void InsertBoxStringTail(int pane, const wxString& path) override
    {
        boxes[pane - 1].tail.push_back(path);
    }
    wxString GetBoxEntry(int pane, int index) const override
    {
        const auto& history = boxes[pane - 1].history;
        return index >= 0 && index < static_cast<int>(history.size()) ? history[index] : wxString();
    }
    int GetBoxSelection(int pane) const override { return boxes[pane - 1].selection; }
    void SetBoxSelection(int pane, int index) override { boxes[pane - 1].selection = index; }
    void FocusBox(int pane) override { ++boxes[pane - 1].focus; }
    void ResetBoxContent(int pane) override { ++boxes[pane - 1].resets; }
    bool ClearHistory(int pane, const wxString& path) override
    {
        // Logs the path and gives the scripted answer; the box's history itself stays as it was.
        missingReported.push_back(path);
        return removeFromHistory;
    }
    void WriteHistory() override { ++historyWrites; }
    void ReadHistory() override { ++historyReads; }
    int FlipNames(int first, int second) override
    {
        // Just the histories change places; path, shown text and selection stay with their pane.
        std::swap(boxes[first - 1].history, boxes[second - 1].history);
        flips.push_back({first, second});
        return 7;
    }
    void UpdateBookmarkLocation(int first, int second, int value) override
    {
        // The two panes are packed into one number, so panes 1 and 2 are logged as 12.
        bookmarkMoves.push_back({first * 10 + second, value});
    }
    void SetCodeBtnIcon(int pane, int code) override { icons[pane - 1] = code; }
    void EnableCodeBtn(int pane, bool enable) override { codeButtons[pane - 1] = enable; }
    void LeaveWebView(int pane) override { webViewsLeft.push_back(pane); }
    void RepaintWebView(int) override { ++webViewRepaints; }
    bool ChooseOpenFile(int pane, const wxString& start, wxString& path) override
    {
        // The start folder is logged before the answer is looked up, so a cancelled dialog leaves
        // its entry too.
        openStarts.push_back(start);
        // With no answer queued the dialog counts as cancelled and path keeps its value. A queued
        // empty answer also cancels, but it is used up and empties path.
        if (openAnswers.empty())
            return false;
        path = openAnswers.front();
        openAnswers.pop_front();
        return !path.empty();
    }
    bool ChooseSaveFile(int, const wxString& start, wxString& path) override
    {
        saveStarts.push_back(start);
        // An empty saveAnswer accepts the proposed path. The path is written even when saveChosen
        // is false, so the return value alone tells whether the user agreed.
        path = saveAnswer.empty() ? start : saveAnswer;
        return saveChosen;
    }
    void ShowFileError(const wxString& path) override { fileErrors.push_back(path); }
    void SetPaneToActivate(int pane) override { paneToActivate = pane; }
    void RequestWantedRun() override { ++wantedRunRequests; }
    bool IsPasteInProgress() const override { return pasting; }
    void SwitchFrames(int pane) override { currentFrame = pane; }
    void ResetScrollRows() override { ++scrollResets; }
    void SetActiveLine(int line) override { activeLine = line; }
    void RepaintBottomLines() override { ++bottomRepaints; }
    void UpdateTabCaption() override { ++captions; }
    void ResetNames(int pane) override { namesReset.push_back(pane); }
    void EnableButtons() override { ++buttonRefreshes; }
    bool IsRemoteSaveChain() const override { return remoteSaveChain; }
    void DeletePaneTempFile(const wxString& path) override { deletedTemps.push_back(path); }
    void ResetFlipFocus() override { ++flipFocusNoted; }
    void CompleteFlipFocus(int pair, int pane) override { flipFocus = {pair, pane}; }
    int GetAlignmentLine(int pane) const override { return alignment[pane - 1]; }
    void SetAlignmentLine(int pane, int line) override
    {
        alignment[pane - 1] = line;
        // The window answers the engine and the row layout from the same points.
        m_host.diffHost.alignment[pane] = line;
        m_host.rowHost.alignment[pane - 1] = line;
    }
    void SetAlignmentPending(bool pending) override { alignmentPending = pending; }
    int GetCaretRow(int& slot) const override
    {
        slot = caretSlot;
        return caretRow;
    }
    wxString GetTextCompareFont() const override { return compareFont; }
    void ApplyPaneFont(const wxString& font, bool threeWay) override
    {
        appliedFonts.push_back(font);
        fontThreeWay = threeWay;
    }
    void ClearCharWidths() override { ++widthClears; }
    bool ShowMessageIfFileDoesNotExist() const override { return showMissingMessage; }
    bool LoadFileBeforeComparison() const override { return loadBeforeCompare; }
    bool SkipDatesOnRefresh() const override { return skipDates; }
    bool DateFilesOnRefresh(bool, bool storeSilently, bool refreshAfter) override
    {
        // The first argument is not recorded, and the answer is always true, so a refresh is never
        // stopped here.
        refreshDateChecks.push_back({storeSilently, refreshAfter});
        return true;
    }

    bool hasBoxes = true;
    Box boxes[3];
    bool removeFromHistory = false;
    std::vector<wxString> missingReported;
    int historyWrites = 0;
    int historyReads = 0;
    std::vector<std::pair<int, int>> flips;
    std::vector<std::pair<int, int>> bookmarkMoves;
    int icons[3] = {-1, -1, -1};
    bool codeButtons[3] = {false, false, false};
    std::vector<int> webViewsLeft;
    int webViewRepaints = 0;
    std::deque<wxString> openAnswers; // an empty answer cancels
    std::vector<wxString> openStarts;
    bool saveChosen = true;
    wxString saveAnswer;
    std::vector<wxString> saveStarts;
    std::vector<wxString> fileErrors;
    // Stays -1 until the controller asks for a pane, which lets a test tell no request from a
    // request for pane 1.
    int paneToActivate = -1;
    int wantedRunRequests = 0;
    bool pasting = false;
    int currentFrame = 0;
    int scrollResets = 0;
    int activeLine = 0;
    int bottomRepaints = 0;
    int captions = 0;
    std::vector<int> namesReset;
    int buttonRefreshes = 0;
    bool remoteSaveChain = false;
    std::vector<wxString> deletedTemps;
    int flipFocusNoted = 0;
    std::pair<int, int> flipFocus{0, 0};
    int alignment[3] = {-1, -1, -1};
    bool alignmentPending = false;
    int caretRow = -1;
    int caretSlot = 0;
    wxString compareFont = wxS("DejaVu Sans Mono 10");
    std::vector<wxString> appliedFonts;
    bool fontThreeWay = false;
    int widthClears = 0;
    bool showMissingMessage = true;
    bool loadBeforeCompare = false;
    bool skipDates = false;
    std::vector<std::pair<bool, bool>> refreshDateChecks; // silently, refresh after

private:
    // Not owned; SetAlignmentLine writes through it, so the host has to live at least as long as
    // this object.
    TextModesHostFake& m_host;
};

// A controller with its window, load host and compare worker; files are written into a
// fresh folder.
class TextModesLoadFixture : public ::testing::Test
{
protected:
    // The compare window the controller talks to; suites with more of it override this.
    virtual std::unique_ptr<TextModesHostFake> CreateHost(int compareMode)
    {
        return std::make_unique<TextModesHostFake>(compareMode, wxString(dir.Path()));
    }
    void Build(int threeWay)
    {
        // Mode 4 stands for three panes and 3 for two; the host and the window get the same
        // number.
        host = CreateHost(threeWay ? 4 : 3);
        load = std::make_unique<LoadHostFake>(*host);
        window = std::make_unique<FakeCompareWindow>(threeWay ? 4 : 3);
        // The links are set before the controller is created, so they are in place from its
        // constructor on.
        host->taskHost = &tasks;
        host->windowLink = window.get();
        host->loadHost = load.get();
        // Zero-based, so this is the third pane's file, present in a three-way comparison.
        host->rowHost.files[2] = threeWay != 0;
        modes = std::make_unique<CTextModes>(host.get(), threeWay);
        for (const auto* type :
             {&zdxEVT_INIT_ALL, &zdxEVT_ENABLE_BUT, &zdxEVT_TEXT_REFRESH, &zdxEVT_ON_SYNC})
            window->handler.Bind(*type, [this, type](orvCommandEvent&) {
                if (type == &zdxEVT_INIT_ALL)
                    modes->InitAll(nullptr);
                modes->MarkStageDone();
            });
        window->handler.Bind(zdxEVT_THREAD_COMPLETED_EVENT, [this](orvCommandEvent& event) {
            auto completion = orv::TakeClientData<stORVSendMessageParams>(event);
            // A completion without data gives -2, which keeps it apart from -1, no completion yet.
            // A run passes with 0.
            result = completion ? completion->m_nInt1 : -2;
            runner.Exit();
        });
    }
    std::string Write(const std::string& name, const std::string& content)
    {
        const std::string path = dir.File(name);
        TempDir::WriteFile(path, content);
        return path;
    }
    // Loads a path as typed into the pane's box.
    int Load(int pane, const std::string& path, int compareNow = 0)
    {
        wxString wide(path);
        std::vector<wchar_t> buffer(kTypedPathCapacity, L'\0');
        // Copying at most capacity - 1 characters into a zero-filled buffer leaves the last one
        // L'\0', since wcsncpy adds no terminator when it cuts a long path. The copy is writable
        // because LoadFileText may change its path argument.
        std::wcsncpy(buffer.data(), wide.wc_str(), kTypedPathCapacity - 1);
        return modes->LoadFileText(static_cast<unsigned char>(pane), nullptr, buffer.data(), 1, 0,
                                   0, 0, compareNow, 0, 1);
    }
    // Runs action inside a console event loop until the comparison it starts ends.
    void RunCompare(const std::function<void()>& action)
    {
        // Reset first, so a 0 left by an earlier run cannot pass for this one. The action has to
        // start a comparison: it is the completion handler that calls Exit, and nothing here does
        // so otherwise. For an action that may finish at once, use RunMerge.
        result = -1;
        ASSERT_TRUE(runner.Run(action));
        EXPECT_FALSE(host->compareRunning);
        EXPECT_EQ(0, result);
    }
    void Compare()
    {
        RunCompare([this] { modes->Compare(0, 0, false, false); });
    }
    // Runs a merge command: its result is shown at once, or after the comparison it
    // starts has ended.
    void RunMerge(const std::function<void()>& action)
    {
        result = -1;
        // Remembered so that a merge shown without a comparison can be recognised: no completion
        // event arrives then, and result would stay -1. A raised count turns it into 0, while a
        // merge that neither updates the result nor compares fails the check at the end.
        const int updates = host->resultUpdates;
        ASSERT_TRUE(runner.Run([&] {
            action();
            // Without a comparison no completion event would end the loop, so it is left right
            // after the action.
            if (!host->compareRunning)
                runner.Exit();
        }));
        EXPECT_FALSE(host->compareRunning);
        if (host->resultUpdates != updates)
            result = 0;
        EXPECT_EQ(0, result);
    }
    // The text of real line n of a slot.
    std::string Line(int slot, unsigned n)
    {
        // Lines count from 1. In a two-way comparison slots 0 and 1 hold the left and right file;
        // in a three-way one pane 3 is read from slot 3.
        const LineTableItem* item =
            modes->m_pTextWrapper->GetLineItem(static_cast<unsigned char>(slot), n);
        // A line that does not exist reads like a blank one, so expecting an empty string does not
        // prove that the line is there.
        if (!item || !item->text)
            return std::string();
        std::string text(item->text, item->length);
        // Strips the line end in whatever form, so "X\r\n" and "X\n" both compare as "X".
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

    // A comparison still running would outlive the controller it works on: let it end.
    void TearDown() override
    {
        // The host is null when a test never called Build.
        if (!host || !host->compareRunning)
            return;
        // ADD_FAILURE marks the test failed but goes on, so the loop below still runs until the
        // completion handler leaves it.
        ADD_FAILURE() << "the test left a comparison running";
        runner.Run([] {});
    }

    // Members are destroyed in reverse order, and the order matters: the controller holds a raw
    // pointer to the host and goes first, then window and load host, then the host they refer to.
    // The folder goes last, after the objects that may have files in it open.
    TempDir dir;
    ScriptedPrompts prompts;
    TextCompareTaskHostFake tasks;
    std::unique_ptr<TextModesHostFake> host;
    std::unique_ptr<LoadHostFake> load;
    std::unique_ptr<FakeCompareWindow> window;
    std::unique_ptr<CTextModes> modes;
    ConsoleEventLoopRunner runner;
    int result = -1;
};
