/*
 * Builds and runs a modal password prompt whose state lives in m_password rather than in the text
 * field. Ask constructs the dialog, which clears its members, creates its controls through Create
 * and then stores the caller's text. From then on each text change copies the field into
 * m_password and refreshes the OK button, so the handlers that end the dialog only pass a result
 * code. Ask hands the text and the answer back once ShowModal returns.
 */
#include "dialogs/Passwordrequired.h"

#include "dialogs/DialogCreation.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(Passwordrequired, zdDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(Passwordrequired, zdDialog)
    EVT_INIT_DIALOG(Passwordrequired::OnInitDialog)
    EVT_WINDOW_DESTROY(Passwordrequired::OnDestroy)
    EVT_TEXT(Passwordrequired::kFieldId, Passwordrequired::OnPasswordTextChange)
    EVT_BUTTON(Passwordrequired::kOkId, Passwordrequired::OnBtnOkClick)
    EVT_BUTTON(Passwordrequired::kCancelId, Passwordrequired::OnBtnCancelClick)
wxEND_EVENT_TABLE()
    // clang-format on

    Passwordrequired::Passwordrequired(const wxString& password, bool repack, wxWindow* parent,
                                       int id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    // The order matters: Init nulls the control pointers and clears m_repack, so it must precede
    // both the assignment and Create. Create reads m_repack to choose the title, so the flag has
    // to be set by then.
    Init();
    m_repack = repack;
    Create(parent, id, caption, pos, size, style);
    m_password = password;
}

int Passwordrequired::Ask(wxWindow* parent, bool repack, wxString& password)
{
    Passwordrequired dialog(
        password, repack, parent, kDialogId, _("Password required to read archive!"),
        wxDefaultPosition, wxSize(400, 300),
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    const int answer = dialog.ShowModal();
    // The text is copied back on Cancel too, so a caller must look at the answer before using it.
    password = dialog.m_password;
    // Folds every result other than kOk into kCancel, so callers have just two values to handle.
    return answer == kOk ? kOk : kCancel;
}

void Passwordrequired::Init()
{
    m_label = nullptr;
    m_passwordField = nullptr;
    m_okButton = nullptr;
    m_cancelButton = nullptr;
    m_password = wxGetTranslation(wxEmptyString);
    m_repack = false;
}

bool Passwordrequired::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    if (!CreateDialogWithControls(
            *this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, "dialog"))
        return false;
    // Replaces whatever caption was passed in, including the one Ask supplies. It comes before
    // WidenForTitle so that call works with the final title.
    if (m_repack)
        SetTitle(_("Password required to repack archive!"));
    WidenForTitle(*this);
    return true;
}

void Passwordrequired::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_label = new wxStaticText(this, kLabelId, _("Password:"));
    top->Add(m_label, 0, wxALL, 5);
    m_passwordField = new wxTextCtrl(this, kFieldId, wxEmptyString, wxDefaultPosition,
                                     wxSize(250, -1), wxWANTS_CHARS | wxTE_PASSWORD);
    top->Add(m_passwordField, 0, wxGROW | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxGROW | wxALL, 5);
    // The spacer has proportion 1 and takes the spare width, which keeps both buttons at the right
    // edge when the dialog is resized.
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_okButton = new wxButton(this, kOkId, _("&OK"));
    buttons->Add(m_okButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_cancelButton = new wxButton(this, kCancelId, _("&Cancel"));
    buttons->Add(m_cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    Bind(wxEVT_DESTROY, &Passwordrequired::OnDestroy, this, kDialogId);
    // Mouse and key events do not propagate from a child to its parent window, so the handlers are
    // bound on each control separately.
    m_label->Bind(wxEVT_MOTION, &Passwordrequired::OnArrowMotion, this);
    m_passwordField->Bind(wxEVT_MOTION, &Passwordrequired::OnArrowMotion, this);
    m_passwordField->Bind(wxEVT_KEY_UP, &Passwordrequired::OnTextKeyUp, this);
    m_okButton->Bind(wxEVT_MOTION, &Passwordrequired::OnArrowMotion, this);
    m_cancelButton->Bind(wxEVT_MOTION, &Passwordrequired::OnArrowMotion, this);
}

void Passwordrequired::UpdateOKBtnState()
{
    // The pointer is null from Init until CreateControls has made the button.
    if (m_okButton)
        m_okButton->Enable(!m_password.empty());
}

void Passwordrequired::OnInitDialog(wxInitDialogEvent& event)
{
    SetCursor(wxCursor(wxCURSOR_ARROW));
    // Sets the first state of OK from m_password, before any text change has occurred.
    UpdateOKBtnState();
    event.Skip();
}

void Passwordrequired::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
}

void Passwordrequired::OnPasswordTextChange(wxCommandEvent& event)
{
    m_password = m_passwordField->GetValue();
    UpdateOKBtnState();
    event.Skip();
}

void Passwordrequired::OnBtnOkClick(wxCommandEvent&)
{
    EndModal(kOk);
}

void Passwordrequired::OnBtnCancelClick(wxCommandEvent&)
{
    EndModal(kCancel);
}

// Return ends the dialog with OK even while OK is disabled.
void Passwordrequired::OnTextKeyUp(wxKeyEvent& event)
{
    // 13 is WXK_RETURN. The keypad Enter key has a different code in wxWidgets and falls through
    // to Skip like other keys.
    if (event.GetKeyCode() == 13) {
        EndModal(kOk);
        return;
    }
    event.Skip();
}

void Passwordrequired::OnArrowMotion(wxMouseEvent& event)
{
    SetCursor(wxCursor(wxCURSOR_ARROW));
    event.Skip();
}
