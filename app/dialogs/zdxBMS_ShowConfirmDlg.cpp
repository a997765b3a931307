/*
 * Asks whether a lengthy binary comparison should go on and reports the answer in two ways: to the
 * zdxBinarySmartConfirm object, if there is one, and as the result of the modal loop. The
 * constructor creates the window at once, and CreateControls takes the message text from Question.
 * Both button handlers end the modal loop themselves, so the dialog has to be shown with
 * ShowModal.
 */
#include "dialogs/zdxBMS_ShowConfirmDlg.h"

#include "dialogs/DialogCreation.h"

#include "appgui/BuiltInBitmaps.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(zdxBMS_ShowConfirmDlg, wxDialog) EVT_BUTTON(wxID_OK,
                                                                zdxBMS_ShowConfirmDlg::OnYes)
    EVT_BUTTON(wxID_CANCEL, zdxBMS_ShowConfirmDlg::OnNo) wxEND_EVENT_TABLE()

        zdxBMS_ShowConfirmDlg::zdxBMS_ShowConfirmDlg(zdxBinarySmartConfirm* frame, wxWindow* parent,
                                                     int id, const wxString& caption,
                                                     const wxPoint& pos, const wxSize& size,
                                                     long style)
    : m_frame(frame)
{
    Create(parent, id, caption, pos, size, style);
}

bool zdxBMS_ShowConfirmDlg::Create(wxWindow* parent, int id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void zdxBMS_ShowConfirmDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    top->Add(upper, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* iconBox = new wxBoxSizer(wxVERTICAL);
    upper->Add(iconBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Created empty at a fixed 34 by 34 to reserve the space; the picture is set at the end of
    // this method, as are the message and the check box label.
    auto* icon =
        new wxStaticBitmap(this, wxID_STATIC, wxNullBitmap, wxDefaultPosition, wxSize(34, 34));
    iconBox->Add(icon, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* textBox = new wxBoxSizer(wxVERTICAL);
    upper->Add(textBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* message = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    textBox->Add(message, 0, wxALL, 5);
    textBox->Add(5, 3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    textBox->Add(5, 3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    top->Add(lower, 1, wxEXPAND | wxALL, 5);
    m_doNotShow = new wxCheckBox(this, 10040, wxEmptyString);
    m_doNotShow->SetValue(false);
    lower->Add(m_doNotShow, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The only item in this row with a stretch factor, so it takes up the spare width and keeps
    // the buttons at the right edge.
    lower->Add(50, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_yes = new wxButton(this, wxID_OK, _("Yes"));
    lower->Add(m_yes, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Carrying wxID_CANCEL, this button is also what wxDialog's standard Escape handling clicks,
    // so Escape counts as No.
    m_no = new wxButton(this, wxID_CANCEL, _("No"));
    lower->Add(m_no, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    icon->SetBitmap(GetBitmapFromName("ICON_INFORM"));
    // Only the message of the question is used here; the dialog makes its own buttons, icon and
    // check box.
    message->SetLabel(Question().message);
    m_doNotShow->SetLabel(_("Do not show this message again"));
}

void zdxBMS_ShowConfirmDlg::OnYes(wxCommandEvent&)
{
    // Without a frame the answer reaches the caller through the modal result alone, and the state
    // of the check box is not passed on.
    if (m_frame)
        m_frame->Answer(true, m_doNotShow->GetValue());
    // The click is not skipped, so wxDialog does not handle the button a second time.
    EndModal(wxID_OK);
}

void zdxBMS_ShowConfirmDlg::OnNo(wxCommandEvent&)
{
    // The check box counts with No as well, so a refusal can also ask for the message not to
    // appear again.
    if (m_frame)
        m_frame->Answer(false, m_doNotShow->GetValue());
    EndModal(wxID_CANCEL);
}

// Describes the question as data, with a check box and Yes and No buttons matching the ones built
// above. Keep the two in step when either changes.
zdxMessageBoxExQuestion zdxBMS_ShowConfirmDlg::Question()
{
    zdxMessageBoxExQuestion question;
    question.message = _("Please note, a Binary (smart) compare of files may take an extended "
                         "amount\nof time to complete.\n\nAre you sure you want to continue?");
    question.buttons = zdxBoxStyle::kYesNo;
    question.icon = wxICON_INFORMATION;
    question.showCheck = true;
    return question;
}
