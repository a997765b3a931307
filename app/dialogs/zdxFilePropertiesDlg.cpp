/*
 * Builds a grid of captions and values from one table and keeps a single shared dialog reachable
 * through instance_. Create makes the window and its rows and registers the object; the destructor
 * takes the registration back. The setters in the class go through SetRow, whose row number
 * indexes both kRows and m_values.
 */
#include "dialogs/zdxFilePropertiesDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kCloseId = 10396;
constexpr int kTimerId = 6000;

// Caption (with the blanks that line the values up), caption id, value id.
struct Row
{
    const char* caption;
    int captionId;
    int valueId;
};
// The order is fixed by the row numbers the setters pass: SetFileName writes row 0,
// SetFilePermission row 6. wxTRANSLATE merely marks the captions for the catalogue; CreateControls
// looks the translation up when the dialog is built.
const Row kRows[7] = {
    {wxTRANSLATE("Name:           "), 10388, 10389},
    {wxTRANSLATE("Type:             "), 10390, 10391},
    {wxTRANSLATE("Size:              "), 10392, 10393},
    {wxTRANSLATE("Location:       "), 10394, 10395},
    {wxTRANSLATE("Accessed:      "), 13000, 13001},
    {wxTRANSLATE("Modified:       "), 13002, 13003},
    {wxTRANSLATE("Permission:   "), 13004, 13005},
};

} // namespace

zdxFilePropertiesDlg* zdxFilePropertiesDlg::instance_ = nullptr;

zdxFilePropertiesDlg* zdxFilePropertiesDlg::Instance()
{
    if (!instance_) {
        auto* dialog = new zdxFilePropertiesDlg();
        instance_ = dialog;
        dialog->Create(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, _("sample.txt Properties"));
    }
    return instance_;
}

// Makes no window. Until Create has run, the entries of m_values are null and neither SetRow nor
// RowValue may be called.
zdxFilePropertiesDlg::zdxFilePropertiesDlg() : m_timer(this, kTimerId) {}

zdxFilePropertiesDlg::zdxFilePropertiesDlg(wxWindow* parent, const wxString& caption,
                                           const wxString& kept, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : zdxFilePropertiesDlg()
{
    Create(parent, caption, id, pos, size, style);
    m_kept = kept;
}

// The dialog goes with its parent: the next Instance must not find it.
zdxFilePropertiesDlg::~zdxFilePropertiesDlg()
{
    // Create registers whichever dialog was created last, so an older one being destroyed must not
    // clear a newer one's pointer.
    if (instance_ == this)
        instance_ = nullptr;
}

bool zdxFilePropertiesDlg::Create(wxWindow* parent, const wxString& caption, wxWindowID id,
                                  const wxPoint& pos, const wxSize& size, long style)
{
    // Keeps command events, such as the skipped Close click, from travelling on to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->Fit(this);
    Centre(wxBOTH);
    // Limits later resizing by the user, whatever size Fit arrived at.
    SetMinSize(wxSize(450, 380));
    instance_ = this;
    return true;
}

void zdxFilePropertiesDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    for (size_t i = 0; i < m_values.size(); ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(row, 0, wxALL, 5);
        auto* captionGroup = new wxBoxSizer(wxHORIZONTAL);
        row->Add(captionGroup, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        captionGroup->Add(
            new wxStaticText(this, kRows[i].captionId, wxGetTranslation(kRows[i].caption)), 0,
            (i == 0 ? int(wxEXPAND) : int(wxALIGN_CENTER_VERTICAL)) | wxALL, 5);
        auto* valueGroup = new wxBoxSizer(wxHORIZONTAL);
        row->Add(valueGroup, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_values[i] = new wxStaticText(this, kRows[i].valueId, wxString());
        valueGroup->Add(m_values[i], 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* close = new wxButton(this, kCloseId, _("&Close"));
    buttons->Add(close, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    close->Bind(wxEVT_BUTTON, &zdxFilePropertiesDlg::OnButtonCloseClick, this);
}

void zdxFilePropertiesDlg::SetRow(size_t row, const wxString& text)
{
    // SetLabelText escapes ampersands, so a file called "a&b.txt" shows its ampersand instead of
    // losing it as a mnemonic mark. The row must be 0 to 6, as the index is not checked.
    m_values[row]->SetLabelText(text);
}

wxString zdxFilePropertiesDlg::RowValue(size_t row) const
{
    // GetLabelText undoes that escaping, so the caller reads back "a&b.txt" as it was set.
    return m_values[row]->GetLabelText();
}

void zdxFilePropertiesDlg::OnButtonCloseClick(wxCommandEvent& event)
{
    Close();
    event.Skip();
}
