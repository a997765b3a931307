/*
 * Asks which of two or three merged files to save and under what names. ShowSaveMergeDialog drives
 * it in a fixed order: SetChoice loads names, flags and ticks, InitControls turns them into field
 * texts and enabled states, and after OK GetChoice copies the result back. The state of each file
 * lives in m_files, while the ticks live only in the check boxes. Fields are read back into
 * m_files when OK is pressed, and Browse writes to both at once. Files are numbered from 1 in the
 * public calls that take a number and from 0 in the arrays.
 */
#include "dialogs/CSaveMerge.h"

#include "dialogs/DialogCreation.h"

#include "appgui/FileDialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cwchar>
#include <vector>

namespace {

// Per file: label, check box, text field, browse button.
struct RowIds
{
    int label, check, field, browse;
};
// The numbers are not consecutive, so FileOfControl searches this table instead of calculating the
// row. The event table repeats the check box and browse ids as plain numbers; a change here has to
// be made there too.
constexpr RowIds k_rows[3] = {
    {17011, 17012, 17013, 17014}, {17015, 17016, 17017, 10018}, {17025, 10019, 10020, 10021}};
constexpr int k_displayBox = 17022;
constexpr int k_old = 17023;
constexpr int k_new = 17024;

// One more than the longest name, for the terminating null that OnBrowse relies on.
constexpr std::size_t k_bufferChars = CSaveMerge::kNameChars + 1;

// Limits a name to kNameChars characters so that it fits the buffer handed to the file chooser;
// shorter names pass unchanged.
wxString Cut(const wxString& name)
{
    return name.Left(CSaveMerge::kNameChars);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CSaveMerge, zdDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CSaveMerge, zdDialog)
    EVT_CHECKBOX(17012, CSaveMerge::OnCheck)
    EVT_CHECKBOX(17016, CSaveMerge::OnCheck)
    EVT_CHECKBOX(10019, CSaveMerge::OnCheck)
    EVT_BUTTON(17014, CSaveMerge::OnBrowse)
    EVT_BUTTON(10018, CSaveMerge::OnBrowse)
    EVT_BUTTON(10021, CSaveMerge::OnBrowse)
    EVT_BUTTON(wxID_OK, CSaveMerge::OnOk)
    EVT_BUTTON(wxID_CANCEL, CSaveMerge::OnCancel)
wxEND_EVENT_TABLE()
    // clang-format on

    CSaveMerge::CSaveMerge(int toRemote, int threeWay, wxWindow* parent, int id,
                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                           long style)
{
    Init();
    m_toRemote = toRemote;
    // Stored before Create, because CreateControls reads it to decide whether the third row is
    // hidden.
    m_threeWay = threeWay ? 1 : 0;
    Create(parent, id, caption, pos, size, style);
}

void CSaveMerge::Init()
{
    for (int f = 0; f < 3; ++f) {
        m_check[f] = nullptr;
        m_field[f] = nullptr;
        m_browse[f] = nullptr;
        m_label[f] = nullptr;
    }
    m_old = m_new = nullptr;
    m_ok = nullptr;
    // The chooser is called through this pointer; OnBrowse does nothing while it is null.
    m_chooser = ZD_GetSaveFileNameW;
}

bool CSaveMerge::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void CSaveMerge::CreateControls()
{
    const wxString labels[3] = {_("   Save first file"), _("   Save second file"),
                                _("   Save third file")};
    const wxString browse[3] = {_("&Browse"), _("B&rowse"), _("Bro&wse")};
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    for (int f = 0; f < 3; ++f) {
        m_label[f] = new wxStaticText(this, k_rows[f].label, labels[f]);
        top->Add(m_label[f], 0, wxLEFT | wxRIGHT | wxTOP, 5);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxEXPAND | wxALL, 5);
        m_check[f] =
            new wxCheckBox(this, k_rows[f].check, wxEmptyString, wxDefaultPosition, wxSize(20, -1));
        row->Add(m_check[f], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        m_field[f] = new wxTextCtrl(this, k_rows[f].field, wxEmptyString, wxDefaultPosition,
                                    wxSize(280, -1));
        row->Add(m_field[f], 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        m_browse[f] = new wxButton(this, k_rows[f].browse, browse[f]);
        row->Add(m_browse[f], 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* box = new wxStaticBoxSizer(
        new wxStaticBox(this, k_displayBox, _("Which files to display after save")), wxHORIZONTAL);
    top->Add(box, 0, wxEXPAND | wxALL, 5);
    // wxRB_GROUP starts the pair here, so Old and New exclude each other.
    m_old = new wxRadioButton(this, k_old, _("Old"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    box->Add(m_old, 0, wxALL, 5);
    m_new = new wxRadioButton(this, k_new, _("New"));
    box->Add(m_new, 0, wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    m_ok = new wxButton(this, wxID_OK, _("&OK"));
    buttons->Add(m_ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALL, 5);
    // The third row is built in both cases and merely hidden for two files, so its pointers are
    // valid either way. Check box and browse button are disabled too.
    if (!m_threeWay) {
        m_label[2]->Hide();
        m_check[2]->Hide();
        m_field[2]->Hide();
        m_browse[2]->Hide();
        m_check[2]->Disable();
        m_browse[2]->Disable();
    }
}

void CSaveMerge::setBooleanData(int remote1, int remote2, int remote3, unsigned short nonText1,
                                unsigned short nonText2, unsigned short nonText3, int url1,
                                int url2, int url3, int alias1, int alias2, int alias3)
{
    const int remote[3] = {remote1, remote2, remote3};
    const unsigned short nonText[3] = {nonText1, nonText2, nonText3};
    const int url[3] = {url1, url2, url3};
    const int alias[3] = {alias1, alias2, alias3};
    for (int f = 0; f < 3; ++f) {
        m_files[f].remote = remote[f];
        m_files[f].nonText = nonText[f];
        m_files[f].urlDownload = url[f];
        m_files[f].alias = alias[f];
    }
}

void CSaveMerge::set_fnames(const wchar_t* name1, const wchar_t* name2, const wchar_t* name3)
{
    const wchar_t* names[3] = {name1, name2, name3};
    for (int f = 0; f < 3; ++f) {
        // A null name means "leave this file alone": both the stored name and the field keep what
        // they had.
        if (!names[f])
            continue;
        m_files[f].name = Cut(names[f]);
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        if (m_field[f])
            m_field[f]->ChangeValue(m_files[f].name);
    }
}

// The member pointer selects which string of FileData is written, so one loop serves the remote,
// page and alias names. These are stored at full length; only the local names go through Cut.
void CSaveMerge::SetNames(wxString FileData::*field, const wxString& n1, const wxString& n2,
                          const wxString& n3)
{
    const wxString* names[3] = {&n1, &n2, &n3};
    for (int f = 0; f < 3; ++f)
        m_files[f].*field = *names[f];
}

void CSaveMerge::GetNames(wxString FileData::*field, wxString& n1, wxString& n2, wxString& n3) const
{
    wxString* names[3] = {&n1, &n2, &n3};
    for (int f = 0; f < 3; ++f)
        *names[f] = m_files[f].*field;
}

void CSaveMerge::set_FtpNames(const wxString& n1, const wxString& n2, const wxString& n3)
{
    SetNames(&FileData::remoteName, n1, n2, n3);
}

void CSaveMerge::get_FtpNames(wxString& n1, wxString& n2, wxString& n3) const
{
    GetNames(&FileData::remoteName, n1, n2, n3);
}

void CSaveMerge::set_PageNames(const wxString& n1, const wxString& n2, const wxString& n3)
{
    SetNames(&FileData::pageName, n1, n2, n3);
}

void CSaveMerge::get_PageNames(wxString& n1, wxString& n2, wxString& n3) const
{
    GetNames(&FileData::pageName, n1, n2, n3);
}

void CSaveMerge::set_AliasNames(const wxString& n1, const wxString& n2, const wxString& n3)
{
    SetNames(&FileData::aliasName, n1, n2, n3);
}

void CSaveMerge::get_AliasNames(wxString& n1, wxString& n2, wxString& n3) const
{
    GetNames(&FileData::aliasName, n1, n2, n3);
}

// Takes 1 to 3 and gives an empty string for anything else. For a remote file it returns the
// remote name, otherwise the local one: file 3 reads m_files[2].
wxString CSaveMerge::get_Name(int file) const
{
    if (file < 1 || file > 3)
        return wxString();
    const FileData& data = m_files[file - 1];
    return data.remote ? data.remoteName : data.name;
}

bool CSaveMerge::IsChecked(int file) const
{
    // The tests run from left to right, so the range check protects the array index and the
    // pointer check protects the call. A file out of range, without a row or without a control
    // counts as not ticked.
    return file >= 1 && file <= 3 && HasRow(file - 1) && m_check[file - 1] &&
           m_check[file - 1]->GetValue();
}

void CSaveMerge::SetChecked(int file, bool checked)
{
    if (file >= 1 && file <= 3 && HasRow(file - 1) && m_check[file - 1])
        m_check[file - 1]->SetValue(checked);
}

// Must run after SetChoice: set_fnames has put local names in the fields, and here a remote file's
// field gets its remote name instead. Setting a check box from code sends no event, so OnCheck has
// not run and the rows and OK button are brought up to date here.
void CSaveMerge::InitControls()
{
    for (int f = 0; f < 3; ++f) {
        if (!HasRow(f))
            continue;
        m_field[f]->ChangeValue(m_files[f].remote ? m_files[f].remoteName : m_files[f].name);
        EnableRow(f);
    }
    m_new->SetValue(true);
    UpdateOk();
}

void CSaveMerge::EnableRow(int file)
{
    // A name can be edited only for a ticked file that is not remote. The check box itself stays
    // usable, so a remote file can still be ticked or left out.
    const bool editable = !m_files[file].remote && m_check[file]->GetValue();
    m_field[file]->Enable(editable);
    m_browse[file]->Enable(editable);
}

void CSaveMerge::UpdateOk()
{
    // OK needs at least one ticked file; a row that does not exist counts as unticked.
    m_ok->Enable(IsChecked(1) || IsChecked(2) || IsChecked(3));
}

int CSaveMerge::FileOfControl(int id) const
{
    for (int f = 0; f < 3; ++f) {
        if (id == k_rows[f].check || id == k_rows[f].browse)
            return f;
    }
    // The result is a row from 0, so -1 marks an id that is neither a check box nor a browse
    // button; callers test for it before indexing.
    return -1;
}

void CSaveMerge::OnCheck(wxCommandEvent& event)
{
    const int file = FileOfControl(event.GetId());
    UpdateOk();
    if (file >= 0 && HasRow(file))
        EnableRow(file);
}

void CSaveMerge::OnBrowse(wxCommandEvent& event)
{
    const int file = FileOfControl(event.GetId());
    if (file < 0 || !HasRow(file) || !m_chooser)
        return;
    // The name changes only when the user picks one.
    std::vector<wchar_t> buffer(k_bufferChars, L'\0');
    const wxString current = Cut(m_files[file].name);
    // Copies at most kNameChars characters into a buffer one longer and filled with nulls, so the
    // text is terminated even at full length.
    std::wcsncpy(buffer.data(), current.wc_str(), CSaveMerge::kNameChars);
    wxString path = m_field[file]->GetValue();
    // The chooser gets the file number counted from 1, the field's present text and the buffer
    // holding the stored name. A false result leaves both name and field as they were.
    if (!m_chooser(static_cast<unsigned char>(file + 1), path, buffer.data()))
        return;
    // The chooser may have filled the buffer to its last place, so the end is marked again before
    // it is read as a string.
    buffer.back() = L'\0';
    m_files[file].name = Cut(buffer.data());
    m_field[file]->ChangeValue(m_files[file].name);
}

void CSaveMerge::OnOk(wxCommandEvent&)
{
    for (int f = 0; f < 3; ++f) {
        if (!HasRow(f))
            continue;
        const wxString text = Cut(m_field[f]->GetValue());
        // A remote text file shows its remote name in the field, and copying that would overwrite
        // the local name, so it is left out. A local file, or a remote one with nonText set, takes
        // the field's text, ticked or not.
        if (m_files[f].nonText || !m_files[f].remote)
            m_files[f].name = text;
    }
    EndModal(wxID_OK);
}

void CSaveMerge::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

// Works on controls that already exist: SetChecked silently ignores a tick for a missing row.
void CSaveMerge::SetChoice(const stSaveMergeChoice& choice)
{
    const stSaveMergeFile* f = choice.files;
    setBooleanData(f[0].remote, f[1].remote, f[2].remote, f[0].nonText, f[1].nonText, f[2].nonText,
                   f[0].urlDownload, f[1].urlDownload, f[2].urlDownload, f[0].alias, f[1].alias,
                   f[2].alias);
    set_fnames(f[0].name.wc_str(), f[1].name.wc_str(), f[2].name.wc_str());
    set_FtpNames(f[0].remoteName, f[1].remoteName, f[2].remoteName);
    set_PageNames(f[0].pageName, f[1].pageName, f[2].pageName);
    set_AliasNames(f[0].aliasName, f[1].aliasName, f[2].aliasName);
    for (int file = 1; file <= 3; ++file)
        SetChecked(file, f[file - 1].checked);
}

// Writes back only the tick and the four names; the flags in choice stay as the caller set them.
// In a row that does not exist the tick comes back false.
void CSaveMerge::GetChoice(stSaveMergeChoice& choice) const
{
    for (int f = 0; f < 3; ++f) {
        stSaveMergeFile& file = choice.files[f];
        file.checked = IsChecked(f + 1);
        file.name = m_files[f].name;
        file.remoteName = m_files[f].remoteName;
        file.pageName = m_files[f].pageName;
        file.aliasName = m_files[f].aliasName;
    }
}

bool ShowSaveMergeDialog(wxWindow* parent, stSaveMergeChoice& choice)
{
    // Saving to the servers asks for the files to send.
    CSaveMerge dialog(choice.toRemote, choice.threeWay ? 1 : 0, parent, 17010,
                      choice.toRemote ? _("Select File to be saved on FTP...") : _("Save files"));
    dialog.SetChoice(choice);
    dialog.InitControls();
    // On any result but OK the caller's choice is left unchanged, since GetChoice is the only step
    // that writes to it.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.GetChoice(choice);
    return true;
}
