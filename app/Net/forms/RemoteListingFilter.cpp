#include "Net/forms/RemoteListingFilter.h"

#include "files/PathEnds.h"

FTPListingFolder GetFTPListingFolder(const wxString& folder)
{
    FTPListingFolder result;
    const size_t scheme = folder.find("//");
    if (scheme == wxString::npos || scheme + 2 >= folder.length())
        return result;
    size_t start = folder.find("//", scheme + 2);
    if (start != wxString::npos) {
        start += 2;
    } else {
        start = folder.find('/', scheme + 2);
        if (start == wxString::npos)
            return result;
        ++start;
    }
    result.valid = true;
    result.relative = AddRemoveSlashes(folder.Mid(start), 0, 0);
    result.top = result.relative.empty();
    return result;
}

bool IsInFTPListingFolder(const FTPListingFolder& folder, const wxString& itemFolder,
                          const wxString& itemName)
{
    if (itemName == "." || itemName == "..")
        return false;
    if (folder.top)
        return !itemName.empty();
    const wxString parent = AddRemoveSlashes(AddRemoveSlashes(itemFolder, 1, 0), 0, 1);
    const wxString relative = AddRemoveSlashes(parent, 0, 1) + itemName;
    const wxString below = folder.relative + "/";
    return relative.length() > below.length() && relative.StartsWith(below);
}
