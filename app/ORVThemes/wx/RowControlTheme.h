// What the themed list and tree both put on their window: body colours, the four
// selection colours and the font of their bundle (list and tree bundles share
// these member names).
#pragma once

#include "ORVThemes/wx/SelectionColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/window.h>

namespace orvThemes {

template <typename Bundle> void ApplyRowControlTheme(wxWindow& control, const Bundle& bundle)
{
    control.SetBackgroundColour(wxCol(bundle.background_));
    control.SetForegroundColour(wxCol(bundle.text_));
    SetSelectionColors(&control, {wxCol(bundle.selectionText_), wxCol(bundle.selectionBackground_),
                                  wxCol(bundle.inactiveSelectionText_),
                                  wxCol(bundle.inactiveSelectionBackground_)});
    control.SetFont(GetWxFont(bundle.font_));
}

} // namespace orvThemes
