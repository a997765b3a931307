// A compare window as the text view's access layer sees it: the session record's pane
// and session state as plain members, the line stores' answers, the line and character
// engines' hosts, and a record of the wrapped-lines questions. Temporary files go to
// the folder the test names. TextAccessHostFakeOf<Host> implements the same for an
// interface that extends the access layer's (the text-mode controller's fake).
#pragma once

#include "diff/CDiff.h"
#include "diff/CDiffTestSupport.h"
#include "lcs/zdxLcsHostFake.h"
#include "services/zdxCompareOwnerFake.h"
#include "textaccess/zdxTextAccessHost.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/TextHostFake.h"
#include "textmodel/stTextPaneSession.h"
#include "textmodel/stTextSessionState.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

// Questions are answered from public members a test sets beforehand, and notifications are counted
// or listed in others for it to check afterwards. Calls with an empty body are accepted and leave
// no trace.
template <class Host> class TextAccessHostFakeOf : public Host
{
public:
    explicit TextAccessHostFakeOf(int compareMode = 3, wxString tempFolder = wxString())
        : compareMode(compareMode), m_tempFolder(std::move(tempFolder))
    {
    }

    // zdxCompareOwner
    int GetCompareMode() const override { return compareMode; }
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        // Each reporter is given the same log, so a test reads progress there and not from the
        // reporter.
        return std::make_unique<RecordingProgress>(progress);
    }
    // zdxTextHost
    int GetPaneEncoding(int slot) const override
    {
        // Slots are not pane numbers: 0 is the first pane, 3 the third, and 1 and 2 both belong to
        // the middle one.
        return panes[slot == 0 ? 0 : slot == 3 ? 2 : 1].encoding;
    }
    int GetLineEndRewrite() const override { return 0; }
    bool TablesBusy() const override { return tablesBusy; }
    bool IsFolderContentCheck() const override { return false; }
    bool ChangeChecksSuspended() const override { return changeChecksSuspended; }
    void DateFilesOnRefresh() override { ++dateChecks; }
    void TypeLineEnd(int, unsigned, int) override {}
    void CreateBackUp(const wxString&) override {}
    bool StopRequested() override { return stopRequested; }
    void ClearStopRequestIfIdle() override {}
    void ErrorMsg(const wxString& message) override { errors.push_back(message); }
    void SetRunningWork(bool) override {}
    // The items are freed before the call returns, so the caller must not touch the list
    // afterwards.
    bool StartCleanup(LineTableItem* first, int slot) override
    {
        ::FreeLineTableItems(first, slot);
        return true;
    }
    // Like the diff and lcs hosts, this is a member of the fake: the caller must not delete it,
    // and the pointer is good only while the fake lives.
    zdxRowHost* GetRowHost() override { return &rowHost; }

    // zdxTextAccessHost
    bool HasSession() const override { return hasSession; }
    bool PaneHasFile(int pane) const override { return panes[Index(pane)].hasFile; }
    int GetLoadedPane() const override { return loadedPane; }
    bool WrapLongLines() const override { return session.wrapLongLines; }
    // Both wrapped-lines questions share one record and one answer, so wrappedAsks shows the
    // order, list and row of the calls but not which of the two was asked.
    int GetWrappedMatchNumByVirtLineNum(unsigned char list, int row) override
    {
        wrappedAsks.push_back({list, row});
        return wrappedAnswer;
    }
    int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char list, int row) override
    {
        wrappedAsks.push_back({list, row});
        return wrappedAnswer;
    }
    CDiffHost* GetDiffHost() override { return &diffHost; }
    // A fresh default value on each call: changes a caller makes to it do not show in the next
    // one.
    CDiffSettings GetDiffSettings() const override { return CDiffSettings(); }
    wxString GetWorkFolder() const override { return m_tempFolder; }
    zdxLcsHost* GetLcsHost() override { return &lcsHost; }
    bool IsCharacterHighlightingDisabled() const override { return highlightDisabled; }
    // Each state is kept in order, so a test can see that busy was set and then cleared again.
    void SetHighlightBusy(bool busy) override { highlightBusy.push_back(busy); }

    int compareMode;
    bool hasSession = true;
    stTextPaneSession panes[3];
    stTextSessionState session;
    // Atomic so that a test can ask for a stop while another thread polls StopRequested. The plain
    // flags below give no such guarantee and should be set before other threads read them.
    std::atomic<bool> stopRequested{false};
    FakeDiffHost diffHost; // its stop request is read by the comparing thread
    bool tablesBusy = false;
    bool changeChecksSuspended = false;
    int dateChecks = 0;
    std::vector<wxString> errors;
    FakeRowHost rowHost;
    ProgressLog progress;
    FakeLcsHost lcsHost{3};
    bool highlightDisabled = false;
    std::vector<bool> highlightBusy;
    int loadedPane = -1;
    int wrappedAnswer = 0;
    std::vector<std::pair<int, int>> wrappedAsks; // wrapped list, row

protected:
    // Pane numbers count from 1, so 1 to 3 become 0 to 2. Any other number, such as 0 or 4, falls
    // back to the first pane, which keeps the access inside panes but also means a wrong number
    // goes unnoticed.
    static int Index(int pane) { return pane >= 1 && pane <= 3 ? pane - 1 : 0; }
    wxString m_tempFolder;
};

using TextAccessHostFake = TextAccessHostFakeOf<zdxTextAccessHost>;
