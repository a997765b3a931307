// The compare window's routing: the worker's stages and completion, the busy
// cursor, Go, drops, the code-page menu, and closing.
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "files/RemotePathForms.h"

#include "Config/zdConfig.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/model/ClientDataEx.h"
#include "comparewindow/model/CodePageMenu.h"
#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "dialogs/zdxBMS_ShowConfirmDlg.h"
#include "files/DroppedPath.h"
#include "files/TypedPath.h"
#include "menus/wx/CommandImages.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "platform/WaitingPipe.h"
#include "services/PromptService.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "services/zdxStatusInfo.h"
#include "services/zdxThread.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CRelPane.h"
#include "textview/model/ScrollModel.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// How long closing waits between looks at a stopping comparison.
constexpr int kCloseWaitMs = 5;
// Names the descriptor a waiting process is told on when a comparison's result shows.
constexpr char kComparedVariable[] = "ZANDOLIN_COMPARED_FD";

} // namespace

void zdMDIChildFrame::BindEvents()
{
    Bind(zdxEVT_INIT_ALL, &zdMDIChildFrame::OnInitAll, this);
    for (const auto* type : {&zdxEVT_ENABLE_BUT, &zdxEVT_TEXT_REFRESH, &zdxEVT_ON_SYNC})
        Bind(*type, &zdMDIChildFrame::OnStage, this);
    Bind(zdxEVT_THREAD_COMPLETED_EVENT, &zdMDIChildFrame::OnCompareCompleted, this);
    Bind(zdxEVT_BMS_SHOW_EVENT, &zdMDIChildFrame::OnShowBinarySmartLargeFileMessage, this);
    Bind(zdxEVT_CURSOR_STATE, &zdMDIChildFrame::OnCursorState, this);
    Bind(zdxEVT_WM_STATUS_BAR_WRITE, &zdMDIChildFrame::OnProgressText, this);
    Bind(zdxEVT_FINISH_NON_TXT_OPERATION, &zdMDIChildFrame::OnNonTextConverted, this);
    BindRemoteEvents();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitPanesToSize();
        event.Skip();
    });
}

// A worker's progress text for the status bar. Texts queued together show only the
// last: measuring each one for the status field made the window fall behind the worker
// and hold back the result.
void zdMDIChildFrame::OnProgressText(orvCommandEvent& event)
{
    std::unique_ptr<_STATUSINFO_> record = orv::TakeClientObject<_STATUSINFO_>(event);
    if (!record)
        return;
    stProgressShown progress;
    progress.text = record->m_text;
    progress.percentage = record->m_nPercentage;
    progress.gauge =
        !record->m_bOpenEnded && !record->m_nTextOnly && (record->m_nHideGauge & 1) == 0;
    progress.final = record->m_bFinal;
    TakeProgress(progress);
}

void zdMDIChildFrame::TakeProgress(const stProgressShown& progress)
{
    if (!m_owner || IsClosing())
        return;
    m_progress = progress;
    if (!m_progressTextPending) {
        m_progressTextPending = true;
        CallAfter(&zdMDIChildFrame::ShowProgressText);
    }
}

void zdMDIChildFrame::ShowProgressText()
{
    if (!m_progressTextPending)
        return;
    m_progressTextPending = false;
    if (!m_owner || IsClosing())
        return;
    // A folder session's result field keeps its own texts while its work runs.
    const bool folders = IsFolderMode(GetCompareMode());
    m_progress.field =
        folders ? zdxCompareWindowOwner::kStatusProgress : zdxCompareWindowOwner::kStatusResult;
    // What goes to the first field is the session's own, also while it is behind.
    if (folders || (m_progress.final && !m_progress.text.empty()))
        m_lastWord = m_progress.text;
    stProgressShown shown = m_progress;
    if (folders)
        shown.text = StatusText();
    m_owner->ShowProgress(this, shown);
}

// Every stage handler releases the waiting worker as its last step, on every path.
void zdMDIChildFrame::OnStage(orvCommandEvent&)
{
    if (m_modes && !IsClosing())
        InvalidateControls();
    if (m_modes)
        m_modes->MarkStageDone();
}

// The worker's first stage: it has finished with the tables and waits, so they are
// the window's again.
void zdMDIChildFrame::OnInitAll(orvCommandEvent&)
{
    SetTablesWithWorker(false);
    if (!m_modes)
        return;
    if (!IsClosing()) {
        m_modes->InitAll(nullptr);
        SplitFunctionsBlock();
    }
    m_modes->MarkStageDone();
}

void zdMDIChildFrame::OnShowBinarySmartLargeFileMessage(orvCommandEvent&)
{
    zdxBinarySession* session = m_binary ? m_binary->GetBinarySession() : nullptr;
    // Not once the worker has stopped waiting: the window closes, or the run was stopped.
    if (!session || IsClosing() || session->smartConfirm.answer != 0)
        return;
    zdxBinarySmartConfirm& confirm = session->smartConfirm;
    ZDxAskInOwnDialog(
        zdxBMS_ShowConfirmDlg::Question(),
        [this, &confirm] {
            zdxBMS_ShowConfirmDlg dialog(&confirm, this, 10039, _("ZandolinX"), wxDefaultPosition,
                                         wxSize(400, 300),
                                         wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
            dialog.ShowModal();
        },
        [&confirm](const zdxMessageBoxExReply& reply) {
            confirm.Answer(reply.code == zdxANSWER_YES, reply.dontShowAgain);
        });
}

// A finished comparison: the summary in the status bar, the first difference selected.
void zdMDIChildFrame::OnCompareCompleted(orvCommandEvent& event)
{
    std::unique_ptr<stORVSendMessageParams> completion =
        orv::TakeClientData<stORVSendMessageParams>(event);
    if (IsBinaryMode(GetCompareMode()) && m_binary) {
        m_binary->OnCompleted();
        return;
    }
    SetCompareRunning(false);
    if (IsClosing() || !m_modes)
        return;
    SplitAgainIfWidthChanged();
    EnableGoButton(EnableGoState());
    InvalidateControls();
    const int result = completion ? completion->m_nInt1 : -1;
    const wxString message = TakeWorkerMessage();
    if (result != 0)
        ReportFailedComparison(message, m_modes->TakeUnreadableFile());
    else if (!message.empty())
        ::ErrorMsg(message);
    const bool displayedOnly = m_modes->DisplayedOnly();
    if (m_owner && SummaryFollowsComparison() && !displayedOnly)
        m_owner->WriteToOutput(GetDiffInfoString(true, result));
    if (result == 0 && WaitingPipe::Requested(kComparedVariable))
        ReportShownWhenIdle();
    if (result != 0) {
        m_flipFocus.pending = false;
        m_alignmentPending = false;
        return;
    }
    if (displayedOnly)
        ShowDisplayedFiles();
    else
        ShowCurrentDifference();
    ShowKeptLines();
    // The rows moved while the comparison ran: the caret mark goes to its line's row again.
    ViewMoved(Editing().CaretPane());
    InvalidateControls();
}

void zdMDIChildFrame::RequestWantedRun()
{
    CallAfter([this] {
        if (!m_modes || IsClosing())
            return;
        switch (m_modes->TakeWantedRun()) {
        case CTextModes::WantedRun::kDisplayOnly:
            if (!IsCompareRunning())
                m_modes->Compare(0, 0, false, true);
            break;
        case CTextModes::WantedRun::kComparison:
            if (EnableGoState())
                OnGo();
            break;
        case CTextModes::WantedRun::kNone:
            break;
        }
    });
}

// No block was looked for, so the summary claims none; the pane loaded last is the
// active one.
void zdMDIChildFrame::ShowDisplayedFiles()
{
    const int pane = m_paneToActivate;
    m_paneToActivate = -1;
    if (pane >= 1 && pane <= 3 && PaneHasFile(pane))
        m_modes->SwitchPanes(pane, 0, 0, 1, 0, false, 0);
    SetDifferenceSummary(wxString());
}

// A merge's or an undo's result shown without a comparison.
void zdMDIChildFrame::ResultUpdated()
{
    if (IsClosing() || !m_modes)
        return;
    SplitFunctionsBlock();
    SplitAgainIfWidthChanged();
    EnableGoButton(EnableGoState());
    if (m_owner)
        m_owner->WriteToOutput(m_summary);
    ShowCurrentDifference();
    InvalidateControls();
}

// After a merge the merged row stays chosen, or with "Move To Next Difference after
// compare" on the difference after the merged place becomes the current one; the panes
// stay where they were while they show it (they follow it otherwise). Any
// other new result starts over before its first difference, which it shows with "Move
// the view to First Difference after Comparing" on, wherever a row was clicked before.
void zdMDIChildFrame::ShowCurrentDifference()
{
    if (Session().blocks <= 0) {
        m_modes->ForgetMergedRow();
        return;
    }
    // The navigator starts over: its place in the former result means nothing here.
    m_modes->SetNavigator(GetCompareMode(), m_modes->m_nActivePair);
    int tops[3] = {-1, -1, -1};
    for (int pane = 0; pane < 3; ++pane)
        if (m_views[pane])
            tops[pane] = m_views[pane]->GetTopRow();
    if (m_modes->ShowDifferenceAfterMerge()) {
        if (!CurrentDifferenceShownFrom(tops))
            return;
        for (int pane = 0; pane < 3; ++pane)
            if (m_views[pane] && tops[pane] >= 0)
                m_views[pane]->ScrollToRow(tops[pane]);
        return;
    }
    m_modes->m_nActiveLine12 = m_modes->m_nActiveLine23 = -1;
    m_modes->m_bLineChosen12 = m_modes->m_bLineChosen23 = 0;
    const zdConfig* settings = zdConfig::Instance();
    if (settings && settings->m_moveToFirstDifferenceAfterComparing)
        m_modes->OnGoNext();
    else
        EnableNextPrev(true, false);
}

// Whether the active pane, scrolled to its top row of tops, shows the row the current
// difference starts on (selected there by the navigator); true without one.
bool zdMDIChildFrame::CurrentDifferenceShownFrom(const int (&tops)[3]) const
{
    const int pane = m_modes->m_nActivePane;
    const CListCtrlText3Ex* view = pane >= 1 && pane <= 3 ? m_views[pane - 1] : nullptr;
    if (!view || tops[pane - 1] < 0)
        return true;
    const std::vector<int> selected = view->GetSelectedRows();
    if (selected.empty())
        return true;
    const textview::VScrollState state =
        textview::MakeScrollState(view->GetItemCount(), view->GetVisibleRowCount(), tops[pane - 1]);
    return !textview::EnsureVisibleTop(state, selected.front(), false, view->GetVisibleRowCount());
}

// The output window gets the summary unless, in 2-way, a pane has no path, or, in 3-way,
// two have none.
bool zdMDIChildFrame::SummaryFollowsComparison()
{
    int empty = 0;
    for (int pane = 1; pane <= (GetCompareMode() == 4 ? 3 : 2); ++pane)
        empty += PaneSession(pane).path.empty() ? 1 : 0;
    return GetCompareMode() == 4 ? empty < 2 : empty == 0;
}

// A comparison that failed: the status must not read as a finished comparison, and
// the user is told once what failed (the worker's own message when it left one) and
// which file.
void zdMDIChildFrame::ReportFailedComparison(const wxString& message, const wxString& path)
{
    if (message.empty() && path.empty())
        return;
    SetDifferenceSummary(path.empty() ? _("The comparison failed.")
                                      : _("The comparison failed: a file could not be read."));
    if (message.empty())
        ::ErrorMsg(wxString::Format(
            _("The file %s could not be read as text in its encoding; it was not compared."),
            path));
    else
        ::ErrorMsg(path.empty() || message.Contains(path) ? message : message + "\n\n" + path);
}

void zdMDIChildFrame::FolderResultShown()
{
    if (WaitingPipe::Requested(kComparedVariable))
        ReportShownWhenIdle();
}

// The result has been painted once the events its display queued are handled.
void zdMDIChildFrame::ReportShownWhenIdle()
{
    wxTheApp->Bind(wxEVT_IDLE, &zdMDIChildFrame::OnShownIdle, this);
}

void zdMDIChildFrame::OnShownIdle(wxIdleEvent& event)
{
    event.Skip();
    wxTheApp->Unbind(wxEVT_IDLE, &zdMDIChildFrame::OnShownIdle, this);
    WaitingPipe::Report(kComparedVariable, "compared\n");
}

void zdMDIChildFrame::OnCursorState(orvCommandEvent& event)
{
    std::unique_ptr<wxClientData> object(event.GetClientObject());
    event.SetClientObject(nullptr);
    const auto* data = dynamic_cast<const ClientDataEx*>(object.get());
    if (!data)
        return;
    SetCursorState(data->m_number1);
}

// Busy: the wait cursor everywhere; else the text cursor over text panes and the
// resize cursor over the strips between panes.
void zdMDIChildFrame::SetCursorState(int state)
{
    const bool busy = (state & 1) != 0;
    const int mode = GetCompareMode();
    const wxCursor pane(busy ? wxCURSOR_WAIT : IsTextMode(mode) ? wxCURSOR_IBEAM : wxCURSOR_ARROW);
    const wxCursor divider(busy                ? wxCURSOR_WAIT
                           : GetVerticalMode() ? wxCURSOR_SIZEWE
                                               : wxCURSOR_SIZENS);
    std::vector<wxWindow*> panes;
    std::vector<wxWindow*> dividers;
    if (IsTextMode(mode)) {
        const int count = mode == 4 ? 3 : 2;
        for (int i = 0; i < count; ++i)
            panes.push_back(m_views[i]);
        for (int i = 0; i < count - 1; ++i)
            dividers.push_back(m_links[i]);
    } else if (IsBinaryMode(mode)) {
        panes = {m_binaryPanes[0], m_binaryPanes[1]};
        dividers.push_back(m_binaryPanel ? m_binaryPanel->FindWindow(kLinkPaneIds[0]) : nullptr);
    } else {
        panes = {m_folderPanes[0], m_folderPanes[1], mode == 2 ? m_folderPanes[2] : nullptr};
    }
    for (wxWindow* window : panes) {
        if (window)
            window->SetCursor(pane);
    }
    for (wxWindow* window : dividers) {
        if (window)
            window->SetCursor(divider);
    }
    SetCursor(busy ? wxCursor(wxCURSOR_WAIT) : wxNullCursor);
    m_busy = busy;
}

void zdMDIChildFrame::SendCursorStateEvt(int state)
{
    auto* data = new ClientDataEx;
    data->m_number1 = state;
    orv::QueueCommandEvent(GetEventHandler(), zdxEVT_CURSOR_STATE, -1, data);
}

bool zdMDIChildFrame::TakeTypedPaths()
{
    const int mode = GetCompareMode();
    const int panes = IsThreeWayMode(mode) ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const zdxTextCompareFrm* header = IsTextMode(mode) ? PaneHeader(pane) : nullptr;
        zdxComboBox* box = header               ? header->Combo()
                           : IsBinaryMode(mode) ? (m_binary ? m_binary->Box(pane) : nullptr)
                                                : FolderBox(pane);
        if (!box || !box->HoldsTypedPath())
            continue;
        // The other modes' loaders empty a side they could not load.
        box->EnterTyped();
        if (header && !PaneHasFile(pane))
            return false;
    }
    return true;
}

void zdMDIChildFrame::OnGo()
{
    if (!TakeTypedPaths())
        return;
    if (IsFolderMode(GetCompareMode())) {
        if (m_folder && m_folder->Go())
            EnableGoButton(false);
        return;
    }
    if (IsBinaryMode(GetCompareMode())) {
        if (m_binary)
            m_binary->Go();
        return;
    }
    if (!m_modes || !EnableGoState() || m_converting)
        return;
    if (!SettleUnsavedChanges() || StartPageDownloads() || StartRemoteFetches(true))
        return;
    CompareTextPanes();
}

void zdMDIChildFrame::CompareTextPanes()
{
    ClearStop();
    EnableGoButton(false);
    m_modes->Compare(0, 0, false, false);
    EnableGoButton(!IsCompareRunning() && EnableGoState());
}

bool zdMDIChildFrame::SetTextPanePath(int pane, const wxString& path)
{
    if (!m_modes || IsCompareRunning())
        return false;
    wchar_t buffer[kTypedPathCapacity] = {};
    std::wcsncpy(buffer, path.Left(kTypedPathCapacity - 1).wc_str(), kTypedPathCapacity - 1);
    const bool loaded = m_modes->LoadFileText(static_cast<unsigned char>(pane), nullptr, buffer, 1,
                                              0, 0, 0, 0, 0, 1) == 1;
    if (loaded) {
        ForgetShownComparison();
        InsertBoxString(pane, 0, PaneSession(pane).path);
        SetCodeBtnIcon(pane, PaneSession(pane).encoding);
        // A remote file's text shows once it has arrived and is compared.
        if (IsRemoteAddress(PaneSession(pane).path))
            StartRemoteFetches(true);
    }
    return loaded;
}

// A pane given another file until the next comparison: the other panes show their
// files without the last comparison's marks, which no longer hold.
void zdMDIChildFrame::ForgetShownComparison()
{
    if (!m_modes || IsCompareRunning() || !m_comparisonShown)
        return;
    m_comparisonShown = false;
    m_modes->ShowNoResult();
}

bool zdMDIChildFrame::SwapPanes(int first, int second)
{
    if (!m_modes || !IsTextMode(GetCompareMode()))
        return false;
    const bool swapped = m_modes->FlipFrames(first, second) == 1;
    UpdateTabCaption(false);
    return swapped;
}

void zdMDIChildFrame::OnDrop(int pane, int, const wxString& path)
{
    LoadDroppedFile(pane, path);
}

void zdMDIChildFrame::LoadDroppedFile(int pane, const wxString& path)
{
    wxString trimmed = path;
    trimmed.Trim(true).Trim(false);
    if (!FilePaneTakes(trimmed)) {
        ZDxMessageBox(kNonFolderSessionWarning, zdxBoxStyle::kOkError);
        return;
    }
    LoadUserPath(pane, trimmed);
}

void zdMDIChildFrame::SetTextFocus(int pane)
{
    const auto bringUp = [this](int next) {
        if (zdxTextCompareFrm* header = PaneHeader(next))
            header->Combo()->SetFocus();
    };
    // Stacked, Go is each header's own tool.
    const auto go = [this](int from) {
        FocusGoTool(m_arrangedVertical || !m_headers[from - 1] ? m_goBars[0]
                                                               : m_headers[from - 1]->ToolBar());
    };
    if (pane == 1)
        bringUp(2);
    else if (pane == 2 && GetCompareMode() == 4)
        bringUp(3);
    else if (pane == 2 || pane == 3)
        go(pane);
}

void zdMDIChildFrame::SetBinFocus(int pane)
{
    if (pane == 1) {
        if (zdxBinaryCompareFrm* second = m_binaryPanes[1])
            second->GetFileCombo()->SetFocus();
    } else if (pane == 2) {
        FocusGoTool(m_binaryArrangedVertical || !m_binaryPanes[1] ? m_binaryGoBar
                                                                  : m_binaryPanes[1]->GetToolBar());
    }
}

std::unique_ptr<wxMenu> zdMDIChildFrame::NewCodePageMenu(bool locked)
{
    auto menu = std::make_unique<wxMenu>();
    for (const stCodePageItem& item : CodePageItems()) {
        auto* entry = new wxMenuItem(menu.get(), item.id, wxGetTranslation(item.label));
        entry->SetBitmap(zdBmpProvider::GetBmp16(item.imageId, kIconNormal));
        menu->Append(entry);
    }
    menu->AppendCheckItem(kLockEncodingId, _("Lock encoding"));
    menu->Check(kLockEncodingId, locked);
    return menu;
}

void zdMDIChildFrame::ShowCodeMenu(int pane)
{
    zdxTextCompareFrm* header = PaneHeader(pane);
    if (!header || !ToolsEnabled() || !m_modes)
        return;
    const std::unique_ptr<wxMenu> menu = NewCodePageMenu(PaneSession(pane).fixedEncoding >= 0);
    const wxRect tool = header->CodeToolRect();
    const wxPoint at = tool.GetBottomLeft() + wxPoint(2, 5);
    const int chosen = header->GetPopupMenuSelectionFromUser(*menu, at);
    if (chosen != wxID_NONE)
        OnCodePageItem(pane, chosen);
}

void zdMDIChildFrame::OnCodePageItem(int pane, int id)
{
    if (!m_modes || pane < 1 || pane > 3)
        return;
    stTextPaneSession& ps = PaneSession(pane);
    const stCodePageChoice choice =
        ChooseCodePageItem(id, GetCompareMode(), pane, ps.fixedEncoding, ps.encoding);
    switch (choice.action) {
    case CodePageAction::ReadInEncoding:
        m_modes->ChangeCode(pane, choice.encoding, 1);
        break;
    case CodePageAction::Lock:
    case CodePageAction::Unlock:
        ps.fixedEncoding = choice.encoding;
        m_settings.panes[pane - 1].lockedEncoding = choice.encoding;
        break;
    case CodePageAction::None:
        break;
    }
}

// The worker hands its stages to this thread: they are handled while waiting, so a
// stopping worker always reaches its end.
void zdMDIChildFrame::WaitForComparison()
{
    StopPageDownloads();
    StopRemoteFetches();
    // A worker goes on using the window for a moment after it has cleared the running
    // flag (its completion event), so the wait lasts until its thread has ended.
    const auto working = [this] {
        return IsCompareRunning() || zdxThread::HasWindowTasks(this) || ReportThreadRunning();
    };
    if (!working())
        return;
    RequestStop();
    while (working()) {
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(kCloseWaitMs));
    }
    // The completion the worker queued last.
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    SetTablesWithWorker(false);
}

bool zdMDIChildFrame::IsCompareRunning(bool stop, bool closing)
{
    zdxFolderCompareWindow* folders = FolderSession();
    const bool folderWork = folders && (folders->IsComparing() || folders->IsJobRunning());
    const bool running = IsCompareRunning() || m_nRunningFolderOps > 0 || folderWork ||
                         RemoteTransferRuns() || m_converting || m_downloading;
    if (running && stop) {
        RequestStop();
        // A page still being fetched ends now; its end says it was stopped.
        m_downloadStop = true;
        if (folders)
            folders->Stop();
        if (closing)
            m_bStopRequested = true;
    }
    return running;
}

bool zdMDIChildFrame::QueryClose()
{
    WaitForComparison();
    if (m_modes && IsTextMode(GetCompareMode())) {
        const int panes = GetCompareMode() == 4 ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane) {
            int answer = 8;
            if (m_modes->SaveMerging(static_cast<unsigned char>(pane), 1, &answer, 0, 0) &&
                answer == 16)
                return false;
        }
    }
    SetClosing(true);
    WriteHistory();
    return true;
}
