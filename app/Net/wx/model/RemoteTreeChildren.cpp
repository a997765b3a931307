/*
 * Lists one folder of an account through RemoteFiles and turns the sorted entries into tree
 * children. A child's path can be handed back as itemPath to list the next level, which is why a
 * path beginning with "/" is taken without decoding.
 */
#include "Net/wx/model/RemoteTreeChildren.h"

#include "Net/accounts/NetPathForms.h"
#include "Net/wx/model/FileItemSort.h"

#include <wx/uri.h>

#include <algorithm>

namespace orv {

const char* const kRemoteTreeRootPlaceholder = "54DB6C34-C00F-11E0-A844-65654824019B";

wxString RemoteTreeItemFolder(const wxString& itemPath)
{
    if (itemPath.empty() || itemPath == kRemoteTreeRootPlaceholder)
        return "/";
    wxString folder = itemPath.StartsWith("/") ? itemPath : UnescapeURL(wxURI(itemPath).GetPath());
    // The size test keeps a lone "/": "/a//" becomes "/a" and "//" becomes "/".
    while (folder.size() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    return folder.empty() ? wxString("/") : folder;
}

bool ListRemoteTreeChildren(RemoteFiles& files, const wxString& accountId, const wxString& itemPath,
                            std::vector<RemoteTreeChild>& children, wxString& error,
                            const RemoteStop& stop)
{
    // Cleared before the request, so a failure leaves no children from an earlier call.
    children.clear();
    const wxString folder = RemoteTreeItemFolder(itemPath);
    RemoteListingRequest request;
    request.recursive = false;
    FileItemList items;
    if (!files.List({accountId, folder}, request, items, error, stop))
        return false;
    std::vector<FileItem> entries(items.begin(), items.end());
    std::stable_sort(entries.begin(), entries.end(), FileItemSort(FileItemSortNameAscending));
    // The root already ends in "/", so an entry a gets the path "/a" there and not "//a".
    const wxString below = folder.EndsWith("/") ? folder : folder + "/";
    for (const FileItem& entry : entries)
        if (entry.name != "." && entry.name != "..")
            children.push_back({entry.name, below + entry.name, IsTypeDir(entry.type)});
    return true;
}

} // namespace orv
