// Loading a file into a pane, and the small pane helpers around it: the path boxes,
// the encoding buttons, the repaint helpers and the reset of the navigation state.
#include "textcompare/CTextModes.h"

#include "encoding/TextEncodings.h"
#include "files/NullDevice.h"
#include "files/TypedPath.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CNavigation.h"
#include "textcompare/EncodingPrecheck.h"
#include "textcompare/zdxTextLoadHost.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextFormatDetector.h"

#include <wx/filefn.h>

#include <cwchar>

namespace {

// Limit for paths taken in here, not counting the terminator. wcsncpy adds no terminator when the
// source is this long or longer, so the copies rely on a zero-filled buffer that is larger than
// this count.
constexpr std::size_t k_loadPathChars = 782;

} // namespace

// --- pane state

zdxTextLoadHost* CTextModes::LoadHost() const
{
    // Null without a frame, so a caller tests the result before using it.
    return m_pFrame ? m_pFrame->GetLoadHost() : nullptr;
}

// Hands out a reference to the member pointer, so a caller can replace the pane's object through
// it. A number other than 1 or 2 lands on pane 3; the range has to be checked before the call.
CTextFile*& CTextModes::FileOfPane(int pane)
{
    return pane == 1 ? m_pFile1 : pane == 2 ? m_pFile2 : m_pFile3;
}

int& CTextModes::HasFileFlag(int pane)
{
    return pane == 1 ? m_bHasFile1 : pane == 2 ? m_bHasFile2 : m_bHasFile3;
}

int& CTextModes::NewFileFlag(int pane)
{
    return pane == 1 ? m_bNewFile1 : pane == 2 ? m_bNewFile2 : m_bNewFile3;
}

// Pane 2 takes part in both pairs and so has two sets of file data, 1 for the pair with pane 1 and
// 2 for the pair with pane 3. Closing just one of them would leave the other pair with data of the
// former file.
void CTextModes::CloseFileDataOfPane(int pane)
{
    if (pane == 1) {
        m_pTextWrapper->CloseFileData(0, true);
    } else if (pane == 2) {
        m_pTextWrapper->CloseFileData(1, true);
        m_pTextWrapper->CloseFileData(2, true);
    } else if (pane == 3) {
        m_pTextWrapper->CloseFileData(3, true);
    }
}

// After this call FileOfPane can be dereferenced for panes 1 to 3. A pane without an object gets
// one with an empty path, which OpenOtherFiles skips; existing objects are kept.
void CTextModes::EnsureFileObjects()
{
    for (int pane = 1; pane <= 3; ++pane) {
        CTextFile*& file = FileOfPane(pane);
        if (!file)
            file = new CTextFile(m_pFrame, static_cast<unsigned char>(pane), L"", 1);
    }
}

void CTextModes::ResetTxtNavigationVars()
{
    if (!HasSession())
        return;
    m_pFrame->EnableNextPrev(false, false);
    m_pFrame->Session().noResult = true;
    // The panes wait for the next comparison: the last one's counts are not theirs.
    m_pFrame->SetDifferenceSummary(wxString());
    for (auto& slot : m_nEndOfNavigation)
        slot[0] = slot[1] = 0;
}

// --- loading

int CTextModes::OnButtonOpen(int pane)
{
    // The arguments below leave pathGiven at 0, so LoadFileText asks for a file, and set
    // resetDownloadFlag. If the choice is cancelled, LoadFileText switches the Go button off
    // again.
    if (HasSession())
        m_pFrame->EnableGoButton(true);
    return LoadFileText(static_cast<unsigned char>(pane), nullptr, nullptr, 0, 0, 0, 0, 0, 0, 1);
}

// Settles which path is meant, then passes it to AcceptUnopenedPath or LoadLocalFile. The result
// is 1 when the path was accepted or turned out to name the empty file, and 0 when the load was
// refused, cancelled or failed.
int CTextModes::LoadFileText(unsigned char pane, void*, wchar_t* path, int pathGiven, int,
                             int takeFromSession, int evenWhileComparing, int compareNow,
                             int remoteCopy, int resetDownloadFlag, const wchar_t* account,
                             bool forceRemote)
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load || pane < 1 || pane > 3)
        return 0;
    load->SetPaneToActivate(-1);
    load->LeaveWebView(pane);
    // During a comparison a load goes on only if the caller asked for it with evenWhileComparing.
    if (!evenWhileComparing && m_pFrame->IsCompareRunning())
        return 0;

    // The zero fill matters twice: it terminates the copies made with wcsncpy, and an empty first
    // character later means that no path is known yet.
    wchar_t buffer[kTypedPathCapacity] = {};
    int isEmptyFile = 0, isWeb = 0, isRemote = 0;
    if (path && path[0]) {
        std::wcsncpy(buffer, path, k_loadPathChars);
        TestForFullPathW(buffer, isEmptyFile, isWeb, isRemote, kTypedPathCapacity, 0);
        if (isEmptyFile) {
            // Writes into the caller's own text, so path must point to a writable buffer. The
            // result is 1 although no file was loaded and the pane's data was not touched.
            path[0] = L'\0';
            ResetTxtNavigationVars();
            return 1;
        }
    }
    if (pane == 3 && !m_b3Way)
        return 0;
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    // Read before the flag may be cleared on the next lines, because LoadLocalFile needs the
    // former value to decide on the extra box entry.
    const bool urlDownloadBefore = ps.urlDownload;
    if (resetDownloadFlag)
        ps.urlDownload = false;
    // Set ahead of the actual opening; LoadLocalFile clears both flags again when the file cannot
    // be opened.
    HasFileFlag(pane) = 1;
    NewFileFlag(pane) = 1;
    bool switchLinks = false;
    // A first file in an outer pane also selects the pair: pane 1 while pane 3 is empty gives pair
    // 1, pane 3 while pane 1 is empty gives pair 2. A load into pane 2 leaves the active pair as
    // it is.
    if ((pane == 1 && !m_bHasFile3) || (pane == 3 && !m_bHasFile1)) {
        m_nActivePair = pane == 1 ? 1 : 2;
        m_nActivePane = pane;
        switchLinks = true;
    }
    load->SwitchFrames(pane);
    m_pFrame->ResetMergedBlocks();
    m_pNavigation->ResetLast();

    // Asked before the merge counters are zeroed and the file data is closed, so a load that ends
    // here with answer 16 leaves both as they were.
    int answer = -1;
    if (SaveMerging(pane, 1, &answer, 0, 0) && answer == 16) {
        m_pFrame->EnableGoButton(false);
        return 0;
    }
    if (CMerge3Mode* list = GetMerge3Mode(m_nActivePair))
        list->SetToOrigin(0);
    m_nMerged1 = m_nMerged2Of12 = m_nMerged2Of23 = m_nMerged3 = 0;
    // Taken before the pane's path changes; LoadLocalFile compares it with the new name to see
    // whether the tab caption has to follow.
    const wxString previousName = m_pFrame->SelectFileName(pane);

    // Without pathGiven the chosen file replaces whatever is in the buffer. wcsncpy fills the rest
    // of its count with zeros, so no tail of a longer earlier path remains.
    if (!pathGiven) {
        wxString chosen;
        if (!load->ChooseOpenFile(pane, ps.lastOpened, chosen)) {
            m_pFrame->EnableGoButton(false);
            return 0;
        }
        std::wcsncpy(buffer, chosen.Left(k_loadPathChars).wc_str(), k_loadPathChars);
    }
    // The session's path only steps in when nothing else gave one. A pane that holds a non-text
    // file is known by nonTextName instead of path.
    if (takeFromSession && !buffer[0]) {
        const wxString stored = ps.nonText ? ps.nonTextName : ps.path;
        std::wcsncpy(buffer, stored.Left(k_loadPathChars).wc_str(), k_loadPathChars);
    }
    if (!buffer[0])
        return 0;
    // From here on the pane's former data is gone. The returns above this line leave it open.
    CloseFileDataOfPane(pane);

    // The null device is read as an empty file.
    if (!wxFileExists(buffer) && !IsNullDevicePath(buffer)) {
        // The third argument is true for everything but a web address, so a path that only
        // forceRemote lets through is handled as remote.
        if (isWeb || isRemote || forceRemote)
            return AcceptUnopenedPath(pane, buffer, !isWeb, account);
        const bool removed = load->ClearHistory(pane, buffer);
        if (removed)
            load->WriteHistory();
        // The pane shows nothing of the file it had, nor the comparison with it; its box
        // keeps what was typed only where the history kept it (a path never listed has
        // emptied it).
        const bool kept = !removed && !load->GetBoxText(pane).empty();
        // The decision about the box text is made before this call and carried out after it, so it
        // does not depend on what closing does to the box.
        CloseFile(static_cast<unsigned char>(pane), 0, 0, 0, 0, 1);
        m_pFrame->SetDifferenceSummary(wxString());
        if (compareNow)
            OnRefreshTMS();
        if (kept)
            SetWindowTextC(static_cast<unsigned char>(pane), buffer);
        return 0;
    }
    return LoadLocalFile(pane, buffer, remoteCopy, urlDownloadBefore, previousName, compareNow,
                         switchLinks);
}

// A web address or a remote path: accepted as the pane's file, fetched when the
// comparison runs.
int CTextModes::AcceptUnopenedPath(int pane, const wchar_t* path, bool remote,
                                   const wchar_t* account)
{
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    m_nActivePane = pane;
    ps.path = wxString(path).Left(k_loadPathChars);
    ps.hasFile = true;
    // The loop below dereferences the file objects of panes 1 to 3, so they must exist first.
    EnsureFileObjects();
    for (int other = 1; other <= 3; ++other)
        FileOfPane(other)->Close(1);
    // The pane keeps its object and only gets new file data, whereas LoadLocalFile deletes the
    // object and builds another.
    FileOfPane(pane)->ResetFileData(static_cast<unsigned char>(pane), ps.path.wc_str());
    m_nActiveLine12 = m_nActiveLine23 = -1;
    LoadHost()->ResetScrollRows();
    // Nothing of the former file, its merges included, stays shown until the new one
    // is fetched, as for a local file.
    if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane))
        list->SetItemCountEx(1);
    UpdateRelPanes(false);
    LoadHost()->RepaintBottomLines();
    UpdateBrowsers(1);
    SetWindowTextC(static_cast<unsigned char>(pane), ps.path.wc_str());
    // The pane's former remote file, if any, is no longer what it shows.
    ps.remote = false;
    ps.remotePath.clear();
    ps.remoteStamp = stRemoteStamp();
    ps.unsent = false;
    // The account is kept for a remote path only; a web address or a null account leaves it empty.
    ps.remoteAccount = remote && account ? account : L"";
    // Only a remote path is added at the top of the box list. A web address is shown in the box
    // but not listed here.
    if (remote)
        InsertStringC(static_cast<unsigned char>(pane), 0, ps.path.wc_str());
    m_pFrame->EnableGoButton(true);
    ResetTxtNavigationVars();
    return 1;
}

// Opens the file just long enough to learn whether it can be read, whether it needs window reading
// and which encoding it has, then closes it again. Every file object is closed on return unless
// the Compare call near the end opens them again.
int CTextModes::LoadLocalFile(int pane, const wxString& path, int remoteCopy,
                              bool urlDownloadBefore, const wxString& previousName, int compareNow,
                              bool switchLinks)
{
    zdxTextLoadHost* load = LoadHost();
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    const unsigned char p = static_cast<unsigned char>(pane);
    // With remoteCopy set, the remote fields of the pane and the text in its box are left alone,
    // since the path is then only the local copy.
    if (!remoteCopy) {
        ps.remote = false;
        ps.remotePath.clear();
        ps.remoteAccount.clear();
        ps.remoteStamp = stRemoteStamp();
        ps.unsent = false;
        ps.nonText = 0;
    }
    ps.path = path.Left(k_loadPathChars);
    if (!remoteCopy) {
        SetWindowTextC(p, ps.path.wc_str());
        InsertStringC(p, 0, ps.path.wc_str());
        if (load->IsPasteInProgress())
            load->FocusBox(pane);
        // One pane with an alias is enough for the extra entry, whichever pane is being loaded. A
        // path that came from a download is left out.
        if (!urlDownloadBefore && ps.nonText == 0 &&
            (m_pFrame->PaneSession(1).alias || m_pFrame->PaneSession(2).alias ||
             m_pFrame->PaneSession(3).alias))
            load->InsertBoxStringTail(pane, ps.path);
    }
    ps.hasFile = true;
    if (m_pFrame->SelectFileName(pane) != previousName)
        load->UpdateTabCaption();

    EnsureFileObjects();
    for (int other = 1; other <= 3; ++other)
        FileOfPane(other)->Close(1);
    // A reference to the member, so the assignments below replace the pane's object itself and no
    // stale pointer is left behind after delete.
    CTextFile*& file = FileOfPane(pane);
    delete file;
    file = new CTextFile(m_pFrame, p, ps.path.wc_str(), 1);
    stTextSessionState& session = m_pFrame->Session();
    // Kept because the session flag may be switched on below, while the other panes must also be
    // opened through windows if the mode was already on.
    const bool largeBefore = session.largeMode;
    int large = largeBefore ? 1 : 0;
    const int opened = file->Open(&large);
    if (opened == 0) {
        // A file that is there but cannot be read is always said; the setting silences
        // missing files only.
        if (load->ShowMessageIfFileDoesNotExist() || wxFileExists(ps.path))
            load->ShowFileError(ps.path);
        // The path stays in the box and the list so that it can be corrected, though the pane
        // counts as having no file. For a remote copy this is the first time the box is written in
        // this method.
        SetWindowTextC(p, ps.path.wc_str());
        InsertStringC(p, 0, ps.path.wc_str());
        ps.hasFile = false;
        HasFileFlag(pane) = 0;
        NewFileFlag(pane) = 0;
        m_pFrame->EnableGoButton(false);
        file->Close(1);
        delete file;
        // An object with an empty path takes the place of the failed one, so later code finds a
        // valid pointer and OpenOtherFiles passes over the pane.
        file = new CTextFile(m_pFrame, p, L"", 1);
        CloseFileDataOfPane(pane);
        return 0;
    }
    // The mode is only switched on here; a smaller file loaded later does not switch it off.
    if (opened == kOpenedThroughWindow)
        session.largeMode = true;
    OpenOtherFiles(pane, opened == kOpenedThroughWindow || largeBefore);

    // Runs between Open and Close, while the detector can still read from the opened file. An
    // undecided result falls back to ENC_ANSI.
    const int detected = DetectedEncoding(pane, file);
    file->m_nEncoding = detected == ENC_UNDECIDED ? ENC_ANSI : static_cast<unsigned>(detected);
    file->Close(1);
    // Only a backup this session made is ours to delete; another file of that name is
    // the user's.
    m_backups.DeleteOwn(ps.path);
    // A requested encoding counts for one load. With nextEncoding at 0 the pane gets 0 and the
    // request returns to -1, so the next load uses the detected value again. The file object keeps
    // the detected encoding in both cases.
    if (ps.nextEncoding >= 0) {
        ps.encoding = ps.nextEncoding;
        ps.nextEncoding = -1;
    } else {
        ps.encoding = static_cast<int>(file->m_nEncoding);
    }
    ps.iconCode = ps.encoding;
    SetCodeIcon(pane);
    load->EnableCodeBtn(pane, true);

    zdxTextPaneList* list = m_pFrame->GetPaneList(pane);
    if (list)
        list->SetItemCountEx(1);
    SetNavigator(4, 1);
    load->SetActiveLine(-1);
    m_nActiveLine12 = m_nActiveLine23 = -1;
    load->ResetScrollRows();
    CloseFileDataOfPane(pane);
    // A paste in progress holds back both the immediate and the deferred run, even with
    // compareNow.
    if ((compareNow || load->LoadFileBeforeComparison()) && !load->IsPasteInProgress()) {
        load->SetPaneToActivate(pane);
        // Asked for by the setting, the run waits until the window is idle: the load may
        // be one of several (a refresh, a swap, a command line) that a comparison follows.
        if (compareNow) {
            Compare(0, 0, false, true);
        } else {
            WantRun(WantedRun::kDisplayOnly);
            load->RequestWantedRun();
        }
    }
    // Reached only after a successful open, so ChooseOpenFile is never offered a path that failed.
    ps.lastOpened = ps.path;
    // Skipped with compareNow, so that the lists are not set back to one row after the Compare
    // call above.
    if (!compareNow) {
        if (list)
            list->SetItemCountEx(1);
        UpdateRelPanes(false);
        load->RepaintBottomLines();
    }
    // Goes to the active pane, which need not be the one just loaded: a load into pane 2 does not
    // change m_nActivePane.
    FocusAndDeselect(m_nActivePane);
    UpdateBrowsers(1);
    InitUndoRedo();
    if (switchLinks)
        SwitchOnLoadClose();
    ResetTxtNavigationVars();
    return 1;
}

// The other panes' files follow the session's memory mode: once one file needs a
// window reader, all of them are opened through windows.
void CTextModes::OpenOtherFiles(int pane, bool throughWindows)
{
    // Expects EnsureFileObjects to have run. Leaves the other files closed, so what counts is the
    // session's memory mode and what Open stored in the objects.
    stTextSessionState& session = m_pFrame->Session();
    CTextFile* others[2] = {};
    int n = 0;
    for (int other = 1; other <= 3; ++other)
        if (other != pane && !FileOfPane(other)->GetFilePath().empty())
            others[n++] = FileOfPane(other);
    int large = session.largeMode ? 1 : 0;
    if (throughWindows) {
        for (int i = 0; i < n; ++i)
            others[i]->Open(&large);
    } else {
        // Stops at the first file that asks for windows. If pane 2 opens normally and pane 3 needs
        // a window, largeMode goes on and both are closed and opened again below, so that neither
        // stays in the ordinary mode.
        for (int i = 0; i < n && !large; ++i)
            if (others[i]->Open(&large) == kOpenedThroughWindow)
                session.largeMode = true;
        if (session.largeMode) {
            for (int i = 0; i < n; ++i) {
                others[i]->Close(1);
                others[i]->Open(&large);
            }
        }
    }
    for (int i = 0; i < n; ++i)
        others[i]->Close(1);
}

int CTextModes::DetectedEncoding(int pane, CTextFile* file)
{
    // An encoding fixed for the pane wins, with -1 meaning none. Next comes a result the precheck
    // holds for this path, and only without one is the detector run on the file.
    const int locked = m_pFrame->PaneSession(pane).fixedEncoding;
    if (locked != -1)
        return locked;
    if (const auto early = EncodingPrecheck::Shared().Take(file->GetFilePath()))
        return *early;
    CTextFormatDetector detector;
    return detector.Detect(file);
}

// --- path boxes, encoding buttons, repaints

void CTextModes::SetWindowTextC(unsigned char pane, const wchar_t* text)
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load || pane < 1 || pane > 3 || !load->HasPathBox(pane))
        return;
    // Null text empties the box. The host receives the real path along with the text to show,
    // which is the alias if the pane has one.
    const wxString path = text ? wxString(text) : wxString();
    const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    load->SetBoxText(pane, path, ps.alias ? ps.aliasName : path);
}

// Leaves out untouched when there is no path box, so the caller should give it a value first.
void CTextModes::GetWindowTextC(unsigned char pane, wxString& out) const
{
    zdxTextLoadHost* load = LoadHost();
    if (load && pane >= 1 && pane <= 3 && load->HasPathBox(pane))
        out = load->GetBoxText(pane);
}

int CTextModes::InsertStringC(unsigned char pane, int index, const wchar_t* text)
{
    zdxTextLoadHost* load = LoadHost();
    if (!load || pane < 1 || pane > 3 || !load->HasPathBox(pane))
        return -1;
    return load->InsertBoxString(pane, index, text ? wxString(text) : wxString());
}

// Returns the length of the entry, so 0 stands for an empty entry and -1 for a missing box; in the
// latter case out keeps its value.
int CTextModes::GetLBTextC(int pane, int index, wxString& out) const
{
    zdxTextLoadHost* load = LoadHost();
    if (!load || pane < 1 || pane > 3 || !load->HasPathBox(pane))
        return -1;
    out = load->GetBoxEntry(pane, index);
    return static_cast<int>(out.length());
}

int CTextModes::GetCurSelC(int pane) const
{
    zdxTextLoadHost* load = LoadHost();
    if (!load || pane < 1 || pane > 3 || !load->HasPathBox(pane))
        return -1;
    return load->GetBoxSelection(pane);
}

// Returns the index that was asked for, without checking whether the box has such an entry.
int CTextModes::SetCurSelC(int pane, int index)
{
    zdxTextLoadHost* load = LoadHost();
    if (!load || pane < 1 || pane > 3 || !load->HasPathBox(pane))
        return -1;
    load->SetBoxSelection(pane, index);
    return index;
}

void CTextModes::SetComboFocus(int pane)
{
    zdxTextLoadHost* load = LoadHost();
    if (load && pane >= 1 && pane <= 3 && load->HasPathBox(pane))
        load->FocusBox(pane);
}

void CTextModes::ResetContentC(int pane)
{
    zdxTextLoadHost* load = LoadHost();
    if (load && pane >= 1 && pane <= 3 && load->HasPathBox(pane))
        load->ResetBoxContent(pane);
}

void CTextModes::LoadCBFilePath()
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load)
        return;
    const int mode = m_pFrame->GetCompareMode();
    // In these two modes the stored paths are cleared first and then written. The boxes are
    // emptied and refilled after that, so ReadHistory follows the write.
    if (mode == 1 || mode == 2) {
        for (int pane = 1; pane <= 3; ++pane) {
            m_pFrame->PaneSession(pane).path.clear();
            m_pFrame->PaneSession(pane).hasFile = false;
        }
        load->WriteHistory();
    }
    for (int pane = 1; pane <= 3; ++pane)
        ResetContentC(pane);
    load->ReadHistory();
}

// Shows the iconCode stored in the pane's session, so that field must be set before the call.
void CTextModes::SetCodeIcon(int pane)
{
    zdxTextLoadHost* load = LoadHost();
    if (HasSession() && load && pane >= 1 && pane <= 3)
        load->SetCodeBtnIcon(pane, m_pFrame->PaneSession(pane).iconCode);
}

// A flag of 0 repaints only the web views; any other value repaints the text lists as well.
void CTextModes::UpdateBrowsers(int flag)
{
    if (!HasSession())
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        if (flag)
            if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane))
                list->Repaint(true);
        if (zdxTextLoadHost* load = LoadHost())
            load->RepaintWebView(pane);
    }
}

void CTextModes::InvalidateControls()
{
    if (HasSession())
        m_pFrame->InvalidateControls();
}
