// Saving the panes: Save As of the active text pane in a chosen encoding and line-end
// convention or of a binary pane's file, and the save of the merged and edited panes.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/SaveAsDialog.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "files/RemotePathForms.h"
#include "services/PromptService.h"
#include "textcompare/CTextModes.h"

#include <wx/intl.h>

namespace {

// Whether a pane holds merges or edits not saved yet (edits by line-table slot bits).
bool PaneHasUnsavedChanges(const CTextModes& modes, unsigned editedSlots, int pane)
{
    switch (pane) {
    case 1:
        return modes.m_nMerged1 > 0 || (editedSlots & 1u) != 0;
    case 2:
        return modes.m_nMerged2Of12 + modes.m_nMerged2Of23 > 0 || (editedSlots & 6u) != 0;
    case 3:
        return modes.m_nMerged3 > 0 || (editedSlots & 8u) != 0;
    default:
        return false;
    }
}

} // namespace

void zdMDIChildFrame::SetSaveAsChooser(std::unique_ptr<zdxSaveAsChooser> chooser)
{
    m_saveAs = std::move(chooser);
}

zdxSaveAsChooser& zdMDIChildFrame::SaveAsChooser()
{
    if (!m_saveAs)
        m_saveAs = std::make_unique<SaveAsDialog>(this);
    return *m_saveAs;
}

bool zdMDIChildFrame::ChooseSaveFile(int pane, const wxString& start, wxString& path)
{
    return SaveAsChooser().Choose(pane, start, path, nullptr);
}

void zdMDIChildFrame::OnFileSaveAs(int pane)
{
    const int mode = GetCompareMode();
    if (IsBinaryMode(mode)) {
        SaveBinaryPaneAs(pane);
        return;
    }
    if (!IsTextMode(mode) || !m_modes || IsCompareRunning() || pane < 1 ||
        pane > (mode == 4 ? 3 : 2) || !PaneHasFile(pane))
        return;
    stTextPaneSession& ps = PaneSession(pane);
    const wxString source = SelectFileName(pane);
    if (source.empty() || (ps.nonText && m_modes->RefuseNonTextSave(pane)))
        return;
    bool saved = false;
    if (ps.remote) {
        // The dialog sends the copy: it takes the pane's changes first.
        int uploadDone = 1;
        saved = m_modes->SavePaneInPlace(pane) && SaveToFTP(pane, 1, uploadDone);
    } else {
        stSaveFormat format;
        format.encoding = ps.encoding;
        wxString target;
        if (!SaveAsChooser().Choose(pane, source, target, &format) || target.empty())
            return;
        int status = 0;
        int answer = 0;
        saved = m_modes->SaveFileAs(ps.path, target, static_cast<unsigned char>(pane), status,
                                    &answer, true, false, false, &format) == 1;
        if (!saved)
            SayNotSaved(target);
        // Reading the files again would drop what the other panes hold unsaved.
        const unsigned edited = GetUndoFrames();
        bool othersUnsaved = false;
        for (int other = 1; other <= 3; ++other)
            othersUnsaved |= other != pane && PaneHasUnsavedChanges(*m_modes, edited, other);
        if (saved && !othersUnsaved)
            m_modes->OnRefreshTMS();
    }
    if (saved)
        InsertBoxString(pane, 0, ps.path);
    UpdateTabCaption(false);
}

void zdMDIChildFrame::SaveBinaryPaneAs(int side)
{
    if (!m_binary || IsCompareRunning() || (side != 1 && side != 2))
        return;
    const wxString source = m_binary->Session().paths[side - 1];
    if (source.empty())
        return;
    // A remote side is saved from the copy it was compared with.
    const bool remote = IsRemoteAddress(source);
    if (remote && m_binary->SideBytes(side).empty()) {
        ::ErrorMsg(_("The remote file has not been downloaded yet: compare it first."));
        return;
    }
    wxString target;
    const wxString suggested = remote ? source.AfterLast('/') : source;
    if (!SaveAsChooser().Choose(side, suggested, target, nullptr) || target.empty())
        return;
    if (!m_binary->SaveSideAs(side, target))
        ::ErrorMsg(wxString::Format(_("The file %s could not be written; it was left as it was."),
                                    target));
}

// The status says so once the save's own progress texts, queued to this window, have
// been taken: this text is then the last of them.
void zdMDIChildFrame::SayNotSaved(const wxString& target)
{
    stProgressShown said;
    said.text = wxString::Format(_("The save failed: %s was not written."), target);
    said.final = true;
    CallAfter([this, said] { TakeProgress(said); });
}

void zdMDIChildFrame::MSave(int remote)
{
    if (m_modes && IsTextMode(GetCompareMode()) && !IsCompareRunning())
        m_modes->OnMSave(remote);
}

int zdMDIChildFrame::AcceptAll(int fromLeft)
{
    if (!m_modes || !IsTextMode(GetCompareMode()))
        return 0;
    const int result = m_modes->AcceptAll(fromLeft);
    InvalidateControls();
    return result;
}
