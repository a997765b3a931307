#include "ORVThemes/wx/manager/ManageThemeApplicationItem.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace orvThemes {

bool ManageThemeApplicationItem::alternator = false;
const wxColour ManageThemeApplicationItem::bg1(255, 255, 255);
const wxColour ManageThemeApplicationItem::bg2(242, 242, 242, 255);

ManageThemeApplicationItem::ManageThemeApplicationItem(wxWindow* parent, wxWindow*,
                                                       const wxString& label)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel")
{
    SetBackgroundColour(alternator ? bg2 : bg1);
    alternator = !alternator;
    rowSizer_ = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(rowSizer_);
    rowSizer_->Add(new wxStaticText(this, wxID_ANY, label), 1, wxALL | wxALIGN_CENTER_VERTICAL, 2);
}

} // namespace orvThemes
