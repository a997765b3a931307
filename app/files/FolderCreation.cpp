#include "files/FolderCreation.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

wxString CreationError(const wxString& folder)
{
    return wxString::Format("Could not create the folder \"%s\": %s", folder,
                            wxSysErrorMsgStr(wxSysErrorCode()));
}

bool CreateFolder(const wxString& folder, int mode)
{
    wxLogNull quiet; // failures are results here, not messages
    return wxMkdir(folder, mode);
}

} // namespace

int make_redir(const wchar_t* path, int mode, wxString* error)
{
    if (!path)
        return 0;
    const wxString text(path);
    for (size_t slash = text.find('/'); slash != wxString::npos;
         slash = text.find('/', slash + 1)) {
        const wxString prefix = text.Left(slash + 1);
        if (wxFileName::Exists(prefix) || CreateFolder(prefix, mode))
            continue;
        if (error)
            *error = CreationError(prefix);
        return -1;
    }
    return 0;
}
