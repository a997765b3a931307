#include "Net/wx/orvNetQueueItem.h"

#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/bmpbuttn.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace orvThemes {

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
    Layout();
}

} // namespace orvThemes
