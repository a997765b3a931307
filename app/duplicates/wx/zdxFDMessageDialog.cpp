/*
 * Builds a modal question and reports the answer as wxID_OK or wxID_CANCEL. The constructor with
 * arguments sets the message and the tick offer, then calls Create, which makes the controls, fits
 * the dialog to them and centres it. Both button handlers go through StoreSetting before they end
 * the dialog.
 */
#include "duplicates/wx/zdxFDMessageDialog.h"

#include "Config/zdConfig.h"
#include "appgui/BuiltInBitmaps.h"
#include "appgui/OwnerCentring.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(zdxFDMessageDialog, wxDialog);

wxBEGIN_EVENT_TABLE(zdxFDMessageDialog, wxDialog)
    EVT_BUTTON(wxID_CANCEL, zdxFDMessageDialog::OnCancel)
        EVT_BUTTON(wxID_OK, zdxFDMessageDialog::OnOK) wxEND_EVENT_TABLE()

            zdxFDMessageDialog::zdxFDMessageDialog(wxWindow* parent, wxWindowID id,
                                                   const wxString& message, const wxString& caption,
                                                   const wxPoint& pos, const wxSize& size,
                                                   long style, bool offerSilence)
    : m_message(message), m_offerSilence(offerSilence)
{
    // CreateControls reads m_message and m_offerSilence, so both have to be set before this call.
    Create(parent, id, caption, pos, size, style);
}

bool zdxFDMessageDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                const wxPoint& pos, const wxSize& size, long style)
{
    // Command events stop at this dialog and do not climb to the parent window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Comes after CreateControls because the fit depends on the message label, and before centring
    // because that depends on the final size.
    GetSizer()->SetSizeHints(this);
    CentreOnOwner(*this);
    return true;
}

void zdxFDMessageDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    top->Add(upper, 0, wxALL, 5);
    auto* iconBox = new wxBoxSizer(wxVERTICAL);
    upper->Add(iconBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* icon =
        new wxStaticBitmap(this, wxID_STATIC, wxNullBitmap, wxDefaultPosition, wxSize(34, 34));
    iconBox->Add(icon, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* textBox = new wxBoxSizer(wxVERTICAL);
    upper->Add(textBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* message = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    textBox->Add(message, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    top->Add(lower, 1, wxEXPAND | wxALL, 5);
    // Without the offer m_doNotShow stays null, and StoreSetting then leaves the stored setting
    // untouched.
    if (m_offerSilence) {
        m_doNotShow = new wxCheckBox(this, ID_DO_NOT_SHOW, _("Do not show this message again"));
        m_doNotShow->SetValue(false);
        lower->Add(m_doNotShow, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    // The spacer takes the spare width and so pushes Cancel and OK to the right edge.
    lower->Add(50, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    lower->Add(m_cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    lower->Add(m_ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    icon->SetBitmap(GetBitmapFromName("ICON_INFORM"));
    message->SetLabel(m_message);
}

void zdxFDMessageDialog::StoreSetting()
{
    if (m_doNotShow)
        zdConfig::Instance()->m_showMessageIfRemoveDuplicates = !m_doNotShow->GetValue();
}

// Escape and the title bar's close button also arrive here, as wxDialog turns them into a
// wxID_CANCEL click. A tick therefore counts even when the question is cancelled.
void zdxFDMessageDialog::OnCancel(wxCommandEvent&)
{
    StoreSetting();
    EndModal(wxID_CANCEL);
}

void zdxFDMessageDialog::OnOK(wxCommandEvent&)
{
    StoreSetting();
    EndModal(wxID_OK);
}
