/*
 * Asks for the two texts that mark the start and end of a range of lines to ignore. The fields
 * exist only once Create has run, so the setters may be called only after it, while the results
 * are read from the public strings. Those strings change on OK alone; the setters touch just the
 * fields. Both button handlers pass the click on to wxDialog, which closes the dialog.
 */
#include "dialogs/dlgMoreIgnoreOptions.h"

#include "dialogs/DialogCreation.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(dlgMoreIgnoreOptions, zdDialog);

wxBEGIN_EVENT_TABLE(dlgMoreIgnoreOptions, zdDialog)
    EVT_BUTTON(wxID_OK, dlgMoreIgnoreOptions::OnOkClick)
        EVT_BUTTON(wxID_CANCEL, dlgMoreIgnoreOptions::OnCancelClick) wxEND_EVENT_TABLE()

            namespace
{

    // These constants serve twice in CreateControls: as translation keys when the labels are
    // built, and as the final label texts.
    const char* const kFromLabel = "...from line beginning with:";
    const char* const kToLabel = "...to line beginning with:";

} // namespace

dlgMoreIgnoreOptions::dlgMoreIgnoreOptions(wxWindow* parent, int id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    // Has to come before Create: Init sets the field pointers to null, and in the other order it
    // would wipe out the ones CreateControls stored.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void dlgMoreIgnoreOptions::Init()
{
    m_fromField = nullptr;
    m_toField = nullptr;
    m_fromLine.clear();
    m_toLine.clear();
}

bool dlgMoreIgnoreOptions::Create(wxWindow* parent, int id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void dlgMoreIgnoreOptions::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* range =
        new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Ignore all lines:")), wxVERTICAL);
    top->Add(range, 0, wxGROW | wxALL, 5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    range->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Labels and fields are two separate stacks side by side, so a label lines up with its field
    // only through the borders and centring. A change to one stack's borders needs a look at the
    // other.
    auto* labels = new wxBoxSizer(wxVERTICAL);
    grid->Add(labels, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
    auto* fromLabel = new wxStaticText(this, wxID_STATIC, wxGetTranslation(kFromLabel));
    labels->Add(fromLabel, 0, wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, 10);
    auto* toLabel = new wxStaticText(this, wxID_STATIC, wxGetTranslation(kToLabel));
    labels->Add(toLabel, 0, wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, 10);
    auto* fields = new wxBoxSizer(wxVERTICAL);
    grid->Add(fields, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    m_fromField = new wxTextCtrl(this, 10002, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    fields->Add(m_fromField, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_toField = new wxTextCtrl(this, 10003, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    fields->Add(m_toField, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    // AddButton just records the buttons; Realize puts them into the sizer in the platform's usual
    // order.
    buttons->Realize();

    // The same texts in every language.
    fromLabel->SetLabel(kFromLabel);
    toLabel->SetLabel(kToLabel);
}

void dlgMoreIgnoreOptions::SetFromLine(const wxString& text)
{
    // Changes the visible text, not m_fromLine, which takes it over when OK is clicked.
    m_fromField->SetValue(text);
}

void dlgMoreIgnoreOptions::SetToLine(const wxString& text)
{
    m_toField->SetValue(text);
}

void dlgMoreIgnoreOptions::OnOkClick(wxCommandEvent& event)
{
    // The texts are stored as typed, neither trimmed nor checked, so an empty field gives an empty
    // string.
    m_fromLine = m_fromField->GetValue();
    m_toLine = m_toField->GetValue();
    event.Skip();
}

void dlgMoreIgnoreOptions::OnCancelClick(wxCommandEvent& event)
{
    // Nothing is copied, so the result strings keep their earlier values. Without Skip the button
    // would not close the dialog.
    event.Skip();
}
