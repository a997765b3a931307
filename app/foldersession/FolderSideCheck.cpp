#include "foldersession/FolderSideCheck.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <wx/intl.h>

FolderSideCheck CheckFolderSide(const wxString& path)
{
    FolderSideCheck check;
    const wxCharBuffer name = path.fn_str();
    struct stat info;
    if (path.empty() || ::stat(name.data(), &info) != 0) {
        check.reason =
            path.empty() ? wxString(std::strerror(ENOENT)) : wxString(std::strerror(errno));
        return check;
    }
    if (S_ISREG(info.st_mode)) {
        check.kind = FolderSideKind::File;
        return check;
    }
    if (!S_ISDIR(info.st_mode)) {
        check.reason = std::strerror(ENOTDIR);
        return check;
    }
    DIR* folder = ::opendir(name.data());
    if (!folder) {
        check.reason = std::strerror(errno);
        return check;
    }
    ::closedir(folder);
    check.kind = FolderSideKind::Folder;
    return check;
}

wxString FolderSideFailureText(const wxString& path, const FolderSideCheck& check)
{
    return wxString::Format(_("The folder \"%s\" cannot be opened: %s."), path, check.reason);
}
