#include "ORVThemes/wx/manager/dlgNewTheme.h"

#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeManagerModel.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(dlgNewTheme, wxDialog);

wxBEGIN_EVENT_TABLE(dlgNewTheme, wxDialog) EVT_TEXT(dlgNewTheme::ID_NAME, dlgNewTheme::OnEditName)
    EVT_BUTTON(wxID_OK, dlgNewTheme::OnButtonOk) wxEND_EVENT_TABLE()

        dlgNewTheme::dlgNewTheme(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void dlgNewTheme::Init()
{
    selectedTheme_ = nullptr;
    nameField_ = nullptr;
    themeChoice_ = nullptr;
    okButton_ = nullptr;
}

bool dlgNewTheme::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    for (const auto& item : ThemeLibrary::Get())
        themeChoice_->Append(wxString::FromUTF8(item->name_),
                             static_cast<void*>(item->editedTheme_.get()));
    okButton_->Enable(false);
    return true;
}

void dlgNewTheme::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Theme name:")), 0,
               wxLEFT | wxRIGHT | wxTOP, 5);
    nameField_ = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition, wxSize(250, -1), 0,
                                wxDefaultValidator, "text");
    sizer->Add(nameField_, 0, wxEXPAND | wxALL, 5);
    sizer->Add(
        new wxStaticText(this, wxID_STATIC, wxGetTranslation("Copy existing theme settings:")), 0,
        wxLEFT | wxRIGHT | wxTOP, 5);
    themeChoice_ = new wxChoice(this, ID_THEME, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, "choice");
    sizer->Add(themeChoice_, 0, wxEXPAND | wxALL, 5);
    sizer->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    okButton_ = new wxButton(this, wxID_OK, wxGetTranslation("&OK"));
    okButton_->SetDefault();
    buttons->AddButton(okButton_);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("Cancel")));
    buttons->Realize();
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxTOP | wxBOTTOM, 5);
}

void dlgNewTheme::ShowDuplicateNameMessageBox(wxWindow*)
{
    ThemeManagerModel::ShowDuplicateNameMessageBox();
}

void dlgNewTheme::OnEditName(wxCommandEvent& event)
{
    okButton_->Enable(!event.GetString().empty() && themeChoice_->GetSelection() != wxNOT_FOUND);
}

void dlgNewTheme::OnButtonOk(wxCommandEvent&)
{
    const int selection = themeChoice_->GetSelection();
    if (selection == wxNOT_FOUND || static_cast<unsigned>(selection) >= themeChoice_->GetCount()) {
        EndModal(wxID_CANCEL);
        return;
    }
    selectedTheme_ = static_cast<const Theme*>(themeChoice_->GetClientData(selection));
    themeName_ = nameField_->GetValue().utf8_string();
    const std::string problem = ThemeManagerModel::NameProblem(themeName_);
    if (!themeName_.empty() && !problem.empty()) {
        if (problem == ThemeManagerModel::DUPLICATE_NAME_MESSAGE)
            ShowDuplicateNameMessageBox(this);
        else
            ZDxMessageBox(wxGetTranslation(problem.c_str()).wc_str(), zdxBoxStyle::kOkCentre,
                          "Error");
        nameField_->SelectAll();
        nameField_->SetFocus();
        return;
    }
    EndModal(selectedTheme_ && !themeName_.empty() ? wxID_OK : wxID_CANCEL);
}

} // namespace orvThemes
