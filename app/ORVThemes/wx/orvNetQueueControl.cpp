/*
 * Stacks the rows made by the factory in a vertical sizer inside a scrolled panel. The constructor
 * builds the window and the sizer before anything is added; without a factory it adds one notice
 * text instead, and AddItem then adds nothing. Theme values are pushed into the window by
 * ApplyThemeLocal, and AfterThemesApplied fits the scrolled area again.
 */
#include "ORVThemes/wx/orvNetQueueControl.h"

#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvNetQueueControl, wxScrolledWindow);

orvNetQueueControl::orvNetQueueControl(int context, NetQueueItemFactory* factory, wxWindow* parent,
                                       int id, const wxPoint& pos, const wxSize& size, long style)
    : factory_(factory)
{
    UseThemeContext(context);
    if (!(style & (wxVSCROLL | wxHSCROLL)))
        style |= wxVSCROLL | wxHSCROLL;
    Create(parent, id, pos, size, style, "panel");
    SetMinSize(wxSize(400, 300));
    SetScrollRate(10, 10);
    SetSizer(new wxBoxSizer(wxVERTICAL));
    if (!factory_)
        GetSizer()->Add(new wxStaticText(this, wxID_ANY, NotAvailableText()), 0, wxALL, 4);
    ApplyThemeLocal();
}

wxWindow* orvNetQueueControl::AddItem(int id)
{
    if (!factory_)
        return nullptr;
    wxWindow* item = factory_->CreateNetQueueItem(this, id, wxDefaultPosition, wxDefaultSize, 0);
    GetSizer()->Add(item, 0, wxEXPAND);
    // Works out the scrolled area again from the sizer; without it a row added below the visible
    // part could not be scrolled to.
    FitInside();
    return item;
}

wxString orvNetQueueControl::NotAvailableText()
{
    return _("Remote transfers are not available yet");
}

void orvNetQueueControl::ApplyThemeLocal()
{
    // Also passed on to the scroll bars, so that they match the panel.
    const wxColour background = wxCol(property_.background_);
    SetBackgroundColour(background);
    SetFont(GetWxFont(property_.font_));
    SetScrollBarThemeColors(*this, true, wxCol(property_.scrollBar_.knob_),
                            wxCol(property_.scrollBar_.highlightedKnob_), background);
}

void orvNetQueueControl::AfterThemesApplied()
{
    // A list not created yet has no area to fit.
    if (GetHandle())
        FitInside();
}

} // namespace orvThemes
