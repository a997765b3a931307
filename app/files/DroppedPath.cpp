/*
 * Takes the first of the dropped names, strips a dropped text down to a name, and decides whether
 * a file pane can load a path.
 */
#include "files/DroppedPath.h"

#include "files/RemotePathForms.h"

#include <wx/filename.h>

const wchar_t kNonFolderSessionWarning[] =
    L"Warning: You are trying to load a folder into a non-Folder mode session. "
    L"\nPlease change session's mode first.";

wxString FirstDroppedPath(const wxArrayString& names)
{
    return names.empty() ? wxString() : DroppedFileName(names[0]);
}

wxString DroppedTextName(const wxString& text)
{
    wxString name = text;
    name.Replace("\r", "");
    name.Replace("\n", "");
    name.Replace("file://", "");
    name.Replace("%20", " ");
    return name;
}

bool FilePaneTakes(const wxString& path)
{
    // The remote test comes first, so a remote address is not looked up on the local disk.
    return IsFTPFile(path.wc_str()) || wxFileName::FileExists(path);
}
