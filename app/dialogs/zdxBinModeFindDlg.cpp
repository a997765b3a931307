#include "dialogs/zdxBinModeFindDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(zdxBinModeFindDlg, zdDialog);

namespace {

enum
{
    ID_FIND_TEXT = 10042,
    ID_ASCII = 10043,
    ID_MATCH_CASE = 10044,
    ID_UP = 10045,
    ID_DOWN = 10046,
    ID_FIND_NEXT = 10047
};

} // namespace

wxBEGIN_EVENT_TABLE(zdxBinModeFindDlg, zdDialog) EVT_CLOSE(zdxBinModeFindDlg::OnCloseWindow)
    EVT_CHECKBOX(ID_ASCII, zdxBinModeFindDlg::OnFindASCIICheck)
        EVT_BUTTON(ID_FIND_NEXT, zdxBinModeFindDlg::OnFindNextClick) wxEND_EVENT_TABLE()

            zdxBinModeFindDlg::zdxBinModeFindDlg(zdxBinFindTarget* frame, stBinFindParams*,
                                                 wxWindow* parent, const wxString&, int id,
                                                 const wxString& caption, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : m_frame(frame)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void zdxBinModeFindDlg::Init()
{
    m_label = nullptr;
    m_findText = nullptr;
    m_ascii = m_matchCase = nullptr;
    m_up = m_down = nullptr;
    m_findNext = m_close = nullptr;
}

bool zdxBinModeFindDlg::Create(wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    zdDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    m_down->SetValue(true);
    return true;
}

void zdxBinModeFindDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    auto* left = new wxBoxSizer(wxVERTICAL);
    top->Add(left, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* textRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(textRow, 1, wxEXPAND | wxALL, 5);
    m_label = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    textRow->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_findText = new wxTextCtrl(this, ID_FIND_TEXT);
    textRow->Add(m_findText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* hintRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(hintRow, 0, wxEXPAND | wxALL, 5);
    auto* hint = new wxStaticText(
        this, wxID_STATIC,
        _("HEX string should have two characters per byte and each byte\nmay be separated from "
          "another with a space:\nExample: FF FE FD or FFFEFD"));
    hintRow->Add(hint, 0, wxEXPAND | wxALL, 5);

    auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(optionsRow, 0, wxEXPAND | wxALL, 5);
    auto* checks = new wxBoxSizer(wxVERTICAL);
    optionsRow->Add(checks, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_ascii = new wxCheckBox(this, ID_ASCII, _("Find A&SCII"));
    checks->Add(m_ascii, 0, wxALL, 5);
    m_matchCase = new wxCheckBox(this, ID_MATCH_CASE, _("&Match Case"));
    m_matchCase->Disable();
    checks->Add(m_matchCase, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    optionsRow->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* direction =
        new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Direction")), wxHORIZONTAL);
    optionsRow->Add(direction, 0, wxEXPAND | wxALL, 5);
    m_up = new wxRadioButton(this, ID_UP, _("&Up            "), wxDefaultPosition, wxDefaultSize,
                             wxRB_GROUP);
    direction->Add(m_up, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_down = new wxRadioButton(this, ID_DOWN, _("&Down        "));
    direction->Add(m_down, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 0, wxALL, 5);
    m_findNext = new wxButton(this, ID_FIND_NEXT, _("&Find Next"));
    right->Add(m_findNext, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_close = new wxButton(this, wxID_CANCEL, _("&Close"));
    right->Add(m_close, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_label->SetLabel(_("Find what:"));
}

void zdxBinModeFindDlg::OnCloseWindow(wxCloseEvent&)
{
    EndModal(wxID_OK);
}

void zdxBinModeFindDlg::OnFindASCIICheck(wxCommandEvent&)
{
    m_matchCase->Enable(m_ascii->GetValue());
}

void zdxBinModeFindDlg::OnFindNextClick(wxCommandEvent&)
{
    stBinFindParams* params = m_frame ? m_frame->GetFindParams() : nullptr;
    if (!params)
        return;
    params->kind = m_ascii->GetValue() ? 1 : 0;
    params->matchCase = (m_matchCase->IsEnabled() && m_matchCase->GetValue()) ? 1 : 0;
    params->direction = m_down->GetValue() ? 1 : 0;
    params->pattern = m_findText->GetValue();
    m_frame->FindNext();
}
