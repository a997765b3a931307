/*
 * Holds the state of a two- or three-pane text comparison: its files, line store, change lists,
 * merge lists and undo records, and answers which commands are enabled. Merges arrive through
 * SetUndoRedo, which records them and raises a counter for the slot they changed. Saving reads
 * those counters together with the frame's edit bits to choose the panes, writes each from its
 * line table, and then clears only what belongs to the written ones. Most access first passes
 * AllIsHere, because a comparison's worker may be replacing the tables. The middle pane has two
 * slots, 1 for pair 1 and 2 for pair 2, so its unsaved state is always judged from both.
 */
#include "textcompare/CTextModes.h"

#include "diff/LineClassCounts.h"
#include "files/GeneratedFileName.h"
#include "files/SaveFile.h"
#include "services/PromptService.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/zdxTextLoadHost.h"
#include "textcompare/zdxTextModesHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"

#include <wx/intl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t k_modesPathChars = 782;

} // namespace

// Indexed by pane number minus one; true marks a pane with something to save.
struct CTextModes::SavePlan
{
    bool file[3] = {false, false, false};
};

CTextModes::CTextModes(zdxTextModesHost* frame, int threeWay)
    : m_pTextWrapper(std::make_unique<CMainTextWrapper>(frame)), m_b3Way(threeWay ? 1 : 0),
      m_pFrame(frame)
{
    // Until a comparison asks for large mode the lines are held in memory.
    m_pTextWrapper->CreateWrapper(m_b3Way, 0);
}

// The files and change lists are owning raw pointers, so they are closed and deleted here. The
// members held by unique_ptr go after this body has run.
CTextModes::~CTextModes()
{
    for (CTextFile* file : {m_pFile1, m_pFile2, m_pFile3}) {
        if (file)
            file->Close(1);
        delete file;
    }
    delete m_pResult12;
    delete m_pResult23;
}

// --- merge lists and undo store

CMerge3Mode* CTextModes::GetMerge3Mode(int pair) const
{
    // Pair 0 stands for the active pair here and in the counter accessors below. The result is
    // null until SetMerge3Mode has created that pair's list.
    if (pair == 0)
        pair = m_nActivePair;
    return pair == 1 ? m_pMerge12.get() : pair == 2 ? m_pMerge23.get() : nullptr;
}

void CTextModes::SetMerge3Mode()
{
    if (m_nActivePair != 1 && m_nActivePair != 2)
        return;
    // An existing list is kept and only told its view mode again, so what it holds survives a
    // repeated call.
    std::unique_ptr<CMerge3Mode>& list = m_nActivePair == 1 ? m_pMerge12 : m_pMerge23;
    if (!list)
        list = std::make_unique<CMerge3Mode>(this);
    list->SetViewMode(m_nActivePair);
}

int CTextModes::InitUndoRedo()
{
    // Assigning a new store destroys the old one with its records, which is why the callers here
    // test for null first.
    m_pUndoRedo = std::make_unique<CUndoRedo>(this);
    return 1;
}

// Maps a slot to the count of unsaved merges into it. Anything above 2 lands on pane 3's counter,
// so a caller with an unchecked slot must test the range first, as SetUndoRedo does.
int& CTextModes::MergeCount(int slot)
{
    switch (slot) {
    case 0:
        return m_nMerged1;
    case 1:
        return m_nMerged2Of12;
    case 2:
        return m_nMerged2Of23;
    default:
        return m_nMerged3;
    }
}

int CTextModes::SetUndoRedo(stUndoRedoData& record)
{
    if (!AllIsHere(0))
        return 0;
    if (!m_pUndoRedo)
        InitUndoRedo();
    // The result only says whether the merge can be undone. The counter and the frame are updated
    // even when it is 0, since the lines have already changed.
    const int added = m_pUndoRedo->AddElement(record);
    // The merge has happened either way; it is pending until saved.
    if (record.slot <= 3)
        ++MergeCount(record.slot);
    m_pFrame->LinesMerged(record);
    return added ? 1 : 0;
}

int CTextModes::GetUndoRedo(stUndoRedoData& record)
{
    if (!AllIsHere(0))
        return 0;
    if (!m_pUndoRedo)
        InitUndoRedo();
    const int taken = m_pUndoRedo->ExtractLastElement(record);
    // Remembers the patch of the record just taken, or null when the list was empty, so no patch
    // of an earlier undo stays behind.
    m_undonePatch = taken ? record.patch : nullptr;
    return taken;
}

const stUndoRedoData* CTextModes::PeekUndoRedo()
{
    // Looks without taking the record and, unlike GetUndoRedo, does not create a store when there
    // is none.
    return AllIsHere(0) && m_pUndoRedo ? m_pUndoRedo->PeekLastElement() : nullptr;
}

int CTextModes::ReadFromUndoRedoFile(std::uint64_t offset, std::uint64_t count,
                                     unsigned char* buffer)
{
    return m_pUndoRedo ? m_pUndoRedo->ReadFromUndoFile(offset, count, buffer) : 0;
}

// Not on the window's thread while a comparison's worker holds the tables: the change
// lists and rows are the worker's until it hands them back.
bool CTextModes::AllIsHere(int full) const
{
    // With full 0 a session, idle tables and the text views are enough. A nonzero full also
    // requires an initialized line store and the files and change lists of the panes in use; pane
    // 3 and pair 2 count only in a three-way session.
    if (!HasSession() || m_pFrame->TablesBusy() || !m_pFrame->HasTextViews(m_b3Way != 0))
        return false;
    if (!full)
        return true;
    return m_pTextWrapper->GetInited() && m_pFile1 && m_pFile2 && m_pResult12 &&
           (!m_b3Way || (m_pFile3 && m_pResult23));
}

// --- what the merge lists and the undo store use

bool CTextModes::HasSession() const
{
    return m_pFrame && m_pFrame->HasSession();
}

int CTextModes::GetCompareMode() const
{
    return m_pFrame ? m_pFrame->GetCompareMode() : 0;
}

CText3ModeResultWrapper* CTextModes::GetReadyLineStore()
{
    // Null has two meanings here: the store is not initialized, or the session uses the other
    // memory mode. Callers have to try both getters.
    return m_pTextWrapper->GetInited() ? m_pTextWrapper->GetMemoryStore() : nullptr;
}

CTextResultWrapperNew* CTextModes::GetReadyLargeStore()
{
    return m_pTextWrapper->GetInited() ? m_pTextWrapper->GetLargeStore() : nullptr;
}

// None on the window's thread while a comparison's worker replaces the lists.
zdxResult* CTextModes::GetPairResult(int pair)
{
    if (m_pFrame && m_pFrame->TablesBusy())
        return nullptr;
    return pair == 2 ? m_pResult23 : pair == 1 ? m_pResult12 : nullptr;
}

wxString CTextModes::GetPanePath(int pane) const
{
    return HasSession() && pane >= 1 && pane <= 3 ? m_pFrame->PaneSession(pane).path : wxString();
}

void CTextModes::SetMergedBlock(int viewMode, std::int64_t leftLower, std::int64_t rightLower,
                                std::int64_t leftUpper, std::int64_t rightUpper, int leftToRight,
                                int a, int b)
{
    m_pFrame->SetMergedBlock(viewMode, leftLower, rightLower, leftUpper, rightUpper, leftToRight, a,
                             b);
}

wxString CTextModes::CreateEmptyTempFile()
{
    return m_pFrame ? m_pFrame->CreateEmptyTempFile() : wxString();
}

void CTextModes::SetUndoAvailable(int pair)
{
    (pair == 2 ? m_bUndo23 : m_bUndo12) = 1;
}

void CTextModes::AddEditUndoMarker()
{
    m_pFrame->AddEditUndoMarker();
}

// --- panes

int CTextModes::SaveSlotOfPane(int pane) const
{
    // The middle pane is saved from slot 2 in a three-way session and from slot 1 in a two-way
    // one; panes 1 and 3 have one slot each.
    return pane == 1 ? 0 : pane == 3 ? 3 : m_b3Way ? 2 : 1;
}

CTextFile* CTextModes::GetFile(int pane) const
{
    return pane == 1 ? m_pFile1 : pane == 2 ? m_pFile2 : pane == 3 ? m_pFile3 : nullptr;
}

bool CTextModes::HasFile(int pane) const
{
    return (pane == 1 && m_bHasFile1) || (pane == 2 && m_bHasFile2) || (pane == 3 && m_bHasFile3);
}

unsigned CTextModes::GetTextFileSize(unsigned char slot) const
{
    // The size is the line store's row count for the slot, not bytes; it reads as 0 before the
    // store is initialized.
    return m_pTextWrapper->GetInited() && slot <= 3 ? m_pTextWrapper->GetRealCount(slot) : 0;
}

int CTextModes::GetLRUndo(int pair) const
{
    pair = pair == 0 ? m_nActivePair : pair;
    // A left-to-right merge changes the right pane of its pair: pane 2 in pair 1, pane 3 in pair
    // 2. GetRLUndo mirrors this with the left panes.
    return pair == 1 ? m_nMerged2Of12 : pair == 2 ? m_nMerged3 : 0;
}

int CTextModes::GetRLUndo(int pair) const
{
    pair = pair == 0 ? m_nActivePair : pair;
    return pair == 1 ? m_nMerged1 : pair == 2 ? m_nMerged2Of23 : 0;
}

void CTextModes::SetRLUndo(int value, int pair)
{
    pair = pair == 0 ? m_nActivePair : pair;
    if (pair == 2)
        m_nMerged2Of23 = value;
    else if (pair == 1)
        m_nMerged1 = value;
}

// --- saving merged panes

bool CTextModes::SkipReadOnly3Mode(const wxString& path, int* declined)
{
    if (declined)
        *declined = 0;
    struct stat status;
    // A path that does not exist yet needs no question, so saving under a new name goes ahead.
    // True means the caller must not write the file.
    if (path.empty() || ::stat(path.fn_str(), &status) != 0)
        return false;
    // Only a file we may not write is asked about; saving replaces it and keeps its
    // permission bits, so nothing is widened.
    const bool readOnly = (status.st_mode & 0222) == 0 || ::access(path.fn_str(), W_OK) != 0;
    if (!readOnly)
        return false;
    // Both tests count: mode 0444 asks even where access would allow writing, and mode 0644 asks
    // when the file belongs to another user and access fails.
    const wxString text = _("Overwrite the file:") + wxS("\n") + path;
    if (ZDxMessageBox(text.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconWarning) ==
        zdxANSWER_YES)
        return false;
    if (declined)
        *declined = 1;
    return true;
}

CTextModes::SavePlan CTextModes::PlanSave() const
{
    // Each pane's own counts say what it holds unsaved: a save forgets only the panes
    // it wrote, so a pane saved before never hides another's merges.
    SavePlan plan;
    // The edit bits follow the slots: 1 for slot 0, 2 for slot 1, 4 for slot 2 and 8 for slot 3.
    // With edits equal to 4, only the middle pane of a three-way session is planned.
    const unsigned edits = m_pFrame->GetUndoFrames();
    plan.file[0] = (edits & 1) || m_nMerged1 > 0 || Unsent(1);
    const bool pair1Change = (edits & 2) || m_nMerged2Of12 > 0;
    const bool pair2Change = m_b3Way && ((edits & 4) || m_nMerged2Of23 > 0);
    plan.file[1] = pair1Change || pair2Change || Unsent(2);
    plan.file[2] = m_b3Way && ((edits & 8) || m_nMerged3 > 0 || Unsent(3));
    return plan;
}

bool CTextModes::WritePane(int pane, const wxString& target)
{
    CTextFile* file = GetFile(pane);
    const int slot = SaveSlotOfPane(pane);
    if (!file || !m_pTextWrapper->GetInited())
        return false;
    // Tells the file which slot it stands for before the conversion; for the middle pane that
    // depends on the session kind.
    file->m_nPane = static_cast<unsigned char>(slot);
    // A file saved under a new name takes the permission bits of the pane's file.
    const bool created = IsNewFile(target);
    bool written = false;
    if (GetTextFileSize(static_cast<unsigned char>(slot)) > 0) {
        written = m_pTextWrapper->FromUTF8_Convertor(file, target.wc_str(),
                                                     m_pFrame->PaneSession(pane).encoding) == 1;
    } else {
        // A pane without lines leaves an empty file; it does not count as written.
        SaveFile empty(target);
        if (empty.Create() && empty.Finish())
            empty.Replace();
    }
    if (created)
        GiveModeOf(file->GetFilePath(), target);
    if (written)
        m_pFrame->FileSaved(target);
    return written;
}

// Only the saved pane's own merges and records are forgotten: the other panes keep
// their unsaved merges, their counts and their undo records. The file holds all of
// the pane's table, so every merge into it is saved, ticked by the plan or by hand; an
// undo of one afterwards would leave the table unlike the file, unmarked.
void CTextModes::ForgetSavedMerges(int pane)
{
    // Counter, undo records and frame edits are cleared together for each slot. If one were left,
    // PlanSave or the undo commands would still treat the saved pane as changed.
    for (int slot : TableSlotsOfPane(pane)) {
        MergeCount(slot) = 0;
        if (m_pUndoRedo)
            m_pUndoRedo->DeleteUndoRedoSlot(static_cast<unsigned char>(slot));
        m_pFrame->RemoveFileFromUndo(slot);
    }
}

int CTextModes::OnMSave(int toRemote)
{
    return SaveMergedPanes(toRemote, true);
}

// Plans the panes, lets the user adjust the choice when needed, writes the files, clears their
// merge state, sends copies and finally reloads or takes over the names. It returns 0 on every
// path, so the result does not tell whether anything was saved.
int CTextModes::SaveMergedPanes(int toRemote, bool reload)
{
    if (!HasSession() || !AllIsHere(1))
        return 0;
    const int panes = m_b3Way ? 3 : 2;
    const SavePlan plan = PlanSave();
    stSaveMergeChoice choice;
    wxString proposed[3];
    choice.toRemote = toRemote;
    choice.threeWay = m_b3Way != 0;
    bool refused = false;
    for (int p = 1; p <= panes; ++p) {
        const stTextPaneSession& ps = m_pFrame->PaneSession(p);
        stSaveMergeFile& f = choice.files[p - 1];
        // A document shown as its text is never written: it is named and left out.
        const bool refuse = plan.file[p - 1] && ps.nonText && RefuseNonTextSave(p);
        refused = refused || refuse;
        f.checked = plan.file[p - 1] && !refuse;
        f.remote = ps.remote;
        f.nonText = ps.nonText;
        f.urlDownload = ps.urlDownload;
        f.alias = ps.alias;
        f.remoteName = ps.remote ? ps.remotePath : wxString();
        f.pageName = ps.urlDownload ? ps.pageName : wxString();
        f.aliasName = ps.alias ? ps.aliasName : wxString();
        f.name = (ps.nonText ? ps.nonTextName : ps.path).Left(k_modesPathChars);
        // The session's own copy of a page goes with the session: the page is named.
        if (ps.HoldsSessionCopy() && !DisplayNameOf(p).empty())
            f.name = DisplayNameOf(p).Left(k_modesPathChars);
        // The proposed name is kept so that the write loop can tell whether the user changed it in
        // the dialog.
        proposed[p - 1] = f.name;
    }
    bool anyChecked = false;
    bool allRemote = true;
    for (int p = 0; p < panes; ++p) {
        if (choice.files[p].checked) {
            anyChecked = true;
            allRemote = allRemote && choice.files[p].remote;
        }
    }
    // When the only panes to save were refused, the user has already been told, so no empty dialog
    // follows.
    if (refused && !anyChecked)
        return 0;
    // The dialog is skipped only when every checked pane is remote. With nothing checked it still
    // opens, so panes can be ticked by hand; with panes 1 (remote) and 3 (local) checked it opens
    // too.
    const bool showDialog = !(anyChecked && allRemote);
    if (showDialog) {
        if (!m_pFrame->ShowSaveMerge(choice))
            return 0;
        // Once the dialog was shown, the caller's toRemote no longer applies to the uploads below.
        toRemote = 0;
    }
    for (int p = 1; p <= panes; ++p) {
        stTextPaneSession& ps = m_pFrame->PaneSession(p);
        // Names are taken over only after the dialog was accepted, and only for the kind of pane
        // they belong to; a cancelled dialog has already returned.
        ps.remotePath = ps.remote ? choice.files[p - 1].remoteName : ps.remotePath;
        ps.pageName = ps.urlDownload ? choice.files[p - 1].pageName : ps.pageName;
        ps.aliasName = ps.alias ? choice.files[p - 1].aliasName : ps.aliasName;
    }

    bool saved[3] = {false, false, false};
    bool anySaved = false;
    const int order[3] = {1, 3, 2};
    for (int pane : order) {
        if (pane > panes || !choice.files[pane - 1].checked)
            continue;
        wxString name = choice.files[pane - 1].name.Left(k_modesPathChars);
        const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
        // The copy of a web page or of pasted text goes with the session: the text is
        // kept where the user says.
        if (ps.HoldsSessionCopy() &&
            (name == ps.path.Left(k_modesPathChars) || name == proposed[pane - 1])) {
            zdxTextLoadHost* load = LoadHost();
            wxString chosen;
            if (!load || !load->ChooseSaveFile(pane, DisplayNameOf(pane), chosen) ||
                chosen.empty()) {
                m_pFrame->InvalidateControls();
                return 0;
            }
            name = chosen.Left(k_modesPathChars);
            choice.files[pane - 1].name = name;
        }
        int declined = 0;
        if (SkipReadOnly3Mode(name, &declined)) {
            m_pFrame->SetCompareRunning(false);
            // Answering No turns the save into Save As for this pane and ends the loop, so panes
            // later in the order are not written.
            if (declined) {
                m_nActivePane = pane;
                m_pFrame->OnFileSaveAs(pane);
            }
            m_pFrame->InvalidateControls();
            return 0;
        }
        // Asked again because the dialog may have ticked a pane that the plan left out, and such a
        // pane was not refused earlier.
        if (m_pFrame->PaneSession(pane).nonText && RefuseNonTextSave(pane))
            continue;
        const wxString target = name;
        // A failed write keeps the pane's merges and its name; it is not uploaded or
        // reloaded.
        saved[pane - 1] = WritePane(pane, target);
        if (saved[pane - 1]) {
            anySaved = true;
            ForgetSavedMerges(pane);
        }
    }

    if (anySaved) {
        // Recomputed from the records that remain, since a pair stays undoable while its other
        // pane has unsaved merges.
        m_bUndo12 = m_pUndoRedo ? m_pUndoRedo->IsMerged(1) : 0;
        m_bUndo23 = m_pUndoRedo ? m_pUndoRedo->IsMerged(2) : 0;
        m_pFrame->ResetMergedBlocks();
        ClearOriginOfUnmergedPairs();
        if (!m_pFrame->ChangeChecksSuspended())
            m_pFrame->DateFilesOnRefresh();
        // The last visited block is forgotten, so the next step does not continue from a place
        // chosen before the save.
        m_pNavigation->ResetLast();
    }

    int uploadDone = 1;
    bool uploaded = false;
    bool anyRemote = false;
    for (int p = 1; p <= panes; ++p) {
        if (!saved[p - 1])
            continue;
        stTextPaneSession& ps = m_pFrame->PaneSession(p);
        anyRemote = anyRemote || ps.remote;
        // The call stands before the || on purpose: with uploaded first, the first success would
        // short-circuit and the remaining panes would not be sent.
        uploaded = m_pFrame->SaveToFTP(p, toRemote, uploadDone) || uploaded;
        ps.pasted = false;
        ps.pastedName.clear();
    }
    m_pFrame->SetCompareRunning(false);
    // uploadDone matters only when a written pane is remote; for purely local files it is enough
    // that uploaded is set.
    if (uploaded && (uploadDone == 1 || !anyRemote)) {
        const wxString names[3] = {choice.files[0].name, choice.files[1].name,
                                   choice.files[2].name};
        if (reload) {
            // The comparison of the files read again comes back to the merge's place;
            // no other comparison may.
            m_pFrame->RememberFocus();
            ReloadAfterSave(saved, names);
        } else {
            TakeSavedNames(saved, names);
        }
    }
    return 0;
}

bool CTextModes::OnUpdateSavers() const
{
    if (!HasSession() || m_pFrame->IsCompareRunning())
        return false;
    const bool pair1 = m_nActivePair == 1;
    // Any active pair other than 1 is treated as pair 2, whose outer pane is 3. Both panes of the
    // pair need a file and at least one line.
    const int outer = pair1 ? 1 : 3;
    const int outerLines = pair1 ? m_nLines1 : m_nLines3;
    return HasFile(outer) && HasFile(2) && outerLines > 0 && m_nLines2 > 0;
}

bool CTextModes::OnUpdateMSave() const
{
    if (!HasSession())
        return false;
    // Pair 1 can be saved in modes 3 and 4, pair 2 only in mode 4, and one present file of the
    // pair is enough.
    const int mode = GetCompareMode();
    if (m_nActivePair == 1) {
        if ((mode != 3 && mode != 4) || !(HasFile(1) || HasFile(2)))
            return false;
    } else if (m_nActivePair == 2) {
        if (mode != 4 || !(HasFile(3) || HasFile(2)))
            return false;
    } else {
        return false;
    }
    // Any single sign of unsaved work enables the command. The frame's edit count covers the whole
    // window, so an edit in one pair also enables it for the other.
    const CMerge3Mode* list = GetMerge3Mode(m_nActivePair);
    const bool pair1 = m_nActivePair == 1;
    // A copy its server did not take is saved again, to be sent again.
    return (list && list->GetToOrigin()) || (pair1 ? m_bUndo12 : m_bUndo23) ||
           m_pFrame->GetEditUndoCount() > 0 ||
           (pair1 ? m_nMerged2Of12 > 0 || m_nMerged1 > 0 : m_nMerged3 > 0 || m_nMerged2Of23 > 0) ||
           Unsent(pair1 ? 1 : 3) || Unsent(2);
}

bool CTextModes::Unsent(int pane) const
{
    const stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    return ps.remote && ps.unsent;
}

// --- state queries

unsigned char CTextModes::GetStatusBarSet() const
{
    // Bits 1, 4 and 16 describe pair 1, and 2, 8 and 32 pair 2, which stay clear in a two-way
    // session. Trivial takes the place of same: if both pairs are the same and pair 1 is trivial,
    // the result is 16 + 8 = 24.
    unsigned char bits = 0;
    bits |= m_bUnreadable12 ? 1 : 0;
    bits |= m_b3Way && m_bUnreadable23 ? 2 : 0;
    bits |= m_bSame12 && !m_bTrivial12 ? 4 : 0;
    bits |= m_b3Way && m_bSame23 && !m_bTrivial23 ? 8 : 0;
    bits |= m_bTrivial12 ? 16 : 0;
    bits |= m_b3Way && m_bTrivial23 ? 32 : 0;
    return bits;
}

int CTextModes::OnUpdatePrintPreview(int kind) const
{
    if (!HasSession() || m_pFrame->IsCompareRunning())
        return 0;
    const int lines[3] = {m_nLines1, m_nLines2, m_nLines3};
    auto usable = [&](int pane) { return HasFile(pane) && lines[pane - 1] > 0; };
    // Kinds 1 to 3 ask for a single pane; 4 and 5 ask for both panes of pair 1 and pair 2.
    switch (kind) {
    case 1:
    case 2:
    case 3:
        return usable(kind) ? 1 : 0;
    case 4:
        return usable(1) && usable(2) ? 1 : 0;
    case 5:
        return usable(3) && usable(2) ? 1 : 0;
    default:
        return 0;
    }
}

int CTextModes::GetPasteEnabled(int check) const
{
    if (!HasSession())
        return 0;
    // With check 0 a session alone is enough. Otherwise an empty pane always accepts a paste,
    // while a pane with a file needs an active line in its active pair.
    if (check == 0)
        return 1;
    switch (m_nActivePane) {
    case 1:
        return !HasFile(1) || (m_nActivePair == 1 && m_nActiveLine12 >= 0) ? 1 : 0;
    case 2:
        if (!HasFile(2))
            return 1;
        if (m_nActivePair == 1)
            return m_nActiveLine12 >= 0 ? 1 : 0;
        return m_b3Way && m_nActivePair == 2 && m_nActiveLine23 >= 0 ? 1 : 0;
    case 3:
        return !HasFile(3) || (m_b3Way && m_nActivePair == 2 && m_nActiveLine23 >= 0) ? 1 : 0;
    default:
        return 0;
    }
}

int CTextModes::GetNextPrevEnabledDIFF(unsigned char direction) const
{
    int slot = -1;
    if (m_nActivePane == 1)
        slot = 0;
    else if (m_nActivePane == 2)
        slot = m_nActivePair == 1 ? 1 : 2;
    else if (m_nActivePane == 3)
        slot = 3;
    if (slot < 0)
        return 0;
    // A nonzero mark means navigation has reached the end on that side, so the command is enabled
    // only while it is 0. Direction 1 reads the second mark, any other value the first.
    return m_nEndOfNavigation[slot][direction == 1 ? 1 : 0] == 0 ? 1 : 0;
}

int CTextModes::IsActiveWindowHasBrowser(unsigned char panes, int& pane) const
{
    if (!m_pFrame)
        return 0;
    // A pane of 0 or less is replaced by the active pane, and the caller gets that number back
    // through the reference.
    if (pane <= 0)
        pane = m_nActivePane;
    const unsigned bit = pane == 1 ? 1 : pane == 2 ? 2 : pane == 3 ? 4 : 0;
    return (panes & bit) && HasFile(pane) ? 1 : 0;
}

int CTextModes::NeedToSaveFTPMergedFiles() const
{
    if (!HasSession())
        return 0;
    const unsigned edits = m_pFrame->GetUndoFrames();
    int bits = 0;
    const auto remote = [this](int pane) { return m_pFrame->PaneSession(pane).remote; };
    const auto unsent = [this](int pane) { return m_pFrame->PaneSession(pane).unsent; };
    // The result has one bit per pane (1, 2, 4), while edits has one per slot. The middle pane
    // therefore tests 6, its slots 1 and 2 together, and pane 3 tests 8 but answers with 4.
    if (remote(1) && ((edits & 1) || m_nMerged1 != 0 || unsent(1)))
        bits |= 1;
    if (remote(2) && ((edits & 6) || m_nMerged2Of12 != 0 || m_nMerged2Of23 != 0 || unsent(2)))
        bits |= 2;
    if (remote(3) && ((edits & 8) || m_nMerged3 != 0 || unsent(3)))
        bits |= 4;
    return bits;
}
