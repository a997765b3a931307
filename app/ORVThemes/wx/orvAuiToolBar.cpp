/*
 * Gives a toolbar the theme's art as soon as it is constructed; the toolbar owns that art.
 */
#include "ORVThemes/wx/orvAuiToolBar.h"

#include "ORVThemes/wx/orvToolBarArt.h"

namespace orvThemes {

orvAuiToolBar::orvAuiToolBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                             long style)
    : wxAuiToolBar(parent, id, pos, size, style)
{
    SetArtProvider(new orvToolBarArt);
}

} // namespace orvThemes
