// The compare window as its text controller's host: the Go tool and navigation state,
// the summary, the pane lists, the save dialog, and the pane headers' path boxes and
// encoding buttons (the load host).
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "comparewindow/zdxFolderPanes.h"
#include "dialogs/MissingPathReport.h"
#include "dialogs/zdxFileErrorDialog.h"
#include "files/OpenFailure.h"

#include "Config/zdConfig.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdxBinaryCompareWindow.h"

#include "Config/zdConfig.h"
#include "appgui/FileDialogs.h"
#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/model/PaneHistory.h"
#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "comparewindow/zdxCompareMergeHost.h"
#include "comparewindow/zdxCompareNavigation.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "dialogs/CSaveMerge.h"
#include "files/FileDialogSetup.h"
#include "files/OpenFailure.h"
#include "files/ShownName.h"
#include "services/PromptService.h"
#include "sessions/PathHistories.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// Answers the text controller's requests from the window's own members, with panes, pairs and
// sides counted from 1. The box functions go through PaneHeader and turn a missing header or box
// into an empty text, -1 or no action. Path histories live both in the boxes and in the owner's
// PathHistories: ReadHistory and ReadFolderHistory fill the boxes from the store, WriteHistory
// merges them back, and ClearHistory takes an entry out of both. Whether Go may start is worked
// out afresh by EnableGoState, and EnableGoButton can only narrow that answer.
zdxComboBox* BoxOf(zdxTextCompareFrm* header)
{
    return header ? header->Combo() : nullptr;
}

} // namespace

CListCtrlText3Ex* zdMDIChildFrame::PaneView(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_views[pane - 1] : nullptr;
}

zdxTextCompareFrm* zdMDIChildFrame::PaneHeader(int pane) const
{
    // Pane 3 counts only in mode 4. In other modes the box and encoding button functions built on
    // this one skip it, even if a header object is there.
    if (pane < 1 || pane > 3 || (pane == 3 && GetCompareMode() != 4))
        return nullptr;
    return m_headers[pane - 1];
}

CRelPane* zdMDIChildFrame::LinkPane(int pair) const
{
    return pair >= 1 && pair <= 2 ? m_links[pair - 1] : nullptr;
}

CScaleDiffMap* zdMDIChildFrame::ScaledMap(int pair) const
{
    return pair >= 1 && pair <= 2 ? m_maps[pair - 1] : nullptr;
}

CMapStrip* zdMDIChildFrame::MapStrip(int pair) const
{
    return pair >= 1 && pair <= 2 ? m_strips[pair - 1] : nullptr;
}

zdxMergeCommandHost* zdMDIChildFrame::GetMergeCommandHost()
{
    return m_mergeHost.get();
}

zdxTextLayoutView* zdMDIChildFrame::GetLayoutView()
{
    return m_layoutView.get();
}

zdxNavigationWindow* zdMDIChildFrame::GetNavigationWindow()
{
    return m_navigation.get();
}

wxWindow* zdMDIChildFrame::BinaryPane(int pane) const
{
    return pane >= 1 && pane <= 2 ? m_binaryPanes[pane - 1] : nullptr;
}

wxWindow* zdMDIChildFrame::FolderPane(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_folderPanes[pane - 1] : nullptr;
}

zdxComboBox* zdMDIChildFrame::FolderBox(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_addressBars[pane - 1] : nullptr;
}

DirTreeFrame* zdMDIChildFrame::GetDirFrm(int side) const
{
    // Only a missing m_folderSides is handled here; the side number is passed on unchecked.
    return m_folderSides ? m_folderSides->GetDirFrm(side) : nullptr;
}

zdxDirAddressBar* zdMDIChildFrame::FolderBar(int pane) const
{
    return m_folderSides ? m_folderSides->Bar(pane) : nullptr;
}

zdxBinaryCompareFrm* zdMDIChildFrame::BinaryFrame(int pane) const
{
    return pane >= 1 && pane <= 2 ? m_binaryPanes[pane - 1] : nullptr;
}

// Go can start when every pane of the mode holds a file and nothing runs.
bool zdMDIChildFrame::EnableGoState() const
{
    // A path typed into a folder side's box counts: Go takes it before it compares.
    if (IsFolderMode(GetCompareMode()))
        return m_folder && m_folder->CanCompare([this](int side) {
            const zdxComboBox* box = FolderBox(side);
            return box && box->HoldsTypedPath() && !box->GetValue().empty();
        });
    if (IsBinaryMode(GetCompareMode()))
        return m_binary && m_binary->CanCompare();
    // A running comparison or download keeps Go off even when all panes hold files.
    if (!IsTextMode(GetCompareMode()) || IsCompareRunning() || m_downloading)
        return false;
    // Mode 4 compares three panes, the other text modes two, so an empty third pane blocks Go in
    // mode 4 alone.
    const int panes = GetCompareMode() == 4 ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        if (!PaneHasFile(pane))
            return false;
    }
    return true;
}

void zdMDIChildFrame::EnableGoButton(bool enable)
{
    // Asking for true is not enough: with pane 2 of a text comparison empty, EnableGoButton(true)
    // still leaves m_goEnabled false. Asking for false always switches it off.
    m_goEnabled = enable && EnableGoState();
    EnableTextGoTools(m_goEnabled);
    // The folder view has a Go control of its own, which stays disabled in other modes even while
    // m_goEnabled is true.
    if (m_folderGo)
        m_folderGo->Enable(enable && IsFolderMode(GetCompareMode()) && EnableGoState());
}

void zdMDIChildFrame::EnableNextPrev(bool next, bool previous)
{
    // The states are only recorded here; no control is updated by this call.
    m_nextEnabled = next;
    m_previousEnabled = previous;
}

bool zdMDIChildFrame::ShowSaveMerge(stSaveMergeChoice& choice)
{
    return ShowSaveMergeDialog(this, choice);
}

void zdMDIChildFrame::FileSaved(const wxString& path)
{
    if (m_owner)
        m_owner->FileSaved(path);
}

void zdMDIChildFrame::SetDifferenceSummary(const wxString& text)
{
    // The short form uses one text both as the summary and as the status note.
    SetDifferenceSummary(text, text);
}

void zdMDIChildFrame::SetDifferenceSummary(const wxString& text, const wxString& note)
{
    m_summary = text;
    m_statusNote = note;
    // An empty text clears the summary but leaves this flag as it was, so a comparison once shown
    // still counts as shown.
    if (!text.empty())
        m_comparisonShown = true;
    ShowStatusNote();
}

bool zdMDIChildFrame::HasTextViews(bool threeWay) const
{
    // The third view matters only when threeWay is set; for two panes its absence is no obstacle.
    return m_views[0] && m_views[1] && (!threeWay || m_views[2]);
}

zdxTextPaneList* zdMDIChildFrame::GetPaneList(int pane)
{
    return PaneView(pane);
}

// The maps and link panes too: they show nothing while a comparison runs, so they
// must be drawn again once it has finished.
void zdMDIChildFrame::InvalidateControls()
{
    for (CListCtrlText3Ex* view : m_views) {
        if (view)
            view->Refresh(false);
    }
    if (m_group)
        m_group->RefreshCompanions();
}

bool zdMDIChildFrame::HasPathBox(int pane) const
{
    return BoxOf(PaneHeader(pane)) != nullptr;
}

void zdMDIChildFrame::SetBoxText(int pane, const wxString& path, const wxString& shown)
{
    // When no separate display text is given, the path itself is shown.
    if (zdxComboBox* box = BoxOf(PaneHeader(pane)))
        box->ChangeValue(shown.empty() ? path : shown);
}

wxString zdMDIChildFrame::GetBoxText(int pane) const
{
    zdxComboBox* box = BoxOf(PaneHeader(pane));
    return box ? box->GetValue() : wxString();
}

int zdMDIChildFrame::InsertBoxString(int pane, int, const wxString& text)
{
    // The position argument is unnamed and ignored. A pane with a title takes no entry and answers
    // -1, just as a missing box does.
    if (PaneSession(pane).hasTitle)
        return -1;
    zdxComboBox* box = BoxOf(PaneHeader(pane));
    return box ? box->InsertString(text) : -1;
}

void zdMDIChildFrame::InsertBoxStringTail(int pane, const wxString& path)
{
    if (zdxComboBox* box = BoxOf(PaneHeader(pane)))
        box->InsertStringTail(path);
}

wxString zdMDIChildFrame::GetBoxEntry(int pane, int index) const
{
    zdxComboBox* box = BoxOf(PaneHeader(pane));
    return box ? box->FullPath(index) : wxString();
}

int zdMDIChildFrame::GetBoxSelection(int pane) const
{
    zdxComboBox* box = BoxOf(PaneHeader(pane));
    return box ? box->GetSelection() : -1;
}

void zdMDIChildFrame::SetBoxSelection(int pane, int index)
{
    if (zdxComboBox* box = BoxOf(PaneHeader(pane)))
        box->SetSelection(index);
}

void zdMDIChildFrame::FocusBox(int pane)
{
    if (zdxComboBox* box = BoxOf(PaneHeader(pane)))
        box->SetFocus();
}

void zdMDIChildFrame::ResetBoxContent(int pane)
{
    // Only the text in the box is emptied; its history is not cleared here.
    if (zdxComboBox* box = BoxOf(PaneHeader(pane)))
        box->ChangeValue(wxString());
}

bool zdMDIChildFrame::ClearHistory(int pane, const wxString& path)
{
    // Kind 0 stands for the file history, kind 1 for the folder history.
    return ClearHistory(BoxOf(PaneHeader(pane)), pane, 0, path);
}

bool zdMDIChildFrame::ClearHistory(zdxComboBox* box, int pane, int kind, const wxString& path)
{
    // True is returned only when an entry was really removed. An empty path, a path that is not
    // listed and a refused question all end in false.
    if (path.empty())
        return false;
    const bool folder = kind == 1;
    // Without a box nothing can be listed, so that case takes the branch below, which reports the
    // error. Past that branch the box is therefore known to exist.
    const wxString listed = box ? ListedHistoryPath(box->History(), path, folder) : wxString();
    // The message names the path and the system's reason; then the box is emptied.
    if (listed.empty()) {
        wxString shown = path;
        if (folder) {
            ReportMissingPath(this, shown, zdxFileErrorDialog::KIND_FOLDER);
        } else {
            // One trailing slash is dropped before the path is checked and named, so "/a/b/" is
            // reported as "/a/b".
            if (shown.EndsWith("/"))
                shown.RemoveLast();
            ShowFileError(shown);
        }
        if (box)
            box->ChangeValue(wxString());
        return false;
    }
    // With "Prompt when file/folder in file history does not exist" off, a listed path
    // that cannot be opened leaves the history without a question.
    zdConfig* settings = zdConfig::Instance();
    if (settings && settings->m_historyDoesNotContain) {
        wxString text = folder ? _("Cannot find the specified folder.\n\n%filename%\n\nDo you "
                                   "wish to remove this filepath from the history?")
                               : _("Cannot open file.\n\n%filename%\n\nIt may not exist or it "
                                   "may be locked by another program.\nDo you wish to remove "
                                   "this filepath from the history?");
        text.Replace("%filename%", ShownName(listed));
        unsigned state = 1;
        const unsigned answer = ZDxMessageBoxEx(text.wc_str(), 1, state, zdxBoxStyle::kYesNo,
                                                zdxBoxStyle::kIconQuestion, nullptr, nullptr, 1);
        // Whether to ask again is stored before the answer is looked at, so the choice holds even
        // when the user keeps the entry.
        settings->m_historyDoesNotContain = zdxPromptState::ShouldAsk(state);
        if (answer != zdxANSWER_YES)
            return false;
    }
    // Both copies must go. Left in the box, the path would be merged back by WriteHistory; left in
    // the store, ReadHistory would offer it again.
    box->RemoveFromHistory(listed, false);
    RemoveStoredHistory(pane, kind, listed, false);
    return true;
}

namespace {

// The application's history of a pane and kind loses path, or all of it, and every
// history is written to the settings at once.
void RemoveStored(PathHistories* histories, int pane, int kind, const wxString& path, bool all)
{
    // A window without an owner has no histories to change, and RemoveStoredHistory then passes
    // null.
    if (!histories)
        return;
    stHystoryParams request;
    request.action = ZD_HISTORY_REMOVE;
    request.side = static_cast<unsigned char>(pane);
    request.folder = kind;
    request.path = path;
    // When all is set the caller gives an empty path, as ClearsStoredHistory does.
    request.removeAll = all;
    histories->OnUseHistoryData(&request, nullptr);
}

} // namespace

void zdMDIChildFrame::RemoveStoredHistory(int pane, int kind, const wxString& path, bool all)
{
    RemoveStored(m_owner ? m_owner->Histories() : nullptr, pane, kind, path, all);
}

void zdMDIChildFrame::ClearsStoredHistory(zdxComboBox& box, int pane, int kind)
{
    // The callback holds this window's pointer, so the box must not call it once the window is
    // gone. Pane and kind are captured by value and stay right for that box.
    box.SetOnHistoryCleared(
        [this, pane, kind] { RemoveStoredHistory(pane, kind, wxString(), true); });
}

namespace {

// Handed oldest first, each entry goes on top: the newest ends there.
void MergeBoxHistory(PathHistories& histories, int pane, int folder, const zdxComboBox& box)
{
    zdxList<wxString> oldestFirst;
    // AddHead turns the order round: entries read as C, B, A, newest first, end up in the list as
    // A, B, C.
    for (const wxString& entry : HistoryEntries(box.History()))
        oldestFirst.AddHead(entry);
    histories.SetHistoryDataFromSession(static_cast<unsigned char>(pane), folder, &oldestFirst, 0,
                                        wxString());
}

// The history offered in a box, newest entry first; the box shows shown.
void OfferHistory(PathHistories& histories, int pane, int folder, zdxComboBox& box,
                  const wxString& shown)
{
    zdxList<wxString> stored;
    histories.GetHistoryDataToSession(static_cast<unsigned char>(pane), folder, &stored, 0, nullptr,
                                      nullptr);
    // Each entry goes in above the earlier ones, so a stored A, B, C leaves C at the top.
    for (const wxString& path : HistoryEntries(stored)) // oldest first
        box.InsertString(path);
    box.ChangeValue(shown); // offered, not loaded
}

} // namespace

void zdMDIChildFrame::WriteHistory()
{
    PathHistories* histories = m_owner ? m_owner->Histories() : nullptr;
    if (!histories)
        return;
    // Outside mode 4 PaneHeader gives no third header, so a third file box is left out of the
    // merge. The folder boxes are not tied to the mode.
    for (int pane = 1; pane <= 3; ++pane) {
        if (const zdxComboBox* box = BoxOf(PaneHeader(pane)))
            MergeBoxHistory(*histories, pane, 0, *box);
        // The folders this session's address bars were given.
        if (const zdxComboBox* box = FolderBox(pane))
            MergeBoxHistory(*histories, pane, 1, *box);
    }
    if (m_binary)
        m_binary->WriteHistory(*histories);
    // Written once, after the text, folder and binary boxes have all been merged; an earlier call
    // would miss the later ones.
    histories->WriteHistory(false);
}

void zdMDIChildFrame::ReadHistory()
{
    PathHistories* histories = m_owner ? m_owner->Histories() : nullptr;
    if (!histories)
        return;
    // Each file box ends up showing its pane's session path, not the newest history entry.
    for (int pane = 1; pane <= 3; ++pane)
        if (zdxComboBox* box = BoxOf(PaneHeader(pane)))
            OfferHistory(*histories, pane, 0, *box, PaneSession(pane).path);
}

void zdMDIChildFrame::ReadFolderHistory()
{
    PathHistories* histories = m_owner ? m_owner->Histories() : nullptr;
    if (!histories)
        return;
    // A folder box keeps its text: the value is read before the entries are inserted and put back
    // afterwards.
    for (int pane = 1; pane <= 3; ++pane)
        if (zdxComboBox* box = FolderBox(pane))
            OfferHistory(*histories, pane, 1, *box, box->GetValue());
}

int zdMDIChildFrame::FlipNames(int first, int second)
{
    zdxComboBox* a = BoxOf(PaneHeader(first));
    zdxComboBox* b = BoxOf(PaneHeader(second));
    // The box histories change places only if both boxes exist, while the pane settings below are
    // swapped in any case.
    if (a && b)
        a->SwapHistory(*b);
    // Both numbers index the array directly and must lie in 1 to 3. Flipping 1 and 3 exchanges
    // elements 0 and 2.
    std::swap(m_settings.panes[first - 1], m_settings.panes[second - 1]);
    // The flip's type, as the bookmarks renumber their panes by it.
    return CBookmarkList::FlipType(first, second);
}

void zdMDIChildFrame::SetCodeBtnIcon(int pane, int code)
{
    if (zdxTextCompareFrm* header = PaneHeader(pane))
        header->SetCodeBtnIcon(code);
}

void zdMDIChildFrame::EnableCodeBtn(int pane, bool enable)
{
    if (zdxTextCompareFrm* header = PaneHeader(pane))
        header->SetButtonsStatus(enable);
}

bool zdMDIChildFrame::ChooseOpenFile(int pane, const wxString& start, wxString& path)
{
    wxString folder = start;
    wchar_t chosen[zdxFILE_DIALOG_BUFFER] = {};
    // The caller's path is written only after a file was chosen, so a cancelled dialog leaves it
    // untouched.
    if (!ZD_GetOpenFileNameW(static_cast<unsigned char>(pane), folder, chosen))
        return false;
    path = chosen;
    return true;
}

// A file there but not readable is always said, with the system's reason; a missing
// one until the user switches its message off.
void zdMDIChildFrame::ShowFileError(const wxString& path)
{
    // Exists is true for folders as well, so the path of an existing folder gets the cannot-open
    // text and not the missing-path report.
    if (wxFileName::Exists(path))
        ::ErrorMsg(CannotOpenFileText(path));
    else
        ReportMissingPath(this, path, zdxFileErrorDialog::KIND_FILE);
}

void zdMDIChildFrame::EnableButtons()
{
    EnableGoButton(EnableGoState());
    // All three panes are tried; SetCodeBtnIcon drops those without a header, such as pane 3
    // outside mode 4.
    for (int pane = 1; pane <= 3; ++pane)
        SetCodeBtnIcon(pane, PaneSession(pane).encoding);
}

void zdMDIChildFrame::DeletePaneTempFile(const wxString& path)
{
    // Only files in this session's own scratch folder are the window's to delete.
    const wxString own = m_scratch.Folder();
    // The added slash keeps a folder such as "/tmp/s1" from matching "/tmp/s10/a.txt". The empty
    // check is needed too, because without a folder the prefix would be just "/" and fit every
    // absolute path.
    if (!own.empty() && path.StartsWith(own + "/"))
        wxRemoveFile(path);
}

int zdMDIChildFrame::GetCaretRow(int& slot) const
{
    // Set before the checks, so the caller finds 0 and not an old value when -1 is returned.
    slot = 0;
    // The row comes from the text wrapper, so it can be given only once that is initialised and
    // the caret is in a pane.
    if (!m_editing || m_editing->CaretPane() == 0 || !m_modes ||
        !m_modes->m_pTextWrapper->GetInited())
        return -1;
    slot = m_editing->Selection().slot;
    return m_modes->m_pTextWrapper->GetVirtualLineNum(static_cast<unsigned char>(slot),
                                                      m_editing->CaretLine());
}

int zdMDIChildFrame::GetAlignmentLine(int pane) const
{
    // On the worker the answer comes from the job, not from m_alignment, the array
    // SetAlignmentLine writes. Elsewhere an unknown pane gives -1.
    if (OnWorker())
        return JobAlignment(pane);
    return pane >= 1 && pane <= 3 ? m_alignment[pane - 1] : -1;
}

void zdMDIChildFrame::SetAlignmentLine(int pane, int line)
{
    // Other pane numbers are ignored without notice.
    if (pane >= 1 && pane <= 3)
        m_alignment[pane - 1] = line;
}

bool zdMDIChildFrame::ShowMessageIfFileDoesNotExist() const
{
    return SettingFlag("Show Message if file does not exist", true);
}

bool zdMDIChildFrame::LoadFileBeforeComparison() const
{
    return zdConfig::Instance()->m_loadFileFolderBeforeComparision;
}
