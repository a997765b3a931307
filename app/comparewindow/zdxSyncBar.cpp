/*
 * Builds the row of synchronisation controls and ties them to whichever folder session the frame
 * has at the moment. No session pointer is kept: Session() asks the frame anew on each use, and
 * the click handlers and enable rules go through it, so without a session in mode 7 they do
 * nothing or stay disabled. ShowFor() is the entry point when the mode changes and refills the
 * rule chooser through FillRules(). Starting a run hands the session a callback that sends
 * percentages back to the gauge.
 */
#include "comparewindow/zdxSyncBar.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/orvButton.h"
#include "ORVThemes/wx/orvStaticText.h"
#include "appgui/PaintedGauge.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "dialogs/CZD_SyncRulesDlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The controls belong to bar, which destroys them, but their handlers capture this, so the object
// must live as long as they can send events.
zdxSyncBar::zdxSyncBar(zdMDIChildFrame& frame, wxWindow* bar, wxSizer* sizer) : m_frame(frame)
{
    m_rules = new wxChoice(bar, kRulesId);
    // As a list the rule sets drop below the box, or above it, within the screen; as a
    // menu GTK puts the chosen one over the box and cuts the others off near the
    // screen's bottom.
    orvThemes::SetWindowCss(*m_rules, "combobox { -GtkComboBox-appears-as-list: 1; }");
    m_customize = new orvThemes::orvButton(bar, kCustomizeId, _("Customize Rules"));
    m_progress = new orvThemes::orvStaticText(bar, kProgressId, _("Progress"), wxDefaultPosition,
                                              wxDefaultSize, wxALIGN_RIGHT);
    m_gauge = new PaintedGauge(bar, kGaugeId, 100);
    m_start = new orvThemes::orvButton(bar, kStartId, _("Start Sync"));
    m_cancel = new orvThemes::orvButton(bar, kCancelId, _("Cancel Sync"));
    sizer->Add(m_rules, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    sizer->Add(m_customize, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // The text and the gauge stretch in the ratio 2 to 5, so 700 pixels between them split into
    // 200 and 500; the other controls keep their own width.
    sizer->Add(m_progress, 2, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    sizer->Add(m_gauge, 5, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    sizer->Add(m_start, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    sizer->Add(m_cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    m_start->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStart(); });
    m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    m_customize->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCustomize(); });
    m_rules->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnRuleChosen(); });
    // wxWidgets asks these handlers for the state during idle time, so nothing has to tell the bar
    // when the session starts or finishes work.
    m_start->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(CanStart()); });
    m_cancel->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(CanCancel()); });
    m_customize->Bind(wxEVT_UPDATE_UI,
                      [this](wxUpdateUIEvent& e) { e.Enable(Session() && !CanCancel()); });
    m_rules->Bind(wxEVT_UPDATE_UI,
                  [this](wxUpdateUIEvent& e) { e.Enable(Session() && !CanCancel()); });
}

zdxFolderCompareWindow* zdxSyncBar::Session() const
{
    // A session in another mode counts as none, which keeps every caller to a single null test.
    zdxFolderCompareWindow* session = m_frame.FolderSession();
    return session && session->Mode() == 7 ? session : nullptr;
}

bool zdxSyncBar::CanStart() const
{
    zdxFolderCompareWindow* session = Session();
    return session && !session->IsBusy() && session->Modes().GetSyncState() == 1;
}

bool zdxSyncBar::CanCancel() const
{
    zdxFolderCompareWindow* session = Session();
    // A running comparison counts too, so Cancel stops it as well as a job, and the rule controls
    // are locked during either.
    return session && (session->IsComparing() || session->IsJobRunning());
}

void zdxSyncBar::ShowFor(int mode)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_rules, m_customize, m_progress,
                                                              m_gauge, m_start, m_cancel})
        control->Show(mode == 7);
    // FillRules() tests the session's own mode and not this argument, so the session must already
    // be in mode 7 here or the list stays empty.
    if (mode == 7)
        FillRules();
}

void zdxSyncBar::FillRules()
{
    zdxFolderCompareWindow* session = Session();
    // Cleared before the session test, so that no names of an earlier session remain when there is
    // none.
    m_rules->Clear();
    if (!session)
        return;
    const FolderSyncRules& rules = session->Modes().SyncRules();
    for (const wxString& name : rules.Names())
        m_rules->Append(name);
    // Selecting from code raises no wxEVT_CHOICE, so a refill does not run OnRuleChosen().
    m_rules->SetStringSelection(rules.Name());
}

void zdxSyncBar::SetProgress(int percent)
{
    m_gauge->SetValue(percent);
}

void zdxSyncBar::OnStart()
{
    // Tested again because the button's enabled state dates from the last idle pass and may lag
    // behind the session.
    zdxFolderCompareWindow* session = Session();
    if (session && CanStart())
        session->StartSync([this](int percent) { SetProgress(percent); });
}

void zdxSyncBar::OnCancel()
{
    if (zdxFolderCompareWindow* session = Session(); session && CanCancel())
        session->Stop();
}

void zdxSyncBar::OnCustomize()
{
    zdxFolderCompareWindow* session = Session();
    if (!session || CanCancel())
        return;
    CDirModes& modes = session->Modes();
    CZD_SyncRulesDlg dialog(&m_frame, &modes.SyncRules().List(), modes.SyncRules().Name().wc_str(),
                            0);
    dialog.ShowModal();
    if (dialog.Applied())
        modes.RulesApplied(dialog.RulesName());
    // Refilled however the dialog was closed, since it was given the address of the rule list and
    // not a copy.
    FillRules();
}

void zdxSyncBar::OnRuleChosen()
{
    if (zdxFolderCompareWindow* session = Session())
        session->Modes().OnSFSelChangeRules(m_rules->GetStringSelection());
}
