// The one-item context menu of a difference map, which switches the comparison to the
// other kind of map (scaled or scrollable).
#pragma once

#include "textview/CTextPaneGroup.h"

#include <wx/menu.h>
#include <wx/window.h>

namespace textview::detail {

inline void OfferOtherMapKind(wxWindow& map, CTextPaneGroup& group, const wxString& label,
                              const wxPoint& at)
{
    constexpr int kSwitchId = 1;
    wxMenu menu;
    menu.Append(kSwitchId, label);
    if (map.GetPopupMenuSelectionFromUser(menu, at) == kSwitchId)
        group.SwitchMapKind();
}

} // namespace textview::detail
