// Closing the file of one pane or of all panes, the question about a pane's unsaved
// merges and edits, and the refresh of a comparison from the paths in the path boxes.
#include "textcompare/CTextModes.h"

#include "encoding/TextEncodings.h"
#include "files/NullDevice.h"
#include "files/RemotePathForms.h"
#include "files/TypedPath.h"
#include "services/PromptService.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CNavigation.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/zdxTextLoadHost.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextFormatDetector.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include <vector>

namespace {

// Longest path, in characters, that this code keeps in a pane's session or passes on as a save
// target; longer ones are cut with Left.
constexpr std::size_t k_closePathChars = 782;

} // namespace

// Returns 1 only when the question was shown, while the outcome travels in answer. Past the first
// guard answer starts as no, so a caller that looks only at answer goes on when there was nothing
// to ask. A yes whose save does not happen comes back as cancel.
int CTextModes::SaveMerging(unsigned char pane, int allowCancel, int* answer, int quiet,
                            int editWording)
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load || !answer || pane < 1 || pane > 3)
        return 0;
    *answer = zdxANSWER_NO;
    const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    // A copy its server did not take holds changes as merges do.
    const bool merged = PaneHasMerges(pane) || (ps.remote && ps.unsent);
    const unsigned frames = m_pFrame->GetUndoFrames();
    // Undo bits follow the table slots: bit 0 is pane 1, bits 1 and 2 are both pane 2, bit 3 is
    // pane 3. With frames equal to 4, only pane 2 counts as edited.
    const bool edited = (frames & (pane == 1 ? 1u : pane == 2 ? 6u : 8u)) != 0;
    wxString name;
    GetWindowTextC(pane, name);
    // Every remote form: the URLs, "FTP::" and "ORVNET::".
    const bool remote = ps.remote && IsRemoteAddress(name);
    if (ps.nonText)
        name = ps.nonTextName;
    // The box may hold what was typed since (an address to load next): the question
    // names the file the answer saves.
    else if (ps.hasFile && !ps.remote && !ps.urlDownload && !ps.pasted && !ps.path.empty())
        name = ps.path;
    // A pane that is both merged and edited gets the "has been changed" wording unless editWording
    // is set. The choice also decides below whether a save dialog opens.
    const bool editWords = editWording || (edited && !merged);
    const wxString text =
        editWords
            ? _("You have unsaved edit changes in file '") + name +
                  _("'.\nDo you want to save these changes?")
            : _("File '") + name + _("' has been changed. Do you want to save these changes?");
    if (remote && load->IsRemoteSaveChain())
        return 0;
    // A quiet call skips the question for merges alone; edits are still asked about.
    if (!(edited || (merged && !quiet)))
        return 0;
    *answer =
        ZDxMessageBox(text.wc_str(), allowCancel ? zdxBoxStyle::kYesNoCancel : zdxBoxStyle::kYesNo);
    if (*answer == zdxANSWER_YES) {
        if (remote) {
            // The copy takes the changes first, so the server gets what the user saw; a
            // copy that did not reach its server answers cancel, so a close stops.
            int uploadDone = 1;
            if (SavePaneForQuestion(pane, false, answer, true) &&
                !m_pFrame->SaveToFTP(pane, 0, uploadDone))
                *answer = zdxANSWER_CANCEL;
        } else {
            // The save dialog, starting at the pane's file, asks where merged changes go;
            // edits (or a quiet question) go to the pane's own file. A pane without one,
            // or with a copy that goes with the session, always asks.
            const bool choose =
                (!editWords && !quiet) || ps.path.empty() || ps.HoldsSessionCopy();
            SavePaneForQuestion(pane, choose, answer);
        }
    }
    // The unsent mark counts as a merge above, so leaving it after a no would bring the same
    // question up again at the next close.
    if (*answer == zdxANSWER_NO)
        m_pFrame->PaneSession(pane).unsent = false;
    // Tested after the save, because a failed save has by now turned yes into cancel. Both yes and
    // no forget the changes; cancel keeps them for another try.
    if (*answer != zdxANSWER_CANCEL)
        ForgetPaneChanges(pane);
    return 1;
}

// Saves to the pane's own path with no question and no dialog, so LoadHost need not be tested
// here. The answer variable only satisfies the call; the return value is the whole report.
bool CTextModes::SavePaneInPlace(int pane)
{
    int answer = zdxANSWER_YES;
    return HasSession() && pane >= 1 && pane <= 3 &&
           SavePaneForQuestion(pane, false, &answer, true);
}

// The yes answer for a local pane. A save that does not happen (the target chosen is
// cancelled, a read-only target declined, a failed write) answers cancel, so the
// pane's merges are kept and the caller stops instead of dropping them.
bool CTextModes::SavePaneForQuestion(int pane, bool chooseTarget, int* answer, bool noUpload)
{
    // Used only when chooseTarget is set; such a caller must have made sure that the host exists,
    // as SaveMerging does.
    zdxTextLoadHost* load = LoadHost();
    const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    wxString target = ps.path.Left(k_closePathChars);
    if (chooseTarget) {
        wxString chosen;
        // A session's copy is offered under the name the user knows it by.
        if (!load->ChooseSaveFile(pane, ps.HoldsSessionCopy() ? DisplayNameOf(pane) : target,
                                  chosen)) {
            *answer = zdxANSWER_CANCEL;
            return false;
        }
        target = chosen.Left(k_closePathChars);
    }
    int declined = 0;
    // Must come before the loop below: a declined read-only target then leaves the tables and the
    // undo records as they were.
    if (SkipReadOnly3Mode(target, &declined)) {
        *answer = zdxANSWER_CANCEL;
        return false;
    }
    // The tables are brought up to date before SaveFileAs writes. Slot 3 is validated only in a
    // three-pane session, but its undo record is removed either way.
    for (int slot : TableSlotsOfPane(pane)) {
        if (slot != 3 || m_b3Way)
            m_pTextWrapper->SaveAndValidateChanges(static_cast<unsigned char>(slot));
        m_pFrame->RemoveFileFromUndo(slot);
    }
    // A failed write answers cancel itself.
    int status = 0;
    return SaveFileAs(m_pFrame->PaneSession(pane).path, target, static_cast<unsigned char>(pane),
                      status, answer, true, false, noUpload) == 1;
}

// Returns 0 when refused, the cancel answer when the user stops it, the no answer for a partial
// close that ends early, and otherwise 1. Everything after the question discards state, so nothing
// may be cleared before it. A partial close leaves the file flag, the pair maps, the active pane
// and the path box alone.
int CTextModes::CloseFile(unsigned char pane, int askSave, int recompare, int keepFileObject,
                          int partial, int resetNames)
{
    zdxTextLoadHost* load = LoadHost();
    // A running comparison works on these same CTextFile objects in its worker thread, and this
    // method deletes one of them.
    if (!HasSession() || !load || m_pFrame->IsCompareRunning() || pane < 1 || pane > 3)
        return 0;
    if (pane == 3 && !m_b3Way)
        return 0;
    // SaveMerging can return without touching the answer, so it starts as no and the close goes
    // on.
    int answer = zdxANSWER_NO;
    if (askSave) {
        SaveMerging(pane, 1, &answer, 0, 0);
        if (answer == zdxANSWER_CANCEL)
            return zdxANSWER_CANCEL;
    }
    ClearPaneMergeCounts(pane);
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    bool switched = false;
    if (!partial) {
        HasFileFlag(pane) = 0;
        // Each pair map goes with either of its panes: closing pane 1 clears only m_bMap12,
        // closing pane 3 only m_bMap23, and closing pane 2 clears both.
        if (pane != 3)
            m_bMap12 = 0;
        if (pane != 1)
            m_bMap23 = 0;
        // Closing an outer pane moves the work to the opposite one if it has a file: closing pane
        // 1 makes pair 2 and pane 3 active, closing pane 3 makes pair 1 and pane 1 active. Closing
        // pane 2 switches nothing.
        const int other = pane == 1 ? 3 : pane == 3 ? 1 : 0;
        if (other && HasFileFlag(other)) {
            m_nActivePair = other == 1 ? 1 : 2;
            m_nActivePane = other;
            switched = true;
        }
    }
    ps.hasFile = false;
    NewFileFlag(pane) = 0;
    ps.alias = false;
    ps.aliasName.clear();
    ps.urlDownload = false;
    ps.pageName.clear();
    CloseFileDataOfPane(pane);
    zdxTextPaneList* list = m_pFrame->GetPaneList(pane);
    if (!partial)
        FocusAndDeselect(m_nActivePane);

    // A reference to the member pointer itself, so the delete and the new object below take effect
    // in the controller.
    CTextFile*& file = FileOfPane(pane);
    ps.path.clear();
    if (file)
        file->Close(1);
    delete file;
    file = nullptr;
    // Also taken when there was nothing to ask, since the answer is then still no. The pane gets
    // an empty file object, and the temporary file, the merge list and the navigator stay
    // untouched.
    if (askSave && partial && answer == zdxANSWER_NO) {
        file = new CTextFile(m_pFrame, pane, L"", 1);
        if (list) {
            list->SetClosed();
            list->Repaint(false);
        }
        return zdxANSWER_NO;
    }
    if (!partial) {
        SetWindowTextC(pane, L"");
        load->EnableCodeBtn(pane, false);
    }
    // With keepFileObject set the pointer stays null, because the old object is already deleted.
    // Compare returns early while one of the three file pointers is null, which is why the
    // recompare below tests this flag too.
    if (!keepFileObject)
        file = new CTextFile(m_pFrame, pane, L"", 1);
    // Uses the pair that is active now, which may have changed above.
    if (CMerge3Mode* merges = GetMerge3Mode(m_nActivePair))
        merges->reset();
    // Comes after the file object was closed and deleted, so that object no longer uses the
    // temporary file. Clearing the name keeps a later close from deleting it twice.
    if (!ps.tempFile.empty()) {
        load->DeletePaneTempFile(ps.tempFile);
        ps.tempFile.clear();
    }

    for (int p = 1; p <= (m_b3Way ? 3 : 2); ++p)
        if (zdxTextPaneList* each = m_pFrame->GetPaneList(p)) {
            each->SetClosed();
            each->Repaint(false);
        }
    if (resetNames)
        load->ResetNames(pane);
    SetNavigator(GetCompareMode(), 1);
    load->SetActiveLine(-1);
    // Compare only starts the worker and returns, so the repainting below does not wait for a
    // result.
    if (recompare && !keepFileObject && m_pTextWrapper->GetInited())
        Compare(0, 0, false, false);
    if (list) {
        list->SetClosed();
        list->Repaint(false);
    }
    UpdateRelPanes(false);
    load->RepaintBottomLines();
    UpdateControls(m_bMap12 != 0, m_bMap23 != 0, false, false, true);
    if (zdxTextPaneList* active = m_pFrame->GetPaneList(m_nActivePane))
        active->SetFocus();
    InitUndoRedo();
    if (switched)
        SwitchOnLoadClose();
    return 1;
}

// Empties the display only: the panes' files, their paths and the stored results are left in
// place.
void CTextModes::ShowNoResult()
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load)
        return;
    m_bMap12 = 0;
    m_bMap23 = 0;
    for (int pane = 1; pane <= PaneCount(); ++pane)
        if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane)) {
            list->SetClosed();
            list->Repaint(false);
        }
    SetNavigator(GetCompareMode(), 1);
    load->SetActiveLine(-1);
    UpdateRelPanes(false);
    load->RepaintBottomLines();
    UpdateControls(false, false, false, false, true);
}

// With keepNames the file objects and tables go, and the paths can be put back into the sessions;
// without it the panes are closed along with their names and one comparison follows.
void CTextModes::CloseFiles(int keepNames, int noRecompare, int, int noRestore, bool resetRemote)
{
    if (!AllIsHere(1))
        return;
    // Each pane asks its own question. Recompare is passed as 0 so that closing three panes does
    // not start a comparison for each.
    auto closeEach = [this](int resetNames) {
        for (int pane = 1; pane <= 3; ++pane)
            if (HasFileFlag(pane) && FileOfPane(pane) && !m_pFrame->PaneSession(pane).path.empty())
                CloseFile(static_cast<unsigned char>(pane), 1, 0, 0, 0, resetNames);
    };
    if (keepNames) {
        // Taken before closeEach, because CloseFile clears both hasFile and path.
        const bool had[2] = {m_pFrame->PaneSession(1).hasFile, m_pFrame->PaneSession(2).hasFile};
        wxString paths[3];
        for (int pane = 1; pane <= 3; ++pane)
            paths[pane - 1] = m_pFrame->PaneSession(pane).path.Left(k_closePathChars);
        closeEach(0);
        for (int pane = 1; pane <= 3; ++pane) {
            delete FileOfPane(pane);
            FileOfPane(pane) = nullptr;
        }
        m_pTextWrapper->CloseAllFileData();
        if (!noRecompare) {
            Compare(0, 0, false, false);
        } else if (!noRestore) {
            for (int pane = 1; pane <= 3; ++pane) {
                stTextPaneSession& ps = m_pFrame->PaneSession(pane);
                if (pane <= 2)
                    ps.hasFile = had[pane - 1];
                // A non-text pane gets back the name the user knows it by, not the path it was
                // read from. This reads nonText, so the reset of the remote flags has to come
                // after this loop.
                ps.path = ps.nonText ? ps.nonTextName.Left(k_closePathChars) : paths[pane - 1];
            }
        }
        if (resetRemote) {
            for (int pane = 1; pane <= (m_b3Way ? 3 : 2); ++pane) {
                stTextPaneSession& ps = m_pFrame->PaneSession(pane);
                ps.remote = false;
                ps.alias = false;
                ps.urlDownload = false;
                ps.nonText = 0;
            }
        }
    } else {
        closeEach(1);
        Compare(0, 0, false, false);
    }
    for (int pane = 1; pane <= (m_b3Way ? 3 : 2); ++pane)
        if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane)) {
            list->SetClosed();
            list->Repaint(false);
        }
    if (zdxTextLoadHost* load = LoadHost())
        load->RepaintBottomLines();
}

// --- refresh

void CTextModes::RefreshPathFromBox(int pane)
{
    // An empty box changes neither the path nor the flags. A box showing a remote address or a
    // title marks the pane as having a file but leaves ps.path on the file really read.
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    wxString text;
    GetWindowTextC(static_cast<unsigned char>(pane), text);
    if (!text.empty()) {
        // A server's file is read from its local copy while its box shows its address.
        const bool remoteShown = ps.remote && !ps.remotePath.empty() && text == ps.remotePath;
        // A title from the command line stands in the box for the file it names.
        const bool titleShown = ps.hasTitle && !ps.title.empty() && text == ps.title;
        if (!ps.alias && !remoteShown && !titleShown)
            ps.path = text.Left(k_closePathChars);
        ps.hasFile = true;
        HasFileFlag(pane) = 1;
    }
    if (ps.alias && ps.hasFile && !ps.path.empty()) {
        const wxString name = m_pFrame->SelectFileName(pane);
        // The selected name replaces the path only if that file exists; otherwise the former path
        // stays.
        if (wxFileExists(name))
            ps.path = name.Left(k_closePathChars);
    } else if (IsHTMLFileW(ps.path.wc_str())) {
        for (int slot : TableSlotsOfPane(pane))
            m_pTextWrapper->ResetConvertToUTF8(static_cast<unsigned char>(slot));
    }
}

void CTextModes::DropMissingFile(int pane)
{
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    // Only a local path starting with "/" can be found missing here; remote panes and the null
    // device are left alone.
    if (!ps.hasFile || ps.remote || !ps.path.StartsWith(wxS("/")) || wxFileExists(ps.path) ||
        IsNullDevicePath(ps.path))
        return;
    LoadHost()->ShowFileError(ps.path);
    DropPaneFile(pane);
}

// Lighter than CloseFile: no question is asked, and the path, the box text and the file object
// stay. Compare uses it too, for files that have gone.
void CTextModes::DropPaneFile(int pane)
{
    m_pFrame->PaneSession(pane).hasFile = false;
    HasFileFlag(pane) = 0;
    NewFileFlag(pane) = 0;
    CloseFileDataOfPane(pane);
}

// Takes the paths from the boxes, drops missing files, rebuilds the file objects, detects the
// encodings and then compares. The encodings are read while the files are open, so the closing
// loop must stay after that step.
void CTextModes::OnRefreshTMS()
{
    zdxTextLoadHost* load = LoadHost();
    if (!HasSession() || !load)
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        RefreshPathFromBox(pane);
        DropMissingFile(pane);
    }
    if (AllIsHere(0)) {
        if (!load->SkipDatesOnRefresh())
            load->DateFilesOnRefresh(false, false, false);
        if (m_pResult12)
            m_pResult12->Reset();
        if (m_pResult23)
            m_pResult23->Reset();
        int large = 0;
        for (int pane = 1; pane <= 3; ++pane) {
            CTextFile*& file = FileOfPane(pane);
            if (file)
                file->Close(1);
            delete file;
            const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
            const wxString path = ps.hasFile ? ps.path : wxString();
            // A pane without a file still gets an object with an empty path, since Compare needs
            // all three pointers.
            file = new CTextFile(m_pFrame, static_cast<unsigned char>(pane), path.wc_str(), 1);
            int tooLarge = 0;
            if (!path.empty() && file->Open(&tooLarge) == kOpenedThroughWindow)
                large = 1;
        }
        // One large file switches the whole session: if only pane 2 reports it, all three are
        // closed and those with a path are opened again with large set. This method never turns
        // largeMode off.
        if (large) {
            for (int pane = 1; pane <= 3; ++pane) {
                CTextFile* file = FileOfPane(pane);
                file->Close(1);
                if (!file->GetFilePath().empty())
                    file->Open(&large);
            }
            m_pFrame->Session().largeMode = true;
        }
        for (int pane = 1; pane <= 3; ++pane) {
            stTextPaneSession& ps = m_pFrame->PaneSession(pane);
            CTextFile* file = FileOfPane(pane);
            if (!ps.hasFile || file->GetFilePath().empty())
                continue;
            const int detected = DetectedEncoding(pane, file);
            file->m_nEncoding =
                detected == ENC_UNDECIDED ? ENC_ANSI : static_cast<unsigned>(detected);
            // The pane is read and written in the encoding it is decoded from.
            ps.encoding = static_cast<int>(file->m_nEncoding);
            ps.iconCode = ps.encoding;
            SetCodeIcon(pane);
        }
        for (int pane = 1; pane <= 3; ++pane)
            FileOfPane(pane)->Close(1);
    }
    SetNavigator(GetCompareMode(), m_nActivePair);
    m_nSavedActiveLine = m_nActivePair == 2 ? m_nActiveLine23 : m_nActiveLine12;
    // A negative slot must not reach the cast, where -1 would become 255; the former slot is kept
    // instead.
    if (ActiveSlot() >= 0)
        m_nActiveSlot = static_cast<unsigned char>(ActiveSlot());
    Compare(0, 0, false, false);
    for (int pane = 1; pane <= (m_b3Way ? 3 : 2); ++pane)
        if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane))
            list->DeselectAll();
}
