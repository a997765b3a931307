// One file pair of a folder comparison compared as text, under the session's ignore
// options, on the comparison's worker. It is the text comparison's window and session
// for that one call, so nothing of the compare window's own text session is touched
// from the worker. One thread; made and dropped per pair.
#pragma once

#include "diff/CDiff.h"
#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "folders/FolderCompareHost.h"
#include "textcompare/TextPairCompareHost.h"
#include "textmodel/zdxTextHost.h"

#include <atomic>

class FolderTextPair : public zdxTextHost, public TextPairCompareHost, public CDiffHost
{
public:
    // mode: the folder session's mode (1, 2 or 7); stop: the session's stop request.
    FolderTextPair(int mode, const stTMSIgnoreOptions& options, const CDiffSettings& diff,
                   const std::atomic<bool>& stop);

    // Same or Differ under the options; Failed when a file cannot be read or decoded,
    // the comparison cannot run, or a stop came.
    TextPairAnswer Compare(const wxString& pathA, const wxString& pathB);

    // zdxCompareOwner.
    int GetCompareMode() const override { return m_mode; }
    bool IsFolderPairTextCompare() const override { return true; }
    bool IsFolderMatching() const override { return true; }
    int RunningFolderThreads() const override { return 1; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override;

    // zdxTextHost.
    int GetPaneEncoding(int slot) const override;
    int GetLineEndRewrite() const override { return 0; }
    bool TablesBusy() const override { return false; }
    bool IsFolderContentCheck() const override { return true; }
    bool ChangeChecksSuspended() const override { return true; }
    void DateFilesOnRefresh() override {}
    void TypeLineEnd(int, unsigned, int) override {}
    void CreateBackUp(const wxString&) override {}
    bool StopRequested() override { return m_stop.load(); }
    void ClearStopRequestIfIdle() override {}
    void ErrorMsg(const wxString&) override {}
    void SetRunningWork(bool) override {}
    bool StartCleanup(LineTableItem*, int) override { return false; }

    // TextPairCompareHost.
    bool HasSession() const override { return true; }
    stTextPaneSession& PaneSession(int pane) override { return m_panes[Index(pane)]; }
    stTextSessionState& Session() override { return m_session; }
    // The folder's kind detector has already taken the file as text.
    int GetNonTXTType(const wxString&) const override { return 0; }
    std::unique_ptr<CDiff> CreateDiffEngine() override;

    // CDiffHost.
    const stTMSIgnoreOptions& GetIgnoreOptions() const override { return m_options; }
    bool IsTextCompareIgnore() const override { return false; }
    bool GetTextCompareIgnoreLite(int) const override { return false; }
    int GetAlignmentLine(int) const override { return 0; }
    bool PaneHasFile(int pane) const override { return pane == 1 || pane == 2; }
    int GetEncodingOfPane(int pane) const override { return m_panes[Index(pane)].encoding; }

private:
    static int Index(int pane) { return pane >= 1 && pane <= 3 ? pane - 1 : 0; }

    int m_mode;
    stTMSIgnoreOptions m_options;
    CDiffSettings m_diff;
    const std::atomic<bool>& m_stop;
    stTextPaneSession m_panes[3];
    stTextSessionState m_session;
};
