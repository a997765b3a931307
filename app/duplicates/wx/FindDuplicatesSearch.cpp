// The search run of the Find Duplicates window: Start, pause, continue, Cancel Search,
// Close, and the scan's reports as they arrive on the user-interface thread.
#include "appgui/HelpBook.h"
#include "duplicates/DuplicateGroupKeys.h"
#include "duplicates/FindDuplicatesHost.h"
#include "duplicates/wx/FindDuplicatesListener.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <system_error>

// One button starts, pauses and continues. With no search running, nothing in the window changes
// until ReadCriteria accepts the inputs; when it returns false it has already told the user why.
void zdxFindDuplicatesDlg::OnBtnStartClick(wxCommandEvent&)
{
    if (Searching()) {
        // Pause and continue; the label tells which the next click does.
        if (m_paused)
            m_scan->DoResume();
        else
            m_scan->DoPause();
        m_paused = !m_paused;
        m_startButton->SetLabel(m_paused ? _("C&ontinue") : wxString("&Pause"));
        return;
    }
    zdxDuplicateCriteria criteria;
    if (!ReadCriteria(criteria))
        return;
    DoStart(std::move(criteria));
    m_notebook->SetSelection(1);
    // OnCloseWindow saves the inputs only when this is set, so opening and closing the window
    // without a search leaves the stored settings alone.
    m_searchStarted = true;
}

// The old scan ends and the lists are emptied before the new thread runs, so its groups cannot mix
// with earlier ones. EnableAllCtrl has to come after m_scan is set, because ShowCriterion, which
// it calls, asks Searching().
void zdxFindDuplicatesDlg::DoStart(zdxDuplicateCriteria criteria)
{
    StopSearch();
    m_startButton->SetLabel("&Pause");
    m_cancelSearch->Enable();
    ShowProgressBar(true);
    ResetData();
    m_resultsUsable = false;
    UpdateResultButtons();
    m_groupsList->Disable();
    // The number moves twice per start, in StopSearch and here. If m_search is 4, this search gets
    // 6 and cancelling it makes 7, so OnGroupsFound still takes its last batch (6 + 1 = 7). The
    // next start goes to 8 and then 9, and a late batch of 6 matches neither test.
    m_listener = std::make_unique<Listener>(*this, ++m_search);
    m_scan = std::make_unique<zdxFDScanThread>(
        std::move(criteria), *m_listener,
        [](const wxDateTime& time) { return time.IsValid() ? time.Format() : wxString(); },
        DuplicateRemoteSide{RemoteFiles(), m_privateFolder});
    try {
        m_scan->RunIt();
    } catch (const std::system_error&) {
        // No thread: the window stays as a running search shows it until Cancel Search.
        ZDxMessageBox(_("Error in creating Wait thread").wc_str(), zdxBoxStyle::kOk,
                      kToolkitCaption);
    }
    // The inputs the scan read stay disabled while it runs.
    EnableAllCtrl(false);
    Layout();
}

// Ends the running search, if any, and waits for its thread; its later reports are
// dropped by their tag.
void zdxFindDuplicatesDlg::StopSearch()
{
    if (m_scan)
        m_scan->Stop();
    // The scan was given a reference to the listener, so it must be gone before the listener is.
    m_scan.reset();
    m_listener.reset();
    m_paused = false;
    // Progress and finish reports still queued now carry an old number and are ignored;
    // OnGroupsFound alone also lets the number just before through.
    ++m_search;
}

void zdxFindDuplicatesDlg::OnBtnCancelSearchClick(wxCommandEvent&)
{
    // Comes first so that EnableAllCtrl below no longer finds a search running. m_resultsUsable
    // stays false from DoStart, which marks the listed groups as incomplete.
    StopSearch();
    m_startButton->SetLabel(_("&Start"));
    ShowProgressBar(false);
    m_cancelSearch->Disable();
    EnableAllCtrl(true);
    // The partial result stays listed but nothing acts on it.
    m_groupsList->Disable();
    UpdateResultButtons();
}

void zdxFindDuplicatesDlg::OnBtnCloseClick(wxCommandEvent&)
{
    // OnCloseWindow handles this and the forced close of OnCloseByMain alike: it does not look at
    // the event and vetoes neither.
    Close(false);
}

void zdxFindDuplicatesDlg::OnBtnHelpClick(wxCommandEvent&)
{
    HelpBook::Show(this, "FindDuplicates.html");
}

void zdxFindDuplicatesDlg::OnCloseByMain()
{
    Close(true);
}

void zdxFindDuplicatesDlg::OnCloseWindow(wxCloseEvent&)
{
    // The host forgets this window now: a new one may open before this one is gone.
    if (m_host)
        m_host->FindDuplicatesClosed();
    // Cleared so that the destructor does not tell the host a second time.
    m_host = nullptr;
    StopSearch();
    if (m_searchStarted)
        SaveFDSettingsToConfig();
    const std::vector<MemberCopies::WriteBackFailure> failures = m_copies.WriteBack();
    if (!failures.empty()) {
        wxString text = _("These changed members could not be written back into their "
                          "archives; their changed copies are kept:");
        for (const MemberCopies::WriteBackFailure& failure : failures)
            text += "\n" + failure.member + ": " + failure.reason + "\n    " +
                    wxString(failure.copy.c_str(), *wxConvFileName);
        Say(text, zdxBoxStyle::kOkError);
    }
    // Comes after the message, which needs this window as its owner. A top-level window is deleted
    // later, when pending events are done, so returning from this handler is still valid.
    Destroy();
}

// The folder, criteria, ignore option and filter lists are left enabled so they can be browsed
// during a search; their own handlers ask Searching() before they change anything.
void zdxFindDuplicatesDlg::EnableAllCtrl(bool enable)
{
    for (wxWindow* input : {static_cast<wxWindow*>(m_searchFolder),
                            static_cast<wxWindow*>(m_browse), static_cast<wxWindow*>(m_addFolder)})
        input->Enable(enable);
    m_removeFolder->Enable(enable && !m_folders.Folders().empty());
    m_browseRemote->Enable(enable);
    const long selected = m_criteria->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The criterion panels follow Searching() and not the argument, so callers must start or end
    // the scan before they call this.
    if (selected >= 0)
        ShowCriterion(selected);
    for (wxCheckBox* option :
         {m_ignoreZero, m_ignoreSystem, m_ignoreHidden, m_ignoreTrash, m_ignoreSubfolders})
        option->Enable(enable);
    m_filterBox->Enable(enable);
    m_filterAdd->Enable(enable);
    m_filterDelete->Enable(enable && m_filterList->GetCount() > 0);
    m_locations->Enable(enable);
}

void zdxFindDuplicatesDlg::ShowProgressBar(bool show)
{
    m_progress->SetValue(0);
    m_progressLabel->Show(show);
    m_progress->Show(show);
    Layout();
}

void zdxFindDuplicatesDlg::ResetData()
{
    m_locations->DeleteAllItems();
    m_groupsList->DeleteAllItems();
    m_groups.clear();
    m_rowRecords.clear();
    m_currentGroup = -1;
}

void zdxFindDuplicatesDlg::OnSetRange(unsigned search, int range)
{
    if (search != m_search)
        return;
    m_progress->SetRange(range);
    m_progress->SetValue(1);
}

void zdxFindDuplicatesDlg::OnIncreaseProgress(unsigned search)
{
    // Stops one short of the end: with a range of 10 the bar goes from 1 to 9 and waits there
    // until OnSearchFinished hides it.
    if (search == m_search && m_progress->GetValue() < m_progress->GetRange() - 1)
        m_progress->SetValue(m_progress->GetValue() + 1);
}

void zdxFindDuplicatesDlg::OnGroupsFound(unsigned search, std::vector<DuplicateGroup> groups)
{
    // A cancelled search's last batch still belongs to the listed partial result.
    if (search + 1 != m_search && search != m_search)
        return;
    for (DuplicateGroup& group : groups) {
        const long row = m_groupsList->InsertItem(m_groupsList->GetItemCount(),
                                                  GroupRowText(group.label, group.files.size()));
        // The row carries its group's index in m_groups, taken before the push: the third group
        // gets 2. ResetData therefore has to empty the list and the vector together.
        m_groupsList->SetItemData(row, static_cast<long>(m_groups.size()));
        // Moved last, because the row text above still reads the group's label and file count.
        m_groups.push_back(std::move(group));
    }
    m_groupsList->SetColumnWidth(0, wxLIST_AUTOSIZE);
}

void zdxFindDuplicatesDlg::OnSearchFinished(unsigned search, DuplicateScanSummary summary)
{
    if (search != m_search)
        return;
    m_scan.reset();
    m_listener.reset();
    m_paused = false;
    m_startButton->SetLabel(_("&Start"));
    ShowProgressBar(false);
    m_cancelSearch->Disable();
    EnableAllCtrl(true);
    m_notebook->SetSelection(1);
    m_resultsUsable = true;
    m_groupsList->Enable();
    UpdateResultButtons();
    // The report comes after the window is back in its idle state, since the message box handles
    // events while it is open. Without refused folders or unreadable paths nothing is said.
    wxString report;
    for (const UnreadablePath& refused : summary.refusedFolders)
        report += refused.path + ": " + refused.reason + "\n";
    if (!summary.unreadable.empty()) {
        report += wxString::Format(_("%u files or folders could not be read:"),
                                   static_cast<unsigned>(summary.unreadable.size())) +
                  "\n";
        for (const UnreadablePath& unreadable : summary.unreadable)
            report += unreadable.path + ": " + unreadable.reason + "\n";
    }
    if (!report.empty())
        Say(report, zdxBoxStyle::kOkInformation);
}
