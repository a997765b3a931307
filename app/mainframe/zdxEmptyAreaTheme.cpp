#include "mainframe/zdxEmptyAreaTheme.h"

#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/aui/auibook.h>

zdxEmptyAreaTheme::zdxEmptyAreaTheme(wxAuiNotebook& notebook) : m_notebook(notebook)
{
    ApplyTheme();
}

// The notebook's own docking manager paints where no page covers it, with its art's
// background colour.
void zdxEmptyAreaTheme::ApplyTheme()
{
    const wxColour ground = orvThemes::wxCol(m_property.applicationBackground_);
    if (wxAuiDockArt* art = m_notebook.GetAuiManager().GetArtProvider())
        art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, ground);
    m_notebook.SetBackgroundColour(ground);
    m_notebook.Refresh();
}
