/*
 * Brings the listed folder and every entry to the same form, a path below the host without leading
 * "/", and then decides by comparing the two texts. The comparison is case-sensitive.
 */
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
    return GetFTPServerListingFolder(folder.Mid(start));
}

FTPListingFolder GetFTPServerListingFolder(const wxString& serverPath)
{
    FTPListingFolder result;
    result.valid = true;
    result.relative = AddRemoveSlashes(AddRemoveSlashes(serverPath, 0, 0), 0, 1);
    result.top = result.relative.empty();
    return result;
}

wxString FTPListingEntryPath(const wxString& itemFolder, const wxString& itemName)
{
    const wxString parent = AddRemoveSlashes(AddRemoveSlashes(itemFolder, 1, 0), 0, 1);
    return AddRemoveSlashes(parent, 0, 1) + itemName;
}

FTPListingPlace PlaceInFTPListingFolder(const FTPListingFolder& folder, const wxString& itemFolder,
                                        const wxString& itemName)
{
    // This has to come first: "." in the folder dir would make the path dir/. and count as Below.
    if (itemName == "." || itemName == "..")
        return FTPListingPlace::Dots;
    const wxString path = FTPListingEntryPath(itemFolder, itemName);
    if (path == folder.relative)
        return FTPListingPlace::Itself;
    // The top folder needs its own answer, since its empty relative would make the prefix "/",
    // which entry paths do not start with.
    if (folder.top)
        return itemName.empty() ? FTPListingPlace::Outside : FTPListingPlace::Below;
    // A nameless entry directly in dir/sub has the path dir/sub/, which is no longer than the
    // prefix and therefore Outside.
    const wxString below = folder.relative + "/";
    return path.length() > below.length() && path.StartsWith(below) ? FTPListingPlace::Below
                                                                    : FTPListingPlace::Outside;
}
