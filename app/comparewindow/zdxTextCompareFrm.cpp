#include "comparewindow/zdxTextCompareFrm.h"

#include "ORVThemes/ControlMetrics.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "comparewindow/model/CodePageMenu.h"
#include "comparewindow/zdxComboBox.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

// The encoding buttons of panes 1 to 3.
constexpr int kFirstCodeButtonId = 12025;

} // namespace

zdxTextCompareFrm::zdxTextCompareFrm(wxWindow* parent, int pane, PathHandler onPath,
                                     CodeHandler onCode)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "TextFrame"),
      m_pane(pane)
{
    m_code = new wxButton(this, kFirstCodeButtonId + pane - 1, "ANSI", wxDefaultPosition,
                          wxDefaultSize, wxBU_EXACTFIT);
    m_code->Bind(wxEVT_BUTTON, [onCode](wxCommandEvent&) { onCode(); });
    auto* outline = new orvThemes::orvComboBoxOutlineContainer(
        this, wxID_ANY, wxSize(-1, orvThemes::GetComboBoxHeight()));
    m_combo = new zdxComboBox(outline, wxID_ANY, std::move(onPath));
    outline->Init(m_combo);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_code, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    sizer->Add(outline, 1, wxALIGN_CENTER_VERTICAL);
    SetSizer(sizer);
}

wxString zdxTextCompareFrm::GetFileName() const
{
    return m_combo->GetPath();
}

void zdxTextCompareFrm::SetCodeLabel(int encoding)
{
    for (const stCodePageItem& item : CodePageItems()) {
        if (item.encoding == encoding)
            m_code->SetLabel(wxGetTranslation(item.label));
    }
    // The button was sized for its first label; a longer one would be cut at both ends.
    // The rounded edge of the theme's button takes a few pixels on either side.
    constexpr int kEdges = 10;
    m_code->InvalidateBestSize();
    m_code->SetMinSize(m_code->GetBestSize() + wxSize(kEdges, 0));
    Layout();
}
