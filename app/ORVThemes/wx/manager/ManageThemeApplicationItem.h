// One row of the theme manager's lists: a label that takes the free width, then
// the row's cells at the right edge. Rows alternate between two shades.
#pragma once

#include <wx/window.h>

class wxBoxSizer;

namespace orvThemes {

class ManageThemeApplicationItem : public wxWindow
{
public:
    // Flips with every row built; the owner of a list resets it to false before
    // filling the list, so every list starts with a white row.
    static bool alternator;
    static const wxColour bg1;
    static const wxColour bg2;

    ManageThemeApplicationItem(wxWindow* parent, wxWindow* owner, const wxString& label);
    ~ManageThemeApplicationItem() override = default;

protected:
    wxBoxSizer* rowSizer_;
};

} // namespace orvThemes
