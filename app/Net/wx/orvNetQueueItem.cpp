#include "Net/wx/orvNetQueueItem.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/bmpbuttn.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace orvThemes {
namespace {

wxColour Mixed(const wxColour& base, const wxColour& other, double share)
{
    auto mix = [&](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(a + (b - a) * share + 0.5);
    };
    return wxColour(mix(base.Red(), other.Red()), mix(base.Green(), other.Green()),
                    mix(base.Blue(), other.Blue()));
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(orvNetQueueItem, orv::NetQueueItem);

orvNetQueueItem::orvNetQueueItem(int context, orv::NetQueueControl* queue, int id,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(queue, id, pos, size, style);
    ApplyThemeLocal();
}

void orvNetQueueItem::ApplyThemeLocal()
{
    SetBackgroundColour(wxCol(property_.background_));
    // The theme font at its own size, in place of the smaller one the texts were
    // built with; the cancel button keeps its font.
    const wxFont font = GetWxFont(property_.font_);
    SetFont(font);
    for (wxWindow* child : std::initializer_list<wxWindow*>{GetFileText(), GetStatusText(),
                                                            GetProgressText(), GetGauge()})
        if (child)
            child->SetFont(font);
    // The native bar keeps the desktop's light track on any row: its track and bar
    // come from the row's own colours instead.
    if (wxWindow* gauge = GetGauge()) {
        const wxColour background = GetBackgroundColour();
        const wxColour text =
            GetFileText() ? GetFileText()->GetForegroundColour() : GetForegroundColour();
        const std::string track = CssColor(Mixed(background, text, 0.2));
        const std::string bar = CssColor(Mixed(background, text, 0.7));
        SetWindowCss(*gauge, "progressbar trough { background-color: " + track +
                                 "; background-image: none; border-color: " + track +
                                 "; box-shadow: none; }\n"
                                 "progressbar progress { background-color: " +
                                 bar + "; background-image: none; border-color: " + bar +
                                 "; box-shadow: none; }\n");
    }
    Layout();
}

} // namespace orvThemes
