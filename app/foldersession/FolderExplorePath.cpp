/*
 * Cuts a side's path back to the folder above and returns it only if a directory exists there.
 */
#include "foldersession/FolderExplorePath.h"

#include <sys/stat.h>

wxString ExploreFolderOf(const wxString& sidePath, bool archive)
{
    wxString path = sidePath;
    if (archive && path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    const size_t slash = path.rfind('/');
    if (slash == wxString::npos)
        return wxString();
    // A slash at the start is kept, so "/x" gives "/" and not an empty path.
    path.Truncate(slash == 0 ? 1 : slash);
    struct stat info;
    if (::stat(path.fn_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return wxString();
    return path;
}
