#include "ORVThemes/wx/manager/wxColorPanelWithText.h"

#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/manager/ThemeChangedEvent.h"
#include "ORVThemes/wx/manager/ThemeChoosers.h"

namespace orvThemes {

Color wxColorPanelWithText::DUMMY_BLACK(0, 0, 0);

wxColorPanelWithText::wxColorPanelWithText(wxWindow* parent, wxWindow* owner, const wxString& label,
                                           Color& color)
    : wxPanelWithText(parent, label, false), owner_(owner), color_(color)
{
    SetCursor(wxCursor(wxCURSOR_HAND));
    SetBackgroundColour(wxCol(color_));
    Bind(wxEVT_LEFT_UP, &wxColorPanelWithText::OnLeftButtonPressed, this);
}

wxColorPanelWithText::wxColorPanelWithText(wxWindow* parent)
    : wxPanelWithText(parent), color_(DUMMY_BLACK)
{
}

void wxColorPanelWithText::OnLeftButtonPressed(wxMouseEvent&)
{
    colorData.SetColour(wxCol(color_));
    owner_->Enable(false);
    const bool chosen = ThemeChoosers::Get().ChooseColour(owner_, colorData);
    owner_->Enable(true);
    if (!chosen)
        return;
    const wxColour chosenColour = colorData.GetColour();
    color_ = Color(chosenColour.Red(), chosenColour.Green(), chosenColour.Blue());
    PostThemeChanged(owner_);
    SetBackgroundColour(wxCol(color_));
    Refresh();
}

} // namespace orvThemes
