/*
 * Runs a two-sided binary comparison between the window's panes and a task thread. Go or a pane's
 * refresh leads to Start, which resets the last result, makes the driver and starts the thread;
 * the thread enters RunWorker, and OnCompleted later lets the driver write its result and turns
 * the controls back on. What the worker reports in between passes through OnUiThread, which queues
 * it for the window thread. Callers number the sides 1 and 2, while the arrays behind them start
 * at 0. The worker reads the session's paths, so loading and saving a side are refused while a
 * comparison runs.
 */
#include "comparewindow/zdxBinaryCompareWindow.h"

#include "Config/zdConfig.h"
#include "Net/manager/RemoteFilesStartup.h"
#include "appgui/EntryDropTarget.h"
#include "binary/BinaryCompareWorker.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "comparewindow/model/PaneHistory.h"
#include "comparewindow/model/RemoteFileFetch.h"
#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxDropTarget.h"
#include "files/NullDevice.h"
#include "files/RemotePathForms.h"
#include "files/UrlUserInfo.h"
#include "folderpane/model/AddressBarRules.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "services/PromptService.h"
#include "services/zdxEvents.h"
#include "services/zdxThread.h"
#include "sessions/PathHistories.h"
#include "sessions/SessionNameCheck.h"
#include "textcompare/FileCopy.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/thread.h>

#include <chrono>
#include <thread>

namespace {

// How long a worker waits between looks at a handed-over call.
constexpr int kHandOverPollMs = 5;

} // namespace

// Each mode gets its own controller; GetBinModes picks number 1 for the smart mode and number 0
// for any other. The busy cursor's callback holds a reference to the frame, so the frame has to
// outlive this object.
zdxBinaryCompareWindow::zdxBinaryCompareWindow(zdMDIChildFrame& frame, zdxCompareWindowOwner* owner)
    : m_frame(frame), m_owner(owner), m_modes{{this, 0}, {this, 1}},
      m_busyCursor([&frame](int state) { frame.SendCursorStateEvt(state); })
{
    m_session.rows = std::make_unique<zdxBinaryResultWrapper>(this, false);
}

zdxBinaryCompareWindow::~zdxBinaryCompareWindow() = default;

// Either pane may be null: the navigation then gets a null view for it and the loops over the
// panes skip it. A box made before its pane is set stays unused by RememberPath and the history
// methods, which ask for the pane first.
void zdxBinaryCompareWindow::SetPanes(zdxBinaryCompareFrm* first, zdxBinaryCompareFrm* second,
                                      zdxAuiToolBar* go)
{
    m_panes[0] = first;
    m_panes[1] = second;
    m_go = go;
    m_navigation.SetFrames(first ? first->GetBinaryListCtrl() : nullptr,
                           second ? second->GetBinaryListCtrl() : nullptr);
    EnableGoButton(true);
}

// Any number but 1 and 2 gives null, so a caller can pass a side unchecked and test only the
// result.
zdxBinaryCompareFrm* zdxBinaryCompareWindow::Pane(int side) const
{
    return side == 1 || side == 2 ? m_panes[side - 1] : nullptr;
}

bool zdxBinaryCompareWindow::LoadPath(int side, const wxString& path)
{
    zdxBinaryCompareFrm* pane = Pane(side);
    if (!pane || m_frame.IsCompareRunning())
        return false;
    return pane->TryToLoadFileBin(path);
}

bool zdxBinaryCompareWindow::SaveSideAs(int side, const wxString& target)
{
    // The order counts: Pane(side) proves the side is 1 or 2 before SideBytes indexes with it, and
    // the session's path changes only after the copy succeeded, so a failed save leaves the side
    // naming its old file.
    if (!Pane(side) || m_frame.IsCompareRunning() || target.empty() ||
        !CopyFileOver(SideBytes(side), target))
        return false;
    m_session.paths[side - 1] = target;
    UpdateTabCaption();
    return true;
}

// Indexes without a check of its own: side must be 1 or 2.
wxString zdxBinaryCompareWindow::SideBytes(int side) const
{
    const wxString& path = m_session.paths[side - 1];
    return IsRemoteAddress(path) ? m_session.localCopies[side - 1] : path;
}

bool zdxBinaryCompareWindow::CanCompare() const
{
    return !m_frame.IsCompareRunning() && !m_session.paths[0].empty() &&
           !m_session.paths[1].empty();
}

void zdxBinaryCompareWindow::Go()
{
    // Side -1 stands for both sides; OnCompleted shows a summary only for a run started with it.
    if (CanCompare())
        Start(-1, false);
}

// A side whose file has gone since it was chosen is named and dropped, and nothing is
// compared.
bool zdxBinaryCompareWindow::SidesExist()
{
    std::vector<stNameCheckSide> sides(2);
    // Remote addresses and the null device are exempt from the check, so a side naming one is not
    // dropped here for want of a local file.
    for (size_t side = 0; side < 2; ++side) {
        sides[side].name = m_session.paths[side];
        sides[side].checked =
            !IsRemoteAddress(sides[side].name) && !IsNullDevicePath(sides[side].name);
    }
    // A true answer from CheckNames stops the comparison, the reverse of this method's own result.
    // Only a side marked missing loses its path; the other stays chosen, so one new path is enough
    // to try again.
    if (!CheckNames(sides, m_frame.GetCompareMode()))
        return true;
    for (size_t side = 0; side < 2; ++side)
        if (sides[side].missing)
            m_session.paths[side].clear();
    return false;
}

void zdxBinaryCompareWindow::OnBinaryRefresh(int side, bool loadOnly)
{
    if (!loadOnly) {
        Start(side, false);
        return;
    }
    // A load's display waits until the window is idle: the load may be the first of
    // two (a command line, a session) that a comparison follows, which shows it anyway.
    zdMDIChildFrame& frame = m_frame;
    // The count is taken now and looked at again once the window is idle: if it was 4 and a
    // comparison has begun meanwhile, it is 5 and the deferred load does nothing. The call asks
    // the frame for its binary session again instead of capturing this, because the session may be
    // gone by then.
    const unsigned started = m_starts;
    frame.CallAfter([&frame, side, started] {
        zdxBinaryCompareWindow* binary = frame.BinarySession();
        if (binary && binary->m_starts == started)
            binary->Start(side, true);
    });
}

void zdxBinaryCompareWindow::Start(int side, bool loadOnly)
{
    // SidesExist comes last because it can clear paths, which must not happen while a worker reads
    // them, nor for a window that is closing.
    if (m_frame.IsCompareRunning() || m_frame.IsClosing() || !SidesExist())
        return;
    // With "Show Message if file is changed outside" on, the window asks about a change
    // as it becomes active, and the files read now are no change left to tell; off,
    // the comparison asks of each file changed on disk before it reads them again.
    if (!m_frame.ChangeChecksSuspended()) {
        if (SettingFlag("Show Message if file is changed outside", true))
            m_frame.DateFilesOnRefresh();
        else
            m_frame.DateFilesOnRefresh(false, false, false);
    }
    // Counted only after the checks above, so a refused start does not cancel a load still waiting
    // to be displayed.
    ++m_starts;
    // A stop asked of the previous run would otherwise end this one as soon as the worker looked
    // for it.
    m_frame.ClearStop();
    m_navigation.Reset();
    m_session.summary.clear();
    m_session.verdict.clear();
    m_session.smartConfirm.answer = 0;
    // The side, the load-only flag and the driver are set before the thread starts, because the
    // worker reads them and nothing guards them against a later change.
    m_single = side;
    m_loadOnly = loadOnly;
    m_driver = std::make_unique<CBinaryCompareDriver>(this);
    // The running flag goes up before EnableGoButton is called, which looks at the flag and not at
    // its argument.
    m_frame.SetCompareRunning(true);
    EnableGoButton(false);
    EnableAddressBars(false);
    auto* thread = new zdxThread(m_frame, this, ZDX_TASK_BINARY_COMPARE);
    thread->SetMDIChildIndex(&m_frame);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        // A thread that never ran will not end and clean up by itself, so it is deleted here. The
        // running flag drops before Go is refreshed, or CanCompare would still find a comparison
        // under way.
        delete thread;
        m_frame.SetCompareRunning(false);
        EnableAddressBars(true);
        EnableGoButton(true);
        ::ErrorMsg(_("The comparison could not be started."));
    }
}

// Runs on the task thread. The scope object keeps the busy cursor for as long as the comparison
// lasts and lets go of it on leaving the function.
void zdxBinaryCompareWindow::RunWorker()
{
    BusyCursorCount::Scope busy(m_busyCursor);
    BinaryCompareThread(this, m_driver.get(), m_loadOnly);
}

void zdxBinaryCompareWindow::OnCompleted()
{
    // Dropped first, and for a closing window too: EnableGoButton below finds Go allowed only when
    // nothing is running.
    m_frame.SetCompareRunning(false);
    if (m_frame.IsClosing() || !m_driver)
        return;
    const bool compared = m_driver->WriteOutputString();
    EnableAddressBars(true);
    EnableGoButton(true);
    // The driver writes its output for a load as well, but the summary and the jump to the first
    // difference belong to a comparison of both sides, so other runs end here.
    if (m_single != -1 || m_loadOnly)
        return;
    m_frame.SetDifferenceSummary(m_session.summary, m_session.verdict);
    // Otherwise the view stays at the files' first bytes and Next Difference goes there.
    const zdConfig* settings = zdConfig::Instance();
    if (compared && (m_session.differing[0] || m_session.differing[1]) && settings &&
        settings->m_moveToFirstDifferenceAfterComparing)
        m_navigation.GoNext();
    UpdateNextPrev();
}

int zdxBinaryCompareWindow::GetCompareMode() const
{
    return m_frame.GetCompareMode();
}

wxString zdxBinaryCompareWindow::CreateEmptyTempFile()
{
    return m_frame.CreateEmptyTempFile();
}

int zdxBinaryCompareWindow::GetSessionID() const
{
    return m_frame.GetSessionID();
}

// A closing window counts as stopped, so a worker that polls this gives up without the user asking
// for it.
bool zdxBinaryCompareWindow::GetStoppedCounterData()
{
    return m_frame.GetStoppedCounterData() || m_frame.IsClosing();
}

// The comparer says it on the worker; the box is the window thread's to show.
void zdxBinaryCompareWindow::ShowOutOfVirtualMemoryMessage(const wxString& text)
{
    OnUiThread([text] { ::ErrorMsg(text); }, false);
}

void zdxBinaryCompareWindow::WaitAfterOutOfMemory()
{
    m_frame.WaitAfterOutOfMemory();
}

// Null means nothing may be loaded now. The thread test matters: the worker calls during the same
// run and must still get its controller.
CBinModes* zdxBinaryCompareWindow::GetBinModes()
{
    // While the worker reads the session's paths, a drop on a pane loads nothing.
    if (wxThread::IsMain() && m_frame.IsCompareRunning())
        return nullptr;
    return &m_modes[GetCompareMode() == kSmartBinaryMode ? 1 : 0];
}

// Gives the path as the session holds it, neither the side's title nor the local copy of a remote
// file.
wxString zdxBinaryCompareWindow::GetBinaryFileName(int side) const
{
    return side == 1 || side == 2 ? m_session.paths[side - 1] : wxString();
}

void zdxBinaryCompareWindow::OnUiThread(std::function<void()> task, bool wait)
{
    // On the window thread the task has to run directly: queued and then waited for, it would
    // block the very thread that must run it.
    if (wxThread::IsMain()) {
        task();
        return;
    }
    // Shared by the queued call and the waiting loop, because either may finish last. When the
    // window closes, the loop gives up while the call may still be queued, and a flag on this
    // function's stack would be gone when the call sets it.
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_frame.CallAfter([task = std::move(task), done] {
        task();
        *done = true;
    });
    // The closing test prevents a deadlock: the closing window waits for the worker, so a worker
    // still waiting for the window thread would never end.
    while (wait && !*done && !m_frame.IsClosing())
        std::this_thread::sleep_for(std::chrono::milliseconds(kHandOverPollMs));
}

bool zdxBinaryCompareWindow::Fetch(const wxString& address, const wxString& localPath,
                                   wxString& error, const std::function<bool()>& stop)
{
    // The status text leaves out the user information in the address, while the fetch below uses
    // the address in full. Without an owner there is no status bar to write to and the download
    // goes on silently.
    if (m_owner) {
        const wxString text =
            wxString::Format(_("Downloading %s..."), StripUrlUserInfo(address, true));
        stProgressShown progress;
        progress.text = text;
        progress.field = zdxCompareWindowOwner::kStatusResult;
        OnUiThread([this, progress] { m_owner->ShowProgress(&m_frame, progress); }, false);
    }
    // The same stop callback goes to the wait for the remote files and to the transfer, so a stop
    // can reach either. The temporary whose get() is passed lives until the whole statement ends,
    // which is after the fetch has returned.
    return FetchRemoteFile(orv::AwaitProgramRemoteFiles(stop).get(), address, localPath, error,
                           stop);
}

void zdxBinaryCompareWindow::SetItemCountBin(int side, std::int64_t rows)
{
    OnUiThread(
        [this, side, rows] {
            // The pane is looked up when the task runs, not when it is queued, so a pane removed
            // in between is skipped.
            if (zdxBinaryCompareFrm* pane = Pane(side))
                pane->SetItemCountBin(rows);
        },
        false);
}

// The worker waits here, unlike in the neighbouring calls, so it does not move on while the window
// thread is still reading the session's path for the comparison below.
void zdxBinaryCompareWindow::AnnounceFileName(int side, const wxString& path)
{
    OnUiThread(
        [this, side, path] {
            // The session's own path appears under its title if it has one; a different path is
            // shown as given.
            if (zdxBinaryCompareFrm* pane = Pane(side))
                pane->SetFileName(path == m_session.paths[side - 1] ? ShownName(side) : path);
        },
        true);
}

// The window's handler shows the question; the worker waits for the answer it stores.
bool zdxBinaryCompareWindow::QueueSmartQuestion()
{
    return orv::QueueCommandEvent(m_frame.GetEventHandler(), zdxEVT_BMS_SHOW_EVENT, -1);
}

void zdxBinaryCompareWindow::EnableAddressBars(bool enable)
{
    OnUiThread(
        [this, enable] {
            for (zdxBinaryCompareFrm* pane : m_panes)
                if (pane)
                    pane->SetAddressBarState(enable);
        },
        false);
}

void zdxBinaryCompareWindow::WriteToOutput(const wxString& text)
{
    if (m_owner)
        OnUiThread([this, text] { m_owner->WriteToOutput(text); }, false);
}

// A box, not only the output window that may be collapsed or cut the text short.
void zdxBinaryCompareWindow::SayWhyNotCompared(const wxString& reason)
{
    OnUiThread([reason] { ZDxMessageBox(reason.wc_str(), zdxBoxStyle::kOkInformation); }, false);
}

void zdxBinaryCompareWindow::ClearBinaryViews()
{
    OnUiThread(
        [this] {
            for (zdxBinaryCompareFrm* pane : m_panes)
                if (pane)
                    pane->ClearBinaryCtrl();
        },
        false);
}

void zdxBinaryCompareWindow::DrawBinaryList(int side)
{
    OnUiThread(
        [this, side] {
            // The list counts sides from 0, so side 2 is drawn as number 1.
            if (zdxBinaryCompareFrm* pane = Pane(side))
                pane->DrawList(static_cast<unsigned char>(side - 1));
        },
        false);
}

// The flag is atomic because the worker sets it while the window thread reads it. It is stored
// before the update is queued, and the update reads it only as it runs, so after several quick
// calls the last value wins.
void zdxBinaryCompareWindow::EnableGotoNext(bool enable)
{
    m_next = enable;
    OnUiThread([this] { UpdateNextPrev(); }, false);
}

void zdxBinaryCompareWindow::EnableGotoPrev(bool enable)
{
    m_prev = enable;
    OnUiThread([this] { UpdateNextPrev(); }, false);
}

void zdxBinaryCompareWindow::UpdateNextPrev()
{
    m_frame.EnableNextPrev(m_next, m_prev);
}

zdxBinaryViewLink* zdxBinaryCompareWindow::GetBinaryView(int side)
{
    zdxBinaryCompareFrm* pane = Pane(side);
    return pane ? pane->GetBinaryListCtrl() : nullptr;
}

bool zdxBinaryCompareWindow::LoadBeforeCompare() const
{
    return m_frame.LoadFileBeforeComparison();
}

// Null is returned both for a view that belongs to neither pane and for a missing opposite pane; a
// caller cannot tell the two apart.
zdxBinaryCtrl* zdxBinaryCompareWindow::GetOtherView(const zdxBinaryCtrl* view)
{
    for (int i = 0; i < 2; ++i)
        if (m_panes[i] && m_panes[i]->GetBinaryListCtrl() == view)
            return m_panes[1 - i] ? m_panes[1 - i]->GetBinaryListCtrl() : nullptr;
    return nullptr;
}

void zdxBinaryCompareWindow::SetActiveSide(int side)
{
    m_activeSide = side;
    m_navigation.SetActiveView(side);
}

// The argument is ignored. A caller changes the paths or the running flag first and calls this
// afterwards, otherwise the tools keep showing the earlier state.
void zdxBinaryCompareWindow::EnableGoButton(bool)
{
    // Go follows the session: both sides named and nothing running.
    if (m_go)
        m_go->SetToolEnabled(zdxBinaryCompareFrm::kGoTool, CanCompare());
    for (zdxBinaryCompareFrm* pane : m_panes)
        if (pane)
            pane->EnableGoTool(CanCompare());
}

void zdxBinaryCompareWindow::UpdateTabCaption()
{
    // Both sides are gone through, whichever changed: RememberPath adds nothing for a path already
    // at the head of its history.
    for (int side = 1; side <= 2; ++side)
        RememberPath(side);
    m_frame.UpdateTabCaption(false);
    EnableGoButton(true);
}

// A side's loaded path enters the head of its box's history, newest first; the box
// shows the file by its title when it has one.
void zdxBinaryCompareWindow::RememberPath(int side)
{
    zdxComboBox* box = Pane(side) ? m_boxes[side - 1] : nullptr;
    const wxString& path = m_session.paths[side - 1];
    if (!box || path.empty())
        return;
    const wxString shown = ShownName(side);
    const std::vector<wxString> before = HistoryEntries(box->History());
    // The path is already the newest entry, so nothing is inserted. The title replaces the text
    // only while the box still stands for this path; something else typed there is left alone.
    if (!before.empty() && before.front() == path) {
        if (shown != path && box->GetValue() == path)
            box->ChangeValue(shown);
        return;
    }
    // InsertString leaves the full path in the field, so the title has to be written after it.
    box->InsertString(path);
    box->ChangeValue(shown);
}

// Titles are stored under the path, so the side needs its path first; a title given to an empty
// side is dropped.
void zdxBinaryCompareWindow::SetSideTitle(int side, const wxString& title)
{
    if ((side != 1 && side != 2) || m_session.paths[side - 1].empty() || title.empty())
        return;
    m_titles[m_session.paths[side - 1]] = title;
    if (zdxComboBox* box = Pane(side) ? m_boxes[side - 1] : nullptr)
        box->ChangeValue(title);
}

wxString zdxBinaryCompareWindow::ShownName(int side) const
{
    if (side != 1 && side != 2)
        return wxString();
    const wxString& path = m_session.paths[side - 1];
    const auto titled = m_titles.find(path);
    return titled == m_titles.end() ? path : titled->second;
}

// The reverse of ShownName for the side's current file: if /tmp/x1 is titled "Old version", the
// text "Old version" gives /tmp/x1. Other text comes back unchanged, to be taken as a path.
wxString zdxBinaryCompareWindow::PathOfBoxText(int side, const wxString& text) const
{
    if ((side == 1 || side == 2) && !m_session.paths[side - 1].empty() && ShownName(side) == text)
        return m_session.paths[side - 1];
    return text;
}

// Side must be 1 or 2, since it indexes m_boxes. The box belongs to its parent window, as
// wxWidgets children do, and is only pointed to here. Its handlers capture this object, so they
// must not fire after it is destroyed.
orvThemes::orvComboBox* zdxBinaryCompareWindow::CreateFileCombo(wxWindow* parent, int id, int side,
                                                                PathHandler onPath)
{
    auto* box = new zdxComboBox(parent, id, TARGET_BINARY_COMBO, side, std::move(onPath));
    // Enter acts as Go once the pane took what was entered; a path refused leaves the
    // sides as they were, compared as they were.
    box->SetAfterEnterKey([this, side] {
        if (zdxBinaryCompareFrm* pane = Pane(side); pane && pane->IsComparisonPending())
            Go();
    });
    SetEntryDropTarget(*box, new zdxDropTarget(side, TARGET_BINARY_COMBO,
                                               [this](int pane, TARGET_TYPE, const wxString& path) {
                                                   if (zdxBinaryCompareFrm* frame = Pane(pane))
                                                       frame->LoadDroppedFile(path);
                                               }));
    box->SetTabHandler([this, side] { m_frame.SetBinFocus(side); });
    m_frame.ClearsStoredHistory(*box, side, 0);
    m_boxes[side - 1] = box;
    return box;
}

void zdxBinaryCompareWindow::ForgetComparison()
{
    m_navigation.Reset();
    m_session.summary.clear();
    m_session.verdict.clear();
    m_session.result.reset();
    m_session.differing[0] = m_session.differing[1] = 0;
    m_session.identical = false;
    // Cleared before UpdateNextPrev, which passes on whatever the two flags hold. The paths and
    // local copies are left alone, so Go can compare the same sides again.
    m_next = m_prev = false;
    UpdateNextPrev();
    m_frame.SetDifferenceSummary(wxString());
    // The other side's rows lose their comparison colours at once.
    for (zdxBinaryCompareFrm* pane : m_panes)
        if (pane)
            pane->GetBinaryListCtrl()->Refresh(false);
}

wxString zdxBinaryCompareWindow::OpenDialogStart(int side, const wxString& boxPath)
{
    // Without a configuration the start folder is worked out from setting 0 and empty last-used
    // paths. Of the three places handed to GetLastUsedPaths, only the first two can belong to a
    // side here.
    const zdConfig* settings = zdConfig::Instance();
    wxString lastUsed[3];
    if (settings)
        GetLastUsedPaths(*settings, m_frame.GetCompareMode(), lastUsed);
    return FolderDialogStart(settings ? settings->m_browseFolderPathToBeUsed : 0, boxPath,
                             side == 1 || side == 2 ? lastUsed[side - 1] : wxString(),
                             wxGetHomeDir() + "/");
}

void zdxBinaryCompareWindow::RememberLastUsedPaths()
{
    m_frame.SaveLastUsedFileOrFolder();
}

bool zdxBinaryCompareWindow::ClearHistory(int side, const wxString& path)
{
    zdxComboBox* box = Pane(side) ? m_boxes[side - 1] : nullptr;
    return m_frame.ClearHistory(box, side, 0, path);
}

void zdxBinaryCompareWindow::ReadHistory(PathHistories& histories)
{
    for (int side = 1; side <= 2; ++side) {
        zdxComboBox* box = Pane(side) ? m_boxes[side - 1] : nullptr;
        if (!box)
            continue;
        zdxList<wxString> stored;
        histories.GetHistoryDataToSession(static_cast<unsigned char>(side), 0, &stored, 0, nullptr,
                                          nullptr);
        // Each InsertString below writes its path into the field, so the value is kept here and
        // put back after the loop; reading the history then does not change the chosen file.
        const wxString shown = box->GetValue();
        for (const wxString& path : HistoryEntries(stored)) // oldest first
            box->InsertString(path);
        box->ChangeValue(shown);
    }
}

void zdxBinaryCompareWindow::WriteHistory(PathHistories& histories)
{
    for (int side = 1; side <= 2; ++side) {
        // Handed oldest first, each entry goes on top: the newest ends there.
        zdxList<wxString> oldestFirst;
        // A box listing C, B, A, newest first, becomes A, B, C here, because each entry is put in
        // front of the one before. A side without a box hands over an empty list.
        if (zdxComboBox* box = Pane(side) ? m_boxes[side - 1] : nullptr)
            for (const wxString& entry : HistoryEntries(box->History()))
                oldestFirst.AddHead(entry);
        histories.SetHistoryDataFromSession(static_cast<unsigned char>(side), 0, &oldestFirst, 0,
                                            wxString());
    }
}

bool zdxBinaryCompareWindow::ShowLineNumbers() const
{
    return m_frame.Settings().binaryLineNumbers != 0;
}

int zdxBinaryCompareWindow::OffsetRadix() const
{
    return m_frame.Settings().decimalOffsets != 0 ? 10 : 16;
}
