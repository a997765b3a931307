#include "appgui/FilesOrTextDropTarget.h"

#include "files/DroppedPath.h"

FilesOrTextDropTarget::FilesOrTextDropTarget()
    : m_files(new wxFileDataObject), m_text(new wxTextDataObject)
{
    auto* both = new wxDataObjectComposite;
    // Files first: a file manager's drag offers both, and its files are the exact names.
    both->Add(m_files, true);
    both->Add(m_text);
    SetDataObject(both);
}

wxDragResult FilesOrTextDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    if (!GetData())
        return wxDragNone;
    // The sub-objects keep what an earlier drop brought: only the received one counts.
    const auto* both = static_cast<wxDataObjectComposite*>(GetDataObject());
    if (both->GetReceivedFormat().GetType() == wxDF_FILENAME)
        return OnDropFiles(x, y, m_files->GetFilenames()) ? def : wxDragNone;
    const wxString name = DroppedTextName(m_text->GetText());
    if (name.empty())
        return wxDragNone;
    return OnDropFiles(x, y, wxArrayString(1, &name)) ? def : wxDragNone;
}
