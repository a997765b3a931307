/*
 * Runs a text search from a dialog that stays open between searches. The constructor builds the
 * controls, fills in the starting text and sets the Find Next button to match; later edits keep
 * that button in step. A Find Next click asks the host for the current finder, stores the text in
 * the host and in the settings, and searches. Closing does not destroy anything here: both ways
 * out go through PostClose, which sends a request to the main frame's handler.
 */
#include "dialogs/zdxFindDlg.h"

#include "dialogs/DialogCreation.h"
#include "dialogs/FindDialogLayout.h"

#include "Config/zdConfig.h"
#include "services/PromptService.h"
#include "services/zdxEvents.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(zdxFindDlg, zdDialog);

namespace {

enum
{
    ID_FIND_TEXT = 10056,
    ID_WHOLE_WORD = 10057,
    ID_MATCH_CASE = 10058,
    ID_UP = 10059,
    ID_DOWN = 10060,
    ID_FIND_CLOSE = 20062
};

} // namespace

wxBEGIN_EVENT_TABLE(zdxFindDlg, zdDialog) EVT_CLOSE(zdxFindDlg::OnCloseWindow)
    EVT_TEXT(ID_FIND_TEXT, zdxFindDlg::OnEnChangeEdit1) EVT_CHECKBOX(ID_WHOLE_WORD,
                                                                     zdxFindDlg::OnWholeWordCheck)
        EVT_CHECKBOX(ID_MATCH_CASE, zdxFindDlg::OnMatchCaseCheck)
            EVT_BUTTON(wxID_OK, zdxFindDlg::OnFindNextClick)
                EVT_BUTTON(ID_FIND_CLOSE, zdxFindDlg::OnFindCloseClick) wxEND_EVENT_TABLE()

                    zdxFindDlg::zdxFindDlg(zdxTextFindHost* host, wxWindow* parent,
                                           const wxString& text, int id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
    : m_host(host)
{
    Init();
    m_initialText = text;
    Create(parent, id, caption, pos, size, style);
    // ChangeValue sends no text event, so OnEnChangeEdit1 does not run and the next line sets the
    // button itself. An empty starting text leaves Find Next disabled.
    m_findText->ChangeValue(m_initialText);
    m_findNext->Enable(!m_findText->GetValue().empty());
}

void zdxFindDlg::Init()
{
    m_label = nullptr;
    m_findText = nullptr;
    m_wholeWord = m_matchCase = nullptr;
    m_up = m_down = nullptr;
    m_findNext = m_cancel = nullptr;
}

bool zdxFindDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void zdxFindDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    wxBoxSizer* left = AddFindWhatRow(this, top, ID_FIND_TEXT, m_label, m_findText);

    auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(optionsRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* checks = new wxBoxSizer(wxVERTICAL);
    optionsRow->Add(checks, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_wholeWord = new wxCheckBox(this, ID_WHOLE_WORD, _("Match &Whole Word Only"));
    checks->Add(m_wholeWord, 0, wxALL, 5);
    m_matchCase = new wxCheckBox(this, ID_MATCH_CASE, _("Match &Case"));
    checks->Add(m_matchCase, 0, wxALL, 5);
    AddDirectionBox(this, optionsRow, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, ID_UP,
                    _("&Up"), ID_DOWN, _("&Down"), m_up, m_down);
    // Has to follow AddDirectionBox, which fills m_down.
    m_down->SetValue(true);

    AddFindButtons(this, top, wxID_OK, m_findNext, ID_FIND_CLOSE, _("Cancel"), m_cancel);

    m_label->SetLabel(_("Find what:"));
}

void zdxFindDlg::PostClose()
{
    // The event is queued for the main frame's handler, so the dialog is not torn down inside its
    // own event handler. Without a host no request is sent.
    if (m_host)
        orv::QueueCommandEvent(m_host->GetMainFrameHandler(), zdxEVT_FIND_CLOSE_EVENT,
                               ID_FIND_CLOSE);
}

// Neither skips the event nor destroys the window, so the dialog stays until the request is
// handled.
void zdxFindDlg::OnCloseWindow(wxCloseEvent&)
{
    PostClose();
}

void zdxFindDlg::OnFindCloseClick(wxCommandEvent&)
{
    PostClose();
}

void zdxFindDlg::OnEnChangeEdit1(wxCommandEvent&)
{
    m_findNext->Enable(!m_findText->GetValue().empty());
}

// The tick needs no action here; OnFindNextClick reads both boxes when a search starts.
void zdxFindDlg::OnWholeWordCheck(wxCommandEvent&) {}

void zdxFindDlg::OnMatchCaseCheck(wxCommandEvent&) {}

void zdxFindDlg::OnFindNextClick(wxCommandEvent&)
{
    // Asked for on each click because the active window can change while this dialog is open. No
    // host or no finder ends the click quietly.
    zdxTextFinder* finder = m_host ? m_host->GetActiveTextFinder() : nullptr;
    if (!finder)
        return;
    const int mode = finder->GetCompareMode();
    // In modes other than 3 and 4 nothing is searched, and neither the stored find text nor the
    // history changes.
    if (mode != 3 && mode != 4)
        return;
    // A reference, so the assignment below updates the host's own string. The text is kept there
    // and in the settings even if the search then finds nothing.
    wxString& findText = m_host->AppFindText();
    findText = m_findText->GetValue();
    zdConfig::Instance()->m_findHistory = findText;
    const int found = finder->FindNext(findText, m_matchCase->GetValue() ? 1 : 0,
                                       m_wholeWord->GetValue() ? 1 : 0, m_down->GetValue() ? 1 : 0);
    // A result of 0 is reported to the user; searching for abc without a match shows "Cannot find
    // string 'abc'".
    if (found == 0) {
        const wxString message = _("Cannot find string ") + "'" + findText + "'";
        ZDxMessageBox(message.wc_str(), wxOK | wxCENTRE, kToolkitCaption);
    }
    // The search selects the match in its pane and gives that pane the focus: the next
    // key (Enter for the next match) still belongs to this dialog, never to the text.
    Raise();
    m_findText->SetFocus();
}
