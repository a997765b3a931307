// The compare window's binary session: the two binary panes' host and
// controller. It keeps the session's binary data and both modes' controllers,
// starts each comparison on a task thread, hands what the worker reports to the
// user-interface thread, and shows the finished comparison (summary in the
// status bar, the first difference). The compare window owns it while its
// binary layout exists; the window's closing stops and waits for the worker.
#pragma once

#include "binary/BinaryRemoteFetch.h"
#include "binary/CBinModes.h"
#include "binary/CBinaryCompareDriver.h"
#include "binary/CBinaryNavigation.h"
#include "binary/zdxBinaryHost.h"
#include "binary/zdxBinarySession.h"
#include "binaryview/zdxBinaryPaneController.h"
#include "comparewindow/model/BusyCursorCount.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class PathHistories;
class zdxAuiToolBar;
class zdMDIChildFrame;
class zdxBinaryCompareFrm;
class zdxComboBox;
class zdxCompareWindowOwner;

class zdxBinaryCompareWindow : public zdxBinaryHost,
                               public zdxBinaryPaneController,
                               public BinaryRemoteFetch
{
public:
    zdxBinaryCompareWindow(zdMDIChildFrame& frame, zdxCompareWindowOwner* owner);
    ~zdxBinaryCompareWindow() override;

    void SetPanes(zdxBinaryCompareFrm* first, zdxBinaryCompareFrm* second, zdxAuiToolBar* go);
    zdxBinaryCompareFrm* Pane(int side) const;
    // A path for side 1 or 2, as if typed into its box; true when it names a file.
    bool LoadPath(int side, const wxString& path);
    // The side's file copied to target through a save file beside it (a failed copy
    // leaves target as it was); the side then names target. A remote side gives the
    // bytes it was compared with, its downloaded copy. False when not copied (a remote
    // side not downloaded yet).
    bool SaveSideAs(int side, const wxString& target);
    // The local file holding the side's bytes: its path, or a remote side's copy
    // (empty before its first download).
    wxString SideBytes(int side) const;
    // Go: compares both sides.
    void Go();
    bool CanCompare() const;
    // Before a comparison: false when a side's file has gone (said, the side dropped).
    bool SidesExist();
    // The task thread's body.
    void RunWorker();
    // The worker's end, on the user-interface thread.
    void OnCompleted();
    const zdxBinarySession& Session() const { return m_session; }
    // The panes' boxes offer the program's file histories, and hand theirs back.
    void ReadHistory(PathHistories& histories);
    void WriteHistory(PathHistories& histories);

    // zdxCompareOwner
    int GetCompareMode() const override;
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return false; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }
    wxString CreateEmptyTempFile() override;
    // zdxLcsHost
    bool HasSession() const override { return true; }
    int GetSessionID() const override;
    bool IsCharToCharComparison() const override { return false; }
    bool IsWindowedBinary() const override { return m_session.windowed != 0; }
    bool GetStoppedCounterData() override;
    void ShowOutOfVirtualMemoryMessage(const wxString& text) override;
    void WaitAfterOutOfMemory() override;

    // zdxBinaryHost
    zdxBinarySession* GetBinarySession() override { return &m_session; }
    CBinModes* GetBinModes() override;
    int GetSingleFileSide() const override { return m_single; }
    wxString GetBinaryFileName(int side) const override;
    BinaryRemoteFetch* GetRemoteFetch() override { return this; }
    void SetItemCountBin(int side, std::int64_t rows) override;
    void AnnounceFileName(int side, const wxString& path) override;
    bool QueueSmartQuestion() override;
    void EnableAddressBars(bool enable) override;
    void WriteToOutput(const wxString& text) override;
    void SayWhyNotCompared(const wxString& reason) override;
    void ClearBinaryViews() override;
    void DrawBinaryList(int side) override;
    void EnableGotoNext(bool enable) override;
    void EnableGotoPrev(bool enable) override;
    int GetActiveSide() const override { return m_activeSide; }
    std::int64_t GetActiveLine() const override { return m_activeLine; }
    zdxBinaryViewLink* GetBinaryView(int side) override;
    bool ClearHistory(int side, const wxString& path) override;

    // BinaryRemoteFetch: through the program's remote files, said in the status bar.
    bool Fetch(const wxString& address, const wxString& localPath, wxString& error,
               const std::function<bool()>& stop) override;

    // zdxBinaryPaneController
    zdxBinaryHost& GetHost() override { return *this; }
    CBinaryNavigation* GetNavigator() override { return &m_navigation; }
    // The session's binary line-number and decimal-offset options.
    bool ShowLineNumbers() const override;
    int OffsetRadix() const override;
    bool SyncVerticalScroll() const override { return true; }
    bool SyncHorizontalScroll() const override { return true; }
    bool LoadBeforeCompare() const override;
    zdxBinaryCtrl* GetOtherView(const zdxBinaryCtrl* view) override;
    void SetActiveSide(int side) override;
    void SetActiveLine(std::int64_t row) override { m_activeLine = row; }
    void OnBinaryRefresh(int side, bool loadOnly) override;
    void EnableGoButton(bool enable) override;
    void UpdateTabCaption() override;
    void ForgetComparison() override;
    wxString OpenDialogStart(int side, const wxString& boxPath) override;
    void RememberLastUsedPaths() override;
    wxString PathOfBoxText(int side, const wxString& text) const override;
    // A title the command line gave the side's file: its box and the tab show it in
    // place of the path, as long as the file stays in the session.
    void SetSideTitle(int side, const wxString& title);
    // What the side's box shows of its file: its title, else its path.
    wxString ShownName(int side) const;
    // The window's path box, its history the side's; a drop on it loads into the pane.
    orvThemes::orvComboBox* CreateFileCombo(wxWindow* parent, int id, int side,
                                            PathHandler onPath) override;
    // The path box of side 1 or 2; null for another side or before it is made.
    zdxComboBox* Box(int side) const
    {
        return side == 1 || side == 2 ? m_boxes[side - 1] : nullptr;
    }

private:
    void Start(int side, bool loadOnly);
    // Runs task on the user-interface thread: at once there, else queued (and,
    // with wait, waited for until it ran or the window closes).
    void OnUiThread(std::function<void()> task, bool wait);
    void RememberPath(int side);
    void UpdateNextPrev();

    zdMDIChildFrame& m_frame;
    zdxCompareWindowOwner* m_owner;
    zdxBinarySession m_session;
    CBinModes m_modes[2];
    CBinaryNavigation m_navigation{this};
    std::unique_ptr<CBinaryCompareDriver> m_driver;
    zdxBinaryCompareFrm* m_panes[2] = {nullptr, nullptr};
    // The panes' boxes; each holds its side's history.
    zdxComboBox* m_boxes[2] = {nullptr, nullptr};
    zdxAuiToolBar* m_go = nullptr;
    // Titled files, by path: a title follows its file when the sides trade places.
    std::map<wxString, wxString> m_titles;
    bool m_loadOnly = false;
    // Runs started, so that a load's deferred display knows whether one came first.
    unsigned m_starts = 0;
    int m_single = -1;
    int m_activeSide = 1;
    std::int64_t m_activeLine = 0;
    std::atomic<bool> m_next{false};
    std::atomic<bool> m_prev{false};
    // The window's busy cursor while the worker runs.
    BusyCursorCount m_busyCursor;
};
