/*
 * Shows a modal form for one file extension entry and passes what was typed to the shared
 * FileExtensionLists. The constructor builds the window and its controls, so the setters can fill
 * them before the dialog is shown. Adding is the default; for an edit, the caller gives both the
 * entry's type and its index, which together identify the entry when OK is pressed.
 */
#include "preferences/dlgAddFileExtension.h"

#include "preferences/model/FileExtensionLists.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The lists are held by reference and must outlive the dialog. Fitting to the sizer and centring
// come last and override the given size and position.
dlgAddFileExtension::dlgAddFileExtension(wxWindow* parent, FileExtensionLists& lists, int id,
                                         const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
    : m_lists(lists)
{
    // Keeps command events of the controls from climbing to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    zdDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    // The handler does not skip the event, so the stock OK handling does not run after it.
    Bind(wxEVT_BUTTON, &dlgAddFileExtension::OnOkClick, this, wxID_OK);
}

void dlgAddFileExtension::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Specify file type as:"));
    m_text = new wxRadioButton(group->GetStaticBox(), kTextId, _("Text file"), wxDefaultPosition,
                               wxSize(100, -1), wxRB_GROUP);
    m_binary = new wxRadioButton(group->GetStaticBox(), kBinaryId, _("Binary file"),
                                 wxDefaultPosition, wxSize(100, -1));
    // Neither type is preselected; SetFileTypeExtension marks one.
    m_text->SetValue(false);
    m_binary->SetValue(false);
    group->Add(m_text, 0, wxALL, 5);
    group->Add(m_binary, 0, wxALL, 5);
    top->Add(group, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* extensionRow = new wxBoxSizer(wxHORIZONTAL);
    extensionRow->Add(new wxStaticText(this, wxID_STATIC, _("Extension")), 0,
                      wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_extension =
        new wxTextCtrl(this, kExtensionId, wxString(), wxDefaultPosition, wxSize(125, -1));
    extensionRow->Add(m_extension, 1, wxEXPAND | wxALL, 5);
    top->Add(extensionRow, 0, wxALIGN_RIGHT | wxALL, 5);

    auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
    descriptionRow->Add(
        new wxStaticText(this, wxID_STATIC, _("Description"), wxDefaultPosition, wxSize(-1, 50)), 0,
        wxALL, 5);
    m_description = new wxTextCtrl(this, kDescriptionId, wxString(), wxDefaultPosition,
                                   wxSize(125, 50), wxTE_MULTILINE);
    descriptionRow->Add(m_description, 0, wxALL, 5);
    top->Add(descriptionRow, 0, wxALIGN_RIGHT | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    // Enter in the one-line extension field presses OK, while in the multi-line description it
    // starts a new line.
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizer(top);
}

// Also remembers the type as the list that SetEditMode's index refers to, so an edit needs this
// call as well.
void dlgAddFileExtension::SetFileTypeExtension(bool text)
{
    m_openedAsText = text;
    (text ? m_text : m_binary)->SetValue(true);
}

void dlgAddFileExtension::SetExtension(const wxString& extension)
{
    // ChangeValue sends no text event, unlike SetValue, so filling the field does not look like
    // typing.
    m_extension->ChangeValue(extension);
}

void dlgAddFileExtension::SetDescription(const wxString& description)
{
    m_description->ChangeValue(description);
}

void dlgAddFileExtension::SetEditMode(size_t index)
{
    m_editMode = true;
    m_editedIndex = index;
}

void dlgAddFileExtension::OnOkClick(wxCommandEvent&)
{
    const bool text = m_text->GetValue();
    // An edit passes the old type and the chosen one, since the user may switch it. Entry 3 opened
    // as text and changed to binary gives Edit(true, 3, false, ...).
    const FileExtensionLists::Outcome outcome =
        m_editMode ? m_lists.Edit(m_openedAsText, m_editedIndex, text, m_extension->GetValue(),
                                  m_description->GetValue())
                   : m_lists.Add(text, m_extension->GetValue(), m_description->GetValue());
    for (const wxString& message : outcome.messages)
        ZDxMessageBox(wxGetTranslation(message).wc_str(), zdxBoxStyle::kOkInformation);
    // A failed write is reported only when the lists changed; a refused entry shows just its
    // messages.
    if (outcome.changed && !m_lists.TableWritten())
        ErrorMsg(wxString::Format(_("The file extension table could not be written to \"%s\"."),
                                  m_lists.TablePath()));
    // The result is wxID_OK even after a refusal, so the caller cannot tell from it whether an
    // entry was stored.
    EndModal(wxID_OK);
}
