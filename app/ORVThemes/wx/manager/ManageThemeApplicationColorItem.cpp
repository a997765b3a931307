#include "ORVThemes/wx/manager/ManageThemeApplicationColorItem.h"

#include "ORVThemes/wx/manager/wxColorPanelWithText.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace orvThemes {

ManageThemeApplicationColorItem::ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* owner,
                                                                 const wxString& label,
                                                                 Color& color)
    : ManageThemeApplicationItem(parent, owner, label)
{
    Constructor(owner, wxEmptyString, &color, wxEmptyString, nullptr);
}

ManageThemeApplicationColorItem::ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* owner,
                                                                 const wxString& label,
                                                                 Gradient& gradient)
    : ManageThemeApplicationItem(parent, owner, label)
{
    Constructor(owner, wxEmptyString, &gradient.Start, wxEmptyString, &gradient.Finish);
}

ManageThemeApplicationColorItem::ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* owner,
                                                                 const wxString& label,
                                                                 ColorBgFg& pair)
    : ManageThemeApplicationItem(parent, owner, label)
{
    Constructor(owner, wxGetTranslation("Fg"), &pair.foreground, wxGetTranslation("Bg"),
                &pair.background);
}

void ManageThemeApplicationColorItem::Constructor(wxWindow* owner, const wxString& text1,
                                                  Color* colour1, const wxString& text2,
                                                  Color* colour2)
{
    if (colour1)
        rowSizer_->Add(new wxColorPanelWithText(this, owner, text1, *colour1), 0, wxEXPAND | wxALL,
                       2);
    wxWindow* second = colour2 ? new wxColorPanelWithText(this, owner, text2, *colour2)
                               : new wxColorPanelWithText(this);
    rowSizer_->Add(second, 0, wxEXPAND | wxALL, 2);
}

} // namespace orvThemes
