#include "files/DroppedPath.h"

#include "files/RemotePathForms.h"

#include <wx/filename.h>

const wchar_t kNonFolderSessionWarning[] =
    L"Warning: You are trying to load a folder into a non-Folder mode session. "
    L"\nPlease change session's mode first.";

wxString FirstDroppedPath(const wxArrayString& names)
{
    if (names.empty())
        return wxString();
    wxString path = names[0];
    path.Trim(true).Trim(false);
    return path;
}

bool FilePaneTakes(const wxString& path)
{
    return IsFTPFile(path.wc_str()) || wxFileName::FileExists(path);
}
