/*
 * Sets up a notebook in two steps: creating the window without pane borders, then installing the
 * tab art, which the overload without a context leaves to PostCreate.
 */
#include "ORVThemes/wx/orvAuiNotebook.h"

#include "ORVThemes/wx/orvTabArt.h"

namespace orvThemes {

orvAuiNotebook::orvAuiNotebook(int context, wxWindow* parent, int id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(context, parent, id, pos, size, style);
}

bool orvAuiNotebook::Create(int context, wxWindow* parent, int id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    if (!Create(parent, id, pos, size, style))
        return false;
    PostCreate(context);
    return true;
}

bool orvAuiNotebook::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                            long style)
{
    if (!wxAuiNotebook::Create(parent, id, pos, size, style))
        return false;
    RemovePaneBorders();
    return true;
}

void orvAuiNotebook::PostCreate(int context)
{
    // The notebook takes ownership of the art and deletes the one it had.
    SetArtProvider(new orvTabArt(context));
}

// Needs the window created first; the setting affects this notebook's own manager only.
void orvAuiNotebook::RemovePaneBorders()
{
    m_mgr.GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
}

} // namespace orvThemes
