#include "files/UserDirectories.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "platform/UserFolders.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// Remembers the outcome of one creation; an existing folder leaves it as it was.
void CreateWhenMissing(const wxString& path, bool& outcome, wxString* error)
{
    if (path.empty() || wxFileName::DirExists(path))
        return;
    std::string reason;
    outcome = zdPlatform::CreatePrivateFolders(Native(path), &reason);
    if (!outcome && error)
        *error = wxString::FromUTF8(reason);
}

} // namespace

wxString GetHomeDirectory()
{
    wxString home;
    wxGetEnv("HOME", &home);
    return home;
}

wxString GetZdxUserDirectoryPath()
{
    return zdConfig::ConfigPath(false);
}

bool IsExistsZdxUserDirectory()
{
    const wxString path = GetZdxUserDirectoryPath();
    return !path.empty() && wxFileName::DirExists(path);
}

bool zdxUserDirectoryIsEmpty()
{
    if (!IsExistsZdxUserDirectory())
        return false;
    wxDir folder(GetZdxUserDirectoryPath());
    wxString name;
    return folder.IsOpened() &&
           !folder.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
}

bool CreateZdxUserDirectory(wxString* error)
{
    bool outcome = false;
    const wxString home = GetHomeDirectory();
    if (!home.empty())
        CreateWhenMissing(home + "/.orv", outcome, error);
    CreateWhenMissing(GetZdxUserDirectoryPath(), outcome, error);
    return outcome;
}
