#include "ORVThemes/wx/manager/ManageThemeApplicationFontItem.h"

#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/manager/ThemeChangedEvent.h"
#include "ORVThemes/wx/manager/ThemeChoosers.h"
#include "ORVThemes/wx/manager/wxPanelWithText.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace orvThemes {

ManageThemeApplicationFontItem::ManageThemeApplicationFontItem(wxWindow* parent, wxWindow* owner,
                                                               const wxString& label, Font& font)
    : ManageThemeApplicationItem(parent, owner, label), owner_(owner), font_(font)
{
    fontText_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
    fontText_->SetFont(*wxSMALL_FONT);
    rowSizer_->Add(fontText_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);

    auto* change = new wxPanelWithText(this, "...", true);
    change->SetCursor(wxCursor(wxCURSOR_HAND));
    change->Bind(wxEVT_LEFT_UP, &ManageThemeApplicationFontItem::OnButtonChangeFontPressed, this);
    rowSizer_->Add(change, 0, wxEXPAND | wxALL, 2);

    auto* reset = new wxPanelWithText(this, "X", true);
    reset->SetCursor(wxCursor(wxCURSOR_HAND));
    reset->Bind(wxEVT_LEFT_UP, &ManageThemeApplicationFontItem::OnButtonDeleteFontPressed, this);
    rowSizer_->Add(reset, 0, wxEXPAND | wxALL, 2);

    UpdateFontText();
}

wxString ManageThemeApplicationFontItem::Describe(const Font& font)
{
    if (!font)
        return wxGetTranslation("(Default Font)");
    return "(" + wxString::FromUTF8(font.face) + ", " + wxString::Format("%d", font.size) + "pt)";
}

wxString ManageThemeApplicationFontItem::GetFontText() const
{
    return fontText_->GetLabel();
}

void ManageThemeApplicationFontItem::UpdateFontText()
{
    fontText_->SetLabel(Describe(font_));
    Layout();
}

void ManageThemeApplicationFontItem::OnButtonChangeFontPressed(wxMouseEvent&)
{
    wxFontData data;
    data.SetAllowSymbols(false);
    data.SetInitialFont(GetWxFont(font_));
    if (!ThemeChoosers::Get().ChooseFont(owner_, data))
        return;
    const wxFont chosen = data.GetChosenFont();
    font_.face = chosen.GetFaceName().utf8_string();
    font_.size = chosen.GetPointSize();
    font_.bold = chosen.GetWeight() == wxFONTWEIGHT_BOLD;
    font_.italic = chosen.GetStyle() == wxFONTSTYLE_ITALIC;
    font_.underline = chosen.GetUnderlined();
    UpdateFontText();
    PostThemeChanged(owner_);
}

void ManageThemeApplicationFontItem::OnButtonDeleteFontPressed(wxMouseEvent&)
{
    font_ = Font();
    UpdateFontText();
    PostThemeChanged(owner_);
}

} // namespace orvThemes
