// Saving a pane under a name, the save questions before a close, the uploads of
// changed remote copies, and the reload of the panes after the save command.
#include "textcompare/CTextModes.h"

#include "files/RemotePathForms.h"
#include "files/SaveFile.h"
#include "files/TempFiles.h"
#include "services/PromptService.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CNavigation.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/FileCopy.h"
#include "textcompare/stSaveFormat.h"
#include "textcompare/zdxTextLoadHost.h"
#include "textcompare/zdxTextModesHost.h"
#include "textmodel/CTextFile.h"
#include "textmodel/ConversionOutcome.h"

#include <wx/intl.h>

#include <cwchar>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t k_pathChars = 782;
constexpr std::size_t k_displayChars = 783;

// Keeps the application's saving flag set for one save and puts it back on every way
// out.
class SavingFlag
{
public:
    explicit SavingFlag(zdxTextModesHost& host)
        : m_host(host), m_before(host.ChangeChecksSuspended())
    {
        m_host.SetChangeChecksSuspended(true);
    }
    ~SavingFlag() { Restore(); }
    SavingFlag(const SavingFlag&) = delete;
    SavingFlag& operator=(const SavingFlag&) = delete;

    // The flag as it was before.
    bool Restore()
    {
        if (!m_restored)
            m_host.SetChangeChecksSuspended(m_before);
        m_restored = true;
        return m_before;
    }

private:
    zdxTextModesHost& m_host;
    bool m_before;
    bool m_restored = false;
};

} // namespace

// --- saving a pane under a name

bool CTextModes::RefuseNonTextSave(int pane)
{
    const wxString document = m_pFrame->PaneSession(pane).nonTextName;
    ::ErrorMsg(wxString::Format(_("%s is a document shown as the text taken from it. That text "
                                  "cannot be written back into the document, so it is not "
                                  "saved."),
                                document));
    return true;
}

bool CTextModes::IsNewFile(const wxString& path)
{
    struct stat status;
    return !path.empty() && ::lstat(path.fn_str(), &status) != 0;
}

void CTextModes::GiveModeOf(const wxString& original, const wxString& target)
{
    struct stat status;
    if (original.empty() || IsRunTempFile(original) || ::stat(original.fn_str(), &status) != 0)
        return;
    const int fd = ::open(target.fn_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fchmod(fd, status.st_mode & 0777);
    ::close(fd);
}

int CTextModes::SaveFileAs(wxString& path, const wxString& target, unsigned char pane, int& status,
                           int* answer, bool resetMerges, bool dropRemote, bool noUpload,
                           const stSaveFormat* format)
{
    if (!HasSession() || pane < 1 || pane > 3 || !answer || target.empty())
        return 0;
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    if (ps.nonText && RefuseNonTextSave(pane)) {
        status = zdxANSWER_CANCEL;
        *answer = zdxANSWER_CANCEL;
        return 0;
    }
    SavingFlag saving(*m_pFrame);

    const bool inPlace = &path == &target;
    // A failed save leaves the pane under its old name.
    const wxString oldPath = path;
    wxString source;
    if (!inPlace) {
        source = path;
        path = target.Left(k_pathChars);
    }

    const int slot = pane == 1            ? 0
                     : pane == 3          ? 3
                     : m_nActivePair == 1 ? 1
                     : m_nActivePair == 2 ? 2
                                          : -1;
    CTextFile* file = GetFile(pane);
    if (!file || slot < 0) {
        path = oldPath;
        return 0;
    }
    const wxString written = inPlace ? path : target.Left(k_pathChars);
    const bool created = IsNewFile(written);
    file->m_nPane = static_cast<unsigned char>(slot);
    bool ok = false;
    if (GetTextFileSize(static_cast<unsigned char>(slot)) != 0) {
        ok = m_pTextWrapper->FromUTF8_Convertor(file, written.wc_str(),
                                                format ? format->encoding : ps.encoding,
                                                format ? format->lineEnd : LE_NONE) == 1;
    } else if (m_pTextWrapper->GetInited()) {
        // A compared pane without lines is an empty file: copying the old file's bytes
        // would bring back lines the user removed.
        SaveFile empty(written);
        ok = empty.Create() && empty.Finish() && empty.Replace();
        if (!ok)
            ReportUnwritableFile(*m_pFrame, written, SystemReason(empty.Error()));
    } else {
        file->Close(1);
        ok = CopyFileOver(source, written);
        if (!ok)
            ReportUnwritableFile(*m_pFrame, written);
    }
    if (!ok) {
        path = oldPath;
        status = zdxANSWER_CANCEL;
        *answer = zdxANSWER_CANCEL;
        return 0;
    }
    if (created)
        GiveModeOf(source.empty() ? file->GetFilePath() : source, written);
    m_pFrame->FileSaved(written);
    if (format)
        ps.encoding = format->encoding;

    if (resetMerges)
        ForgetPaneMerges(pane);
    ps.pasted = false;
    ps.pastedName.clear();
    ps.urlDownload = false;
    ps.pageName.clear();
    ps.hasTitle = false;
    ps.title.clear();
    if (!ps.remote) {
        SetWindowTextC(pane, written.wc_str());
    } else if (dropRemote) {
        ps.remote = false;
        ps.remotePath.clear();
        ps.remoteAccount.clear();
        ps.remoteStamp = stRemoteStamp();
        ps.unsent = false;
    } else if (!noUpload) {
        int uploadDone = 1;
        m_pFrame->SaveToFTP(pane, 1, uploadDone);
    }
    if (!saving.Restore())
        m_pFrame->DateFilesOnRefresh();
    return 1;
}

// A saved pane has no merges, no undo records and no edit records left; the other
// panes keep theirs. The middle file's edits of both pairs went into the file.
void CTextModes::ForgetPaneMerges(int pane)
{
    m_pFrame->ResetMergedBlocks();
    m_pNavigation->ResetLast();
    ClearPaneMergeCounts(pane);
    DropPaneUndoRecords(pane);
    for (int slot : TableSlotsOfPane(pane))
        m_pFrame->RemoveFileFromUndo(slot);
    if (CMerge3Mode* list = GetMerge3Mode(m_nActivePair))
        list->SetToOrigin(0);
}

const std::vector<int>& CTextModes::TableSlotsOfPane(int pane)
{
    static const std::vector<int> slots[3] = {{0}, {1, 2}, {3}};
    return slots[pane == 1 ? 0 : pane == 2 ? 1 : 2];
}

void CTextModes::ForgetPaneChanges(int pane)
{
    m_pFrame->ResetMergedBlocks();
    m_pNavigation->ResetLast();
    ClearPaneMergeCounts(pane);
    ClearOriginOfUnmergedPairs();
    DropPaneUndoRecords(pane);
    for (int slot : TableSlotsOfPane(pane))
        m_pFrame->RemoveFileFromUndo(slot);
}

void CTextModes::ClearOriginOfUnmergedPairs()
{
    if (m_pMerge12 && m_nMerged1 == 0 && m_nMerged2Of12 == 0)
        m_pMerge12->SetToOrigin(0);
    if (m_pMerge23 && m_nMerged2Of23 == 0 && m_nMerged3 == 0)
        m_pMerge23->SetToOrigin(0);
}

void CTextModes::ClearPaneMergeCounts(int pane)
{
    if (pane == 1) {
        m_nMerged1 = 0;
    } else if (pane == 2) {
        m_nMerged2Of12 = 0;
        m_nMerged2Of23 = 0;
    } else if (pane == 3) {
        m_nMerged3 = 0;
    }
}

// The merge undo records of a pane whose merges are forgotten go too, so an undo
// never works on merges that no count holds any more.
void CTextModes::DropPaneUndoRecords(int pane)
{
    if (m_pUndoRedo) {
        for (int slot : TableSlotsOfPane(pane))
            m_pUndoRedo->DeleteUndoRedoSlot(static_cast<unsigned char>(slot));
    }
    m_bUndo12 = m_pUndoRedo ? m_pUndoRedo->IsMerged(1) : 0;
    m_bUndo23 = m_pUndoRedo ? m_pUndoRedo->IsMerged(2) : 0;
}

// --- the save questions before a close

int CTextModes::TryToSaveFiles(int reason)
{
    if (!HasSession())
        return 0;
    const int pair = m_nActivePair;
    const unsigned edits = m_pFrame->GetUndoFrames();
    if (reason == 2 && NeedToSaveFTPMergedFiles() != 0) {
        bool cancelled = false;
        if (m_pFrame->SaveMergedFTPFilesChain(1, 2, cancelled, false) != 1 || cancelled)
            return 0;
    }
    for (int pane = 1; pane <= 3; ++pane) {
        const bool changed = m_pFrame->PaneSession(pane).unsent ||
                             (pane == 1   ? (edits & 1) || m_nMerged1 > 0
                              : pane == 2 ? (edits & 6) || m_nMerged2Of12 > 0 || m_nMerged2Of23 > 0
                                          : (edits & 8) || m_nMerged3 >= 1);
        if (!changed)
            continue;
        int answer = zdxANSWER_NO;
        SaveMerging(static_cast<unsigned char>(pane), 1, &answer, 0, 0);
        if (answer == zdxANSWER_CANCEL) {
            m_nActivePair = pair;
            return 0;
        }
    }
    return 1;
}

// --- uploads of changed remote copies

int CTextModes::TryToSaveMergedFTPFiles(int pane, int reason, bool& pending, bool& cancelled)
{
    zdxTextLoadHost* load = m_pFrame ? m_pFrame->GetLoadHost() : nullptr;
    if (!HasSession() || (load && load->IsRemoteSaveChain()) || pane < 1 || pane > 3)
        return 0;
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    const unsigned edits = m_pFrame->GetUndoFrames();
    const unsigned bit = pane == 1 ? 1u : pane == 2 ? 2u : 4u;
    // A copy its server did not take holds changes as merges do.
    const bool merged = PaneHasMerges(pane) || ps.unsent;
    const bool edited = (edits & (pane == 1 ? 1u : pane == 2 ? 6u : 8u)) != 0;
    // The stored path of a remote copy is the local copy; the remote path says where
    // it came from.
    if (!ps.remote || !(IsRemoteAddress(ps.remotePath) || IsFTPFile(ps.path.wc_str())))
        return 0;
    wxString name;
    if (ps.nonText)
        name = ps.nonTextName;
    else
        GetWindowTextC(static_cast<unsigned char>(pane), name);
    if (!merged && !edited)
        return 0;
    const wxString text =
        merged ? _("File '") + name + _("' has been changed. Do you want to save these changes?")
               : _("You have unsaved edit changes in file '") + name +
                     _("'.\nDo you want to save these changes?");
    const int answer = ZDxMessageBox(text.wc_str(), zdxBoxStyle::kYesNoCancel);
    if (answer == zdxANSWER_CANCEL) {
        cancelled = true;
        return 0;
    }
    int result = 0;
    if (answer == zdxANSWER_NO)
        ps.unsent = false;
    if (answer == zdxANSWER_YES) {
        const int flags = static_cast<int>(bit) + (reason == 1 ? 8 : 0) + (reason == 2 ? 16 : 0);
        int declined = 0;
        if (!SkipReadOnly3Mode(ps.path, &declined)) {
            CommitPaneEdits(pane);
            int status = 0;
            int second = 0;
            // A failed save must not upload the old copy and drop the changes: the
            // chain stops and the pane keeps them.
            if (!SaveFileAs(ps.path, ps.path, static_cast<unsigned char>(pane), status, &second,
                            true, false, true)) {
                cancelled = true;
                return 0;
            }
        }
        if (m_pFrame->StartRemoteUpload(pane, 0, flags)) {
            pending = false;
            result = 1;
        }
    }
    // A copy not sent keeps the pane counted as changed (its unsent mark), so the
    // changes are asked about again.
    ForgetPaneChanges(pane);
    pending = false;
    return result;
}

// The in-place edits of the pane go into its line table before it is written.
void CTextModes::CommitPaneEdits(int pane)
{
    if (pane == 3 && !m_b3Way)
        return;
    m_pTextWrapper->SaveAndValidateChanges(static_cast<unsigned char>(pane == 1   ? 0
                                                                      : pane == 2 ? 1
                                                                                  : 3));
    for (int slot : TableSlotsOfPane(pane))
        m_pFrame->RemoveFileFromUndo(slot);
}

// --- after the save command

bool CTextModes::HasUnsavedChanges() const
{
    return m_nMerged1 > 0 || m_nMerged2Of12 > 0 || m_nMerged2Of23 > 0 || m_nMerged3 > 0 ||
           m_pFrame->GetUndoFrames() != 0;
}

void CTextModes::RenameSavedPane(int pane, const wxString& name)
{
    stTextPaneSession& ps = m_pFrame->PaneSession(pane);
    // A page kept in a file of its own is that file from now on.
    if (ps.urlDownload && name.Left(k_pathChars) != ps.path) {
        ps.urlDownload = false;
        ps.pageName.clear();
    }
    ps.path = name.Left(k_pathChars);
    CTextFile* file = GetFile(pane);
    if (!file || file->GetFilePath() == ps.path)
        return;
    const unsigned encoding = file->m_nEncoding;
    const int whole = file->m_bEntirelyMapped;
    file->ResetFileData(static_cast<unsigned char>(pane), ps.path.wc_str());
    file->m_nEncoding = encoding;
    file->m_bEntirelyMapped = whole;
}

bool CTextModes::PaneHasMerges(int pane) const
{
    return pane == 1   ? m_nMerged1 > 0
           : pane == 2 ? m_nMerged2Of12 > 0 || m_nMerged2Of23 > 0
                       : m_nMerged3 > 0;
}

void CTextModes::TakeSavedNames(const bool saved[3], const wxString names[3])
{
    for (int p = 1; p <= (m_b3Way ? 3 : 2); ++p) {
        if (saved[p - 1])
            RenameSavedPane(p, names[p - 1]);
    }
    m_pFrame->SetSavedSinceLastMerge(true);
    // The tab names the files the panes hold now (a page kept as a file included).
    if (zdxTextLoadHost* load = LoadHost())
        load->UpdateTabCaption();
}

void CTextModes::ReloadAfterSave(const bool saved[3], const wxString names[3])
{
    const int panes = m_b3Way ? 3 : 2;
    TakeSavedNames(saved, names);
    // Reading the files again drops every pane's merges: only when none are left.
    if (HasUnsavedChanges())
        return;
    SetNeedScrollData(false);
    for (int p = 1; p <= panes; ++p) {
        const int remoteCopy = m_pFrame->PaneSession(p).remote ? 1 : 0;
        const wxString name = m_pFrame->SelectFileName(p).Left(k_displayChars);
        std::vector<wchar_t> buffer(k_displayChars + 1, L'\0');
        std::wcsncpy(buffer.data(), name.wc_str(), k_displayChars);
        LoadFileText(static_cast<unsigned char>(p), nullptr, buffer.data(), 1, 0, 0, 0, 0,
                     remoteCopy, 1);
    }
    m_pFrame->SetSavedSinceLastMerge(true);
    SetNeedScrollData(false);
    m_pFrame->SetCompareRunning(false);
    Compare(0, 0, false, false);
}
