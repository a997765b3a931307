/*
 * Builds a one-line text dialog in code and hands the typed text over at OK. Both constructors
 * here run Init and then Create, which calls back into CreateControls once the window exists.
 * While the dialog is open the text lives in the control alone; OnOkClick copies it to m_filter,
 * where the caller reads it after the modal run.
 */
#include "dialogs/CSetFolderFiltersDlg.h"

#include "dialogs/DialogCreation.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSetFolderFiltersDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CSetFolderFiltersDlg, wxDialog)
    EVT_BUTTON(wxID_OK, CSetFolderFiltersDlg::OnOkClick) wxEND_EVENT_TABLE()

        CSetFolderFiltersDlg::CSetFolderFiltersDlg(wxWindow* parent, int id,
                                                   const wxString& caption, const wxPoint& pos,
                                                   const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

CSetFolderFiltersDlg::CSetFolderFiltersDlg(wxWindow* parent, const wxString& filter, int id,
                                           const wxString& caption, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
    // Comes after Create, which makes the field. ChangeValue sets the text without raising a text
    // event, and m_filter stays empty until OK.
    m_filterField->ChangeValue(filter);
}

void CSetFolderFiltersDlg::Init()
{
    // Stays null until CreateControls runs, so an object made by the default constructor has no
    // field before its Create call.
    m_filterField = nullptr;
}

bool CSetFolderFiltersDlg::Create(wxWindow* parent, int id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void CSetFolderFiltersDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    top->Add(new wxStaticText(this, 10342, _("Show only files that match the filter:")), 0, wxALL,
             5);
    auto* fieldBox = new wxBoxSizer(wxVERTICAL);
    top->Add(fieldBox, 0, wxGROW, 0);
    auto* fieldRow = new wxBoxSizer(wxHORIZONTAL);
    fieldBox->Add(fieldRow, 0, wxGROW | wxALL, 5);
    fieldRow->Add(5, 5, 0, wxGROW | wxALL, 5);
    m_filterField = new wxTextCtrl(this, 10333, wxEmptyString, wxDefaultPosition, wxSize(290, -1));
    // Proportion 1 gives the field the spare width when the user widens the dialog; 290 is its
    // starting width.
    fieldRow->Add(m_filterField, 1, wxGROW | wxALL, 5);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL),
             0, wxGROW | wxLEFT | wxRIGHT, 5);
    auto* buttonBox = new wxBoxSizer(wxVERTICAL);
    top->Add(buttonBox, 0, wxGROW | wxLEFT | wxRIGHT, 5);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonBox->Add(buttonRow, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    // Return in the field takes the filter as typed, as OK does.
    ok->SetDefault();
    buttonRow->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                   5);
}

void CSetFolderFiltersDlg::OnOkClick(wxCommandEvent& event)
{
    m_filter = m_filterField->GetValue();
    // Lets wxDialog's own OK handling run after the copy; without it the click would end here and
    // the dialog would stay open.
    event.Skip();
}
