#include "ORVThemes/wx/manager/ThemeRowList.h"

#include "ORVThemes/wx/manager/ManageThemeApplicationColorItem.h"
#include "ORVThemes/wx/manager/ManageThemeApplicationFontItem.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace orvThemes {

void ThemeRowList::Refill(wxScrolledWindow* scroller, wxSizer* sizer, wxWindow* owner,
                          const std::vector<ThemeManagerRow>& rows, bool keepScroll)
{
    int x = 0;
    int y = 0;
    scroller->GetViewStart(&x, &y);
    scroller->Scroll(0, 0);
    sizer->Clear(true);
    ManageThemeApplicationItem::alternator = false;
    for (const ThemeManagerRow& row : rows)
        Add(scroller, sizer, owner, row);
    scroller->FitInside();
    scroller->Layout();
    if (keepScroll)
        scroller->Scroll(0, y);
}

void ThemeRowList::Add(wxScrolledWindow* scroller, wxSizer* sizer, wxWindow* owner,
                       const ThemeManagerRow& row)
{
    const wxString label = wxGetTranslation(row.label);
    wxWindow* item = nullptr;
    switch (row.kind) {
    case ThemeManagerRow::COLOR:
        item = new ManageThemeApplicationColorItem(scroller, owner, label, *row.color);
        break;
    case ThemeManagerRow::GRADIENT:
        item = new ManageThemeApplicationColorItem(scroller, owner, label, *row.gradient);
        break;
    case ThemeManagerRow::COLOR_PAIR:
        item = new ManageThemeApplicationColorItem(scroller, owner, label, *row.pair);
        break;
    case ThemeManagerRow::FONT:
        item = new ManageThemeApplicationFontItem(scroller, owner, label, *row.font);
        break;
    }
    sizer->Add(item, 0, wxEXPAND, 0);
}

} // namespace orvThemes
