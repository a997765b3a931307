// A row with two colour cells: a colour and an empty placeholder, a gradient's
// start and finish, or a colour pair's foreground ("Fg") and background ("Bg").
#pragma once

#include "ORVThemes/ColorBgFg.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/wx/manager/ManageThemeApplicationItem.h"

namespace orvThemes {

class ManageThemeApplicationColorItem : public ManageThemeApplicationItem
{
public:
    ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* owner, const wxString& label,
                                    Color& color);
    ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* owner, const wxString& label,
                                    Gradient& gradient);
    ManageThemeApplicationColorItem(wxWindow* parent, wxWindow* owner, const wxString& label,
                                    ColorBgFg& pair);
    ~ManageThemeApplicationColorItem() override = default;

private:
    // Appends a cell for colour1 when given, then a cell for colour2, or a
    // placeholder without one.
    void Constructor(wxWindow* owner, const wxString& text1, Color* colour1, const wxString& text2,
                     Color* colour2);
};

} // namespace orvThemes
