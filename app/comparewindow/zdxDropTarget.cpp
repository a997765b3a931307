/*
 * Passes a drop's first path to the handler with its pane and type; an empty drop or handler
 * refuses it.
 */
#include "comparewindow/zdxDropTarget.h"

#include "files/DroppedPath.h"

zdxDropTarget::zdxDropTarget(int pane, TARGET_TYPE type, DropHandler onDrop)
    : m_pane(pane), m_type(type), m_onDrop(std::move(onDrop))
{
}

bool zdxDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    if (files.empty() || !m_onDrop)
        return false;
    m_onDrop(m_pane, m_type, FirstDroppedPath(files));
    return true;
}
