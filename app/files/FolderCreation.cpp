#include "files/FolderCreation.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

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

void AddIntermediateFolders(wxString base, wxString relative)
{
    const wxArrayString pieces = wxSplit(relative, '/', '\0');
    size_t index = 0;
    wxString separator;
    if (!pieces.empty() && pieces[0].empty() && relative.StartsWith("/")) {
        index = 1;
        separator = "/";
    }
    for (; index < pieces.size() && !pieces[index].empty(); ++index) {
        base += separator + pieces[index];
        separator.clear();
        if (!wxFileName::DirExists(base))
            CreateFolder(base, 0777);
        if (!base.EndsWith("/"))
            base += "/";
    }
}

bool AddIntermediateFoldersNew(const wxString& path, wxString* error)
{
    if (path.empty())
        return true;
    const wxString folder = path.BeforeLast('/');
    if (folder.empty() || wxFileName::DirExists(folder))
        return true;
    wxLogNull quiet;
    if (wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL))
        return true;
    if (error)
        *error = CreationError(folder);
    return false;
}
