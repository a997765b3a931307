// Files changed by another program: the check when the main window becomes active or
// a file is opened, the reload question, and reading the changed panes again.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/model/ReloadPromptText.h"
#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxComboBox.h"
#include "dialogs/CCDetectFilesOnChage.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"

#include <wx/intl.h>
#include <wx/toplevel.h>

namespace {

// One question per changed file, over the main window.
ReloadAnswer AskReload(wxWindow* parent, const wxString& path)
{
    CCDetectFilesOnChage prompt(parent, ReloadPromptText(path), 15005,
                                _("File changed, reload file?"));
    prompt.ShowModal();
    switch (prompt.GetChoice()) {
    case CCDetectFilesOnChage::Choice::Yes:
        return ReloadAnswer::Yes;
    case CCDetectFilesOnChage::Choice::No:
        return ReloadAnswer::No;
    case CCDetectFilesOnChage::Choice::All:
        return ReloadAnswer::All;
    default:
        return ReloadAnswer::None;
    }
}

// The line-table slots that hold a pane's text.
std::vector<unsigned char> SlotsOfPane(int pane)
{
    if (pane == 1)
        return {0};
    if (pane == 2)
        return {1, 2};
    return {3};
}

} // namespace

void zdMDIChildFrame::CheckedPanes(stCheckedPane (&panes)[3]) const
{
    const int mode = GetCompareMode();
    for (int pane = 1; pane <= 3; ++pane) {
        stCheckedPane& checked = panes[pane - 1];
        if (IsTextMode(mode)) {
            const stTextPaneSession& ps = const_cast<zdMDIChildFrame*>(this)->PaneSession(pane);
            checked = {ps.path, ps.hasFile && (pane < 3 || mode == 4)};
        } else if (IsBinaryMode(mode)) {
            checked.path = BinaryFileName(pane);
            checked.pathSet = !checked.path.empty();
        } else if (const zdxComboBox* box = FolderBox(pane)) {
            checked.path = box->GetValue();
            checked.pathSet = !checked.path.empty();
        }
    }
}

bool zdMDIChildFrame::CheckActiveSessionDates()
{
    if (!SettingFlag("Show Message if file is changed outside", true) || ChangeChecksSuspended())
        return false;
    return DateFilesOnRefresh(IsFolderMode(GetCompareMode()), false, true);
}

bool zdMDIChildFrame::SkipDatesOnRefresh() const
{
    return SettingFlag("Show Message if file is changed outside", true);
}

// The controller calls this as it opens or saves a file: the new times are the
// program's own and are recorded without a question.
void zdMDIChildFrame::DateFilesOnRefresh()
{
    DateFilesOnRefresh(IsFolderMode(GetCompareMode()), true, true);
}

bool zdMDIChildFrame::DateFilesOnRefresh(bool folderMode, bool storeSilently, bool refreshAfter)
{
    // The reload below opens the files again, which checks once more.
    if (!m_sessionReady || ChangeChecksSuspended() || m_checkingDates.exchange(true))
        return false;
    stCheckedPane panes[3];
    CheckedPanes(panes);
    const FileChangeCheck::Outcome outcome =
        m_changes.Check(panes, folderMode, storeSilently, [this](int, const wxString& path) {
            return AskReload(wxGetTopLevelParent(this), path);
        });
    const bool text = IsTextMode(GetCompareMode()) && m_modes && m_modes->m_pTextWrapper;
    for (int pane : outcome.reload) {
        for (unsigned char slot : SlotsOfPane(pane)) {
            if (text)
                m_modes->m_pTextWrapper->ResetConvertToUTF8(slot);
        }
    }
    m_checkingDates = false;
    if (!folderMode && refreshAfter && !outcome.reload.empty())
        RefreshSession();
    return true;
}

// The program's own writes are no changes from outside.
void zdMDIChildFrame::SetChangeChecksSuspended(bool suspended)
{
    TextSessionHost::SetChangeChecksSuspended(suspended);
    if (suspended)
        return;
    stCheckedPane panes[3];
    CheckedPanes(panes);
    m_changes.Store(panes);
}

void zdMDIChildFrame::RefreshSession()
{
    if (!TakeTypedPaths())
        return;
    const int mode = GetCompareMode();
    // Reading the files again drops what the panes hold unsaved: as Refresh does, the
    // user saves it, lets it go or cancels first.
    if (IsTextMode(mode) && m_modes && EnableGoState()) {
        // A server's file that never arrived is fetched again: the refresh retries it.
        if (m_modes->TryToSaveFiles(0) && !StartRemoteFetches(true))
            m_modes->OnRefreshTMS();
    } else if (IsBinaryMode(mode) && m_binary)
        m_binary->Go();
}
