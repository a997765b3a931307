#include "ORVThemes/wx/orvButton.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvButton, wxButton);

namespace {

const std::uint8_t kDisabledFade = 192;

std::string Face(const std::string& state, const Gradient& gradient, const Color& border,
                 const Color& text)
{
    // The label is a widget of its own, and native themes colour it directly.
    return GradientFaceCss("button" + state, wxCol(gradient.Start), wxCol(gradient.Finish),
                           wxCol(border), wxCol(text)) +
           "button" + state + " label { color: " + CssColor(wxCol(text)) + "; }\n";
}

} // namespace

orvButton::orvButton(int context, wxWindow* parent, int id, const wxString& label,
                     const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(parent, id, label, pos, size, style, wxDefaultValidator, "button");
    ApplyTheme();
}

std::string orvButton::FaceCss(const ThemePropertyButton& bundle, bool fadeDisabled)
{
    const Color& fadeTo = bundle.parentBackground_;
    const Gradient faded(bundle.gradient_.Start.BlendTo(fadeTo, kDisabledFade),
                         bundle.gradient_.Finish.BlendTo(fadeTo, kDisabledFade));
    return Face("", bundle.gradient_, bundle.border_, bundle.text_) +
           Face(":active", bundle.checkedGradient_, bundle.clickedBorder_, bundle.checkedText_) +
           (fadeDisabled ? Face(":disabled", faded, bundle.border_,
                                bundle.text_.BlendTo(fadeTo, kDisabledFade))
                         : Face(":disabled", bundle.gradient_, bundle.border_, bundle.text_));
}

void orvButton::ApplyTheme()
{
    SetWindowTreeCss(*this, FaceCss(property_, true));
    Refresh(false);
}

} // namespace orvThemes
