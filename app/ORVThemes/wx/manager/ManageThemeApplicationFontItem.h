// A row that edits a theme font: its description, "..." to choose a font and "X"
// to go back to the default font.
#pragma once

#include "ORVThemes/Font.h"
#include "ORVThemes/wx/manager/ManageThemeApplicationItem.h"

class wxStaticText;

namespace orvThemes {

class ManageThemeApplicationFontItem : public ManageThemeApplicationItem
{
public:
    ManageThemeApplicationFontItem(wxWindow* parent, wxWindow* owner, const wxString& label,
                                   Font& font);
    ~ManageThemeApplicationFontItem() override = default;

    // "(Default Font)" for an unset font, else "(face, size pt)".
    static wxString Describe(const Font& font);
    wxString GetFontText() const;

private:
    void OnButtonChangeFontPressed(wxMouseEvent& event);
    void OnButtonDeleteFontPressed(wxMouseEvent& event);
    void UpdateFontText();

    wxWindow* owner_;
    wxStaticText* fontText_;
    Font& font_;
};

} // namespace orvThemes
