/*
 * Both tests use stat, so a missing path or a dangling link fails each of them.
 */
#include "places/model/EntryKinds.h"

#include <sys/stat.h>

bool IsExistingFolder(const wxString& path)
{
    struct stat status;
    return ::stat(path.fn_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsExistingFile(const wxString& path)
{
    struct stat status;
    return ::stat(path.fn_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}
