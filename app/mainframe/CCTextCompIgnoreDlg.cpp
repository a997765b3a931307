/*
 * Edits a session's column ranges as one line of text. The constructor builds the controls without
 * texts, SetKind supplies the session and the kind of range, and InitDialog fills the controls
 * from them, so SetKind has to be called before the dialog is shown. OnOkClick reads the text back
 * and stores the ranges only after the whole text was accepted.
 */
#include "mainframe/CCTextCompIgnoreDlg.h"

#include "comparewindow/model/ColumnRangeText.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CCTextCompIgnoreDlg::CCTextCompIgnoreDlg(wxWindow* parent, int id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_prompt = new wxStaticText(this, wxID_STATIC, wxString());
    top->Add(m_prompt, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_ranges = new wxTextCtrl(this, kRangesFieldId, wxString(), wxDefaultPosition, wxSize(220, -1));
    top->Add(m_ranges, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_hint = new wxStaticText(this, wxID_STATIC, wxString());
    m_hint->SetForegroundColour(wxColour(168, 166, 166));
    top->Add(m_hint, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizerAndFit(top);
    Centre();
    // The handler does not skip the event, so the dialog's standard OK handling does not run and
    // OnOkClick alone decides whether to close.
    Bind(wxEVT_BUTTON, &CCTextCompIgnoreDlg::OnOkClick, this, wxID_OK);
}

void CCTextCompIgnoreDlg::SetKind(int kind, stSessionSettings* session)
{
    m_kind = kind;
    m_session = session;
}

void CCTextCompIgnoreDlg::InitDialog()
{
    wxDialog::InitDialog();
    wxString title, prompt, text;
    if (m_session) {
        const bool compare = m_kind == kCompareColumnRanges;
        title = compare ? _("Compare Column Ranges") : _("Ignore Column Ranges");
        prompt = compare ? _("Enter up to four ranges to compare:")
                         : _("Enter up to four ranges to ignore:");
        text = ColumnRangesFieldText(*m_session, m_kind);
    }
    SetTitle(title);
    m_prompt->SetLabel(prompt);
    // ChangeValue sets the text without sending a text event.
    m_ranges->ChangeValue(text);
    m_ranges->SelectAll();
    m_hint->SetLabel(_("Ranges are represented as #-# and must be separated by semicolons"));
    Layout();
    // The constructor fitted the window to empty labels, so the size has to be worked out again
    // for the real texts.
    GetSizer()->SetSizeHints(this);
    m_ranges->SetFocus();
}

void CCTextCompIgnoreDlg::OnOkClick(wxCommandEvent&)
{
    if (!m_session)
        return;
    const ColumnRangeReading reading = ReadColumnRanges(m_ranges->GetValue());
    if (!reading.accepted) {
        // The refused text stays in the field, so the user can correct it.
        ZDxMessageBox(reading.refusal.wc_str(), zdxBoxStyle::kOk, kToolkitCaption);
        return;
    }
    StoreColumnRanges(*m_session, m_kind, reading.ranges);
    EndModal(wxID_OK);
}
