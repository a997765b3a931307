// A drop target that takes text as well as files: a dropped text (a path or a file
// URL written out, a remote item's drag text) is handed to OnDropFiles as the one
// name it gives, so it loads as a dropped file of that name would.
#pragma once

#include <wx/dnd.h>

class FilesOrTextDropTarget : public wxFileDropTarget
{
public:
    FilesOrTextDropTarget();
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

private:
    // Owned by the target's composite data object.
    wxFileDataObject* m_files;
    wxTextDataObject* m_text;
};
