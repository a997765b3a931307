#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"

#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvComboBox.h"

#include <wx/sizer.h>

#include <algorithm>

namespace orvThemes {

orvComboBoxOutlineContainer::orvComboBoxOutlineContainer(wxWindow* parent, int id,
                                                         const wxSize& size)
    : wxControl(parent, id, wxDefaultPosition, size, wxBORDER_NONE, wxDefaultValidator, "control")
{
}

orvComboBoxOutlineContainer::orvComboBoxOutlineContainer(int context, wxWindow* parent, int id,
                                                         const wxString& value, const wxPoint& pos,
                                                         const wxSize& size,
                                                         const wxArrayString& choices, long style)
    : wxControl(parent, wxID_ANY, pos, size, wxBORDER_NONE, wxDefaultValidator, "control")
{
    comboBox_ = new orvComboBox(context, this, id, value, pos, size, choices, style);
    Init();
}

void orvComboBoxOutlineContainer::Init(orvComboBox* comboBox)
{
    comboBox_ = comboBox;
    Init();
}

void orvComboBoxOutlineContainer::Init()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(comboBox_, 1, wxEXPAND | wxALL, 1);
    SetSizer(sizer);
    // The toolkit's combo may need more height than the caller gave: the container
    // grows to keep the whole combo inside its one-pixel outline.
    const wxSize given = GetSize();
    const wxSize needed = sizer->GetMinSize();
    const wxSize fit(std::max(GetMinSize().x, needed.x), std::max(given.y, needed.y));
    SetMinSize(fit);
    SetSize(wxSize(std::max(given.x, fit.x), fit.y));
    comboBox_->SetContainer(this);
    SetBackgroundColour(wxCol(comboBox_->GetBundle().border_));
    // The toolkit reports a plain control's new client size late; the size event's
    // own size places the combo.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) { PlaceComboBox(event.GetSize()); });
    PlaceComboBox(GetSize());
}

void orvComboBoxOutlineContainer::PlaceComboBox(const wxSize& size)
{
    GetSizer()->SetDimension(wxPoint(0, 0), size);
}

} // namespace orvThemes
