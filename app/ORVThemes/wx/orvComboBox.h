// The themed combo box: entry and button in the theme's text-control and button
// colours; disabled, text, button and arrow fade towards the text background.
#pragma once

#include "ORVThemes/ThemePropertyComboBox.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/combobox.h>

namespace orvThemes {

class orvComboBoxOutlineContainer;

class orvComboBox : public ThemedWindowOf<wxComboBox, ThemePropertyComboBox>
{
public:
    orvComboBox() = default;
    orvComboBox(int context, wxWindow* parent, int id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                const wxArrayString& choices = wxArrayString(), long style = 0);

    // Inside a container the outline takes the theme's border colour as well.
    void ApplyTheme() override;
    void ApplyThemeLocal();
    // Enabling or disabling changes the colours as well.
    bool Enable(bool enable = true) override;

    // The container that draws the outline; null when the combo stands alone.
    orvComboBoxOutlineContainer* GetContainer() const { return container_; }
    // Set by the container when it takes the combo in.
    void SetContainer(orvComboBoxOutlineContainer* container) { container_ = container; }

private:
    orvComboBoxOutlineContainer* container_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(orvComboBox);
};

} // namespace orvThemes
