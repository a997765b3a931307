/*
 * Builds one message box whose wording, buttons and stored setting all depend on m_kind. The
 * constructors record the kind and any text before Create, because CreateControls reads them to
 * choose the heading, the spacer and whether Cancel shows. OK and Cancel both pass through
 * StoreCheck before ending the modal loop, but with a different argument, so that Cancel leaves
 * the setting for missing files untouched.
 */
#include "dialogs/zdxFileErrorDialog.h"

#include "dialogs/DialogCreation.h"

#include "Config/zdConfig.h"
#include "appgui/BuiltInBitmaps.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(zdxFileErrorDialog, wxDialog);

wxBEGIN_EVENT_TABLE(zdxFileErrorDialog, wxDialog) EVT_BUTTON(wxID_OK, zdxFileErrorDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, zdxFileErrorDialog::OnCancel) wxEND_EVENT_TABLE()

        namespace
{

    constexpr int ID_DO_NOT_SHOW = 10080;

} // namespace

zdxFileErrorDialog::zdxFileErrorDialog(wxWindow* parent, int id, const int& kind,
                                       const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    m_kind = kind;
    // Init does not touch m_kind, so setting the kind first is harmless; it has to be set before
    // Create.
    Init();
    Create(parent, id, caption, pos, size, style);
}

zdxFileErrorDialog::zdxFileErrorDialog(wxWindow* parent, const wxString& fileName, int id,
                                       const int& kind, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Init();
    // Set after Init, which resets m_fileName, and before Create, which puts it on the label.
    m_fileName = fileName;
    m_kind = kind;
    Create(parent, id, caption, pos, size, style);
}

zdxFileErrorDialog::zdxFileErrorDialog(wxWindow* parent, int id, const int& kind, wxString& message,
                                       const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    m_kind = kind;
    // Heading returns this text for KIND_MESSAGE while Create runs, so it must be stored by then.
    // Init leaves it alone.
    m_customMessage = message;
    Init();
    Create(parent, id, caption, pos, size, style);
}

void zdxFileErrorDialog::Init()
{
    m_fileNameStatic = nullptr;
    m_doNotShowCheck = nullptr;
    m_okButton = nullptr;
    m_cancelButton = nullptr;
    m_fileName = _("");
}

bool zdxFileErrorDialog::Create(wxWindow* parent, int id, const wxString& caption,
                                const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialogWithControls(
        *this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, "dialog");
}

// Chooses the first line of text from m_kind. In the untranslated wording, KIND_FILE gives "Cannot
// open file:" and KIND_FOLDER "Cannot open folder:".
wxString zdxFileErrorDialog::Heading() const
{
    switch (m_kind) {
    case KIND_FILE:
        return _("Cannot open ") + _("file:");
    case KIND_FOLDER:
        return _("Cannot open ") + _("folder:");
    case KIND_MESSAGE:
        return m_customMessage;
    default:
        return _("Cannot open ");
    }
}

void zdxFileErrorDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row1, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* pictureBox = new wxBoxSizer(wxVERTICAL);
    row1->Add(pictureBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* picture =
        new wxStaticBitmap(this, wxID_STATIC, wxNullBitmap, wxDefaultPosition, wxSize(34, 34));
    pictureBox->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    row1->Add(texts, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* heading = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    texts->Add(heading, 0, wxALL, 5);
    texts->Add(5, 3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_fileNameStatic = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    texts->Add(m_fileNameStatic, 0, wxALL, 5);
    texts->Add(5, 3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* reason = new wxStaticText(this, wxID_STATIC,
                                    _("It may not exist or it may be locked by another program."));
    texts->Add(reason, 0, wxALL, 5);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row2, 1, wxEXPAND | wxALL, 5);
    m_doNotShowCheck = new wxCheckBox(this, ID_DO_NOT_SHOW, wxEmptyString);
    m_doNotShowCheck->SetValue(false);
    row2->Add(m_doNotShowCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row2->Add(50, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row2->Add(100, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_okButton = new wxButton(this, wxID_OK, _("OK"));
    row2->Add(m_okButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_cancelButton = new wxButton(this, wxID_CANCEL, _("Cancel"));
    row2->Add(m_cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_doNotShowCheck->SetLabel(_("Do not show this message again"));
    picture->SetBitmap(GetBitmapFromName("ICON_INFORM"));
    heading->SetLabel(Heading());
    m_fileNameStatic->SetLabel(m_fileName);
    // The index counts the items in the order they were added: 0 the check box, 1 the 50-wide
    // spacer, 2 the 100-wide spacer, 3 OK, 4 Cancel. A message keeps the narrow spacer, as Cancel
    // is shown too; the other kinds keep the wide one. An item added ahead of the spacers would
    // shift these numbers.
    row2->Remove(m_kind == KIND_MESSAGE ? 2 : 1);
    if (m_kind == KIND_MESSAGE) {
        reason->Hide();
        m_cancelButton->Show();
    } else {
        m_cancelButton->Hide();
    }
    m_okButton->SetFocus();
}

// Needs the controls, so it may be called only after Create has succeeded. It changes the label
// but not m_fileName.
void zdxFileErrorDialog::SetFileName(const wxString& name)
{
    m_fileNameStatic->SetLabel(name);
    wxClientDC dc(this);
    // Measures with the dialog's own font; a different font would give a different width.
    dc.SetFont(GetFont());
    const int width = dc.GetMultiLineTextExtent(name).GetWidth();
    if (GetSizer()) {
        // The width is that of the widest line plus 100: a widest line of 600 pixels asks for at
        // least 700. The -1 sets no minimum height, and Fit then applies the result.
        GetSizer()->SetMinSize(width + 100, -1);
        GetSizer()->Fit(this);
    }
    Centre(wxBOTH);
}

// Writes the box's state to the setting that belongs to m_kind. A ticked box stores false and an
// unticked one stores true. KIND_MESSAGE stores on either button, the other kinds only when always
// is true, which is the OK path.
void zdxFileErrorDialog::StoreCheck(bool always)
{
    zdConfig* settings = zdConfig::Instance();
    const bool showAgain = !m_doNotShowCheck->GetValue();
    if (m_kind == KIND_MESSAGE)
        settings->m_showMessageIfRemoveDuplicates = showAgain;
    else if (always)
        settings->m_showMessageIfFileDoesNotExist = showAgain;
}

void zdxFileErrorDialog::OnOK(wxCommandEvent&)
{
    StoreCheck(true);
    EndModal(wxID_OK);
}

void zdxFileErrorDialog::OnCancel(wxCommandEvent&)
{
    StoreCheck(false);
    EndModal(wxID_CANCEL);
}
