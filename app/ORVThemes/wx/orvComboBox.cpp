#include "ORVThemes/wx/orvComboBox.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvComboBox, wxComboBox);

orvComboBox::orvComboBox(int context, wxWindow* parent, int id, const wxString& value,
                         const wxPoint& pos, const wxSize& size, const wxArrayString& choices,
                         long style)
{
    UseThemeContext(context);
    Create(parent, id, value, pos, size, choices, style, wxDefaultValidator, "comboBox");
    ApplyThemeLocal();
}

void orvComboBox::ApplyTheme()
{
    if (container_) {
        container_->SetBackgroundColour(wxCol(property_.border_));
        container_->Refresh();
    }
    ApplyThemeLocal();
}

bool orvComboBox::Enable(bool enable)
{
    const bool changed = wxComboBox::Enable(enable);
    ApplyTheme();
    return changed;
}

void orvComboBox::ApplyThemeLocal()
{
    const Color& background = property_.background_;
    const auto state = [&](const Color& color) {
        return IsEnabled() ? color : color.BlendTo(background, 192);
    };
    const wxColour text = wxCol(state(property_.text_));
    const std::string fieldCss =
        "entry { color: " + CssColor(text) + "; caret-color: " + CssColor(text) +
        "; background-color: " + CssColor(wxCol(background)) +
        "; background-image: none; border: none; box-shadow: none; transition: none; }\n";
    SetWindowTreeCss(
        *this, fieldCss + GradientFaceCss("button", wxCol(state(property_.buttonGradient_.Start)),
                                          wxCol(state(property_.buttonGradient_.Finish)),
                                          wxCol(property_.border_), wxCol(state(property_.icon_))));
    Refresh(false);
}

} // namespace orvThemes
