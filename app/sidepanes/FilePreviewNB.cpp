/*
 * Builds a notebook with a single page, a check box and a button in a row above a read-only text
 * control, and fills that text through FilePreviewReader. The constructor creates the window
 * before the controls, because the page needs it as parent. Clicks on the two controls are passed
 * to the zdxSidePaneFrame; with a null frame they change nothing outside the pane.
 */
#include "sidepanes/FilePreviewNB.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvButton.h"
#include "ORVThemes/wx/orvCheckBox.h"
#include "ORVThemes/wx/orvPanel.h"
#include "ORVThemes/wx/orvTextCtrl.h"
#include "sidepanes/model/SidePaneLinks.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

constexpr int kShowAutoId = 10404;
constexpr int kHideId = 10405;

} // namespace

FilePreviewNB::FilePreviewNB(wxWindow* parent, zdxSidePaneFrame* frame, wxWindowID id,
                             const wxPoint& pos, const wxSize& size, long style)
    : m_frame(frame)
{
    orvThemes::orvAuiNotebook::Create(parent, id, pos, size, style);
    CreateControls();
    PostCreate(3);
}

void FilePreviewNB::CreateControls()
{
    auto* page = new orvThemes::orvPanel(0, this, 10403, wxDefaultPosition, wxDefaultSize,
                                         wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    auto* top = new wxFlexGridSizer(1, 3, 0, 0);
    top->AddGrowableRow(0);
    // Column 2 takes the spare width, so the right-aligned button stays at the page's edge while
    // the check box keeps its own width.
    top->AddGrowableCol(2);
    sizer->Add(top, 0, wxEXPAND);
    m_showAutoCheck = new orvThemes::orvCheckBox(0, page, kShowAutoId, _("Show Automatically"));
    m_showAutoCheck->SetValue(false);
    top->Add(m_showAutoCheck, 0, wxEXPAND | wxALL, 5);
    top->Add(0, 5, 0, wxEXPAND | wxALL, 5);
    m_hideButton = new orvThemes::orvButton(0, page, kHideId, _("Hide"));
    top->Add(m_hideButton, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* lower = new wxBoxSizer(wxVERTICAL);
    sizer->Add(lower, 1, wxEXPAND);
    m_textPanel =
        new wxPanel(page, 10000, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    lower->Add(m_textPanel, 1, wxEXPAND);
    auto* textSizer = new wxBoxSizer(wxVERTICAL);
    m_textPanel->SetSizer(textSizer);
    // wxTE_DONTWRAP with wxHSCROLL keeps each line of the file on one row; long lines scroll
    // sideways.
    m_previewText = new orvThemes::orvTextCtrl(
        2, m_textPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
        wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL | wxTE_DONTWRAP | wxNO_BORDER);
    textSizer->Add(m_previewText, 1, wxEXPAND);
    AddPage(page, _("Tab"), false);

    m_showAutoCheck->Bind(wxEVT_CHECKBOX, &FilePreviewNB::OnShowAutoCheckClick, this);
    m_hideButton->Bind(wxEVT_BUTTON, &FilePreviewNB::OnHideButtonClick, this);

    page->Layout();
    // Layout has just run, so these are laid-out widths. With a check box of 130 and a button of
    // 75 this gives 225; if the sizer asks for 240, the maximum below becomes 240.
    m_minWidth = 20 + m_showAutoCheck->GetClientRect().width + m_hideButton->GetClientRect().width;
    // The borders around the check box and the button take more than those 20 pixels: a
    // narrower page lays the button over the end of the label.
    m_minWidth = std::max({m_minWidth, page->GetClientSize().x, sizer->GetMinSize().x});
    page->SetMinSize(wxSize(m_minWidth, -1));
    // The -1 values with wxSIZE_USE_EXISTING keep the position and height; just the width changes.
    page->SetSize(m_minWidth, -1, -1, -1, wxSIZE_USE_EXISTING);
    SetMinSize(wxSize(m_minWidth, -1));
    SetSize(m_minWidth, -1, -1, -1, wxSIZE_USE_EXISTING);
    UpdateTextFont();
}

void FilePreviewNB::SetPreviewFileText(const wchar_t* path)
{
    if (!m_previewText)
        return;
    if (!path) {
        m_previewText->SetValue(wxString());
        // The reader drops its path together with the text, so PreviewPath does not go on naming a
        // file that is no longer shown.
        m_reader.Forget();
        return;
    }
    // The reader fills a local string, and the control is written just for Outcome::Read, so any
    // other outcome leaves the old text standing.
    wxString text;
    if (m_reader.Read(path, text) == FilePreviewReader::Outcome::Read)
        m_previewText->SetValue(text);
}

void FilePreviewNB::SetAutoHideState(bool show)
{
    // SetValue sends no wxEVT_CHECKBOX, so OnShowAutoCheckClick does not run and the frame is not
    // handed the state back.
    if (m_showAutoCheck)
        m_showAutoCheck->SetValue(show);
}

void FilePreviewNB::UpdateTextFont()
{
    if (!m_previewText)
        return;
    const orvThemes::Compare* compare =
        orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    m_previewText->SetForegroundColour(orvThemes::wxCol(compare->textRelationalLines_));
    m_previewText->SetFont(orvThemes::GetWxFont(compare->textCompareFont_));
}

void FilePreviewNB::OnShowAutoCheckClick(wxCommandEvent& event)
{
    event.Skip();
    if (m_frame && m_showAutoCheck)
        m_frame->SetFilePreviewAutoHide(m_showAutoCheck->GetValue());
}

void FilePreviewNB::OnHideButtonClick(wxCommandEvent& event)
{
    event.Skip();
    if (m_frame && m_showAutoCheck)
        m_frame->HideFilePreviewPane();
}
