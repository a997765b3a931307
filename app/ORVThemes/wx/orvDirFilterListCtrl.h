// The directory control's filter choice, drawn like the themed choice.
#pragma once

#include "ORVThemes/ThemePropertyChoice.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/dirctrl.h>

namespace orvThemes {

class orvDirFilterListCtrl : public ThemedWindowOf<wxDirFilterListCtrl, ThemePropertyChoice>
{
public:
    orvDirFilterListCtrl() = default;
    // Always without a border, whatever style asks.
    orvDirFilterListCtrl(wxGenericDirCtrl* owner, int id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0);

    void ApplyTheme() override;
};

} // namespace orvThemes
