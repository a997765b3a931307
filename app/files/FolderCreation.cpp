#include "files/FolderCreation.h"

#include "Config/NativePath.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const wxArrayString parts = wxSplit(relative, '/', '\0');
    size_t at = 0;
    if (!parts.empty() && parts[0].empty() && relative.StartsWith("/"))
        at = 1;
    int folder = ::open(Native(base).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (; folder >= 0 && at < parts.size() && !parts[at].empty(); ++at) {
        const std::string name = Native(parts[at]);
        if (::mkdirat(folder, name.c_str(), 0777) != 0 && errno != EEXIST)
            break;
        const int next =
            ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    if (folder >= 0)
        ::close(folder);
}

void AddIntermediateFoldersNew(const wxString& path)
{
    if (path.empty() || path.Find('/') == wxNOT_FOUND)
        return;
    wxLogNull quiet;
    const wxString folder = path.BeforeLast('/');
    if (!folder.empty() && !wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
}
