/*
 * Builds the ordered item lists a folder job hands to its server side, and turns local paths into
 * checked relative ones. A list holds each item once, with folders queued ahead of what lies in
 * them.
 */
#include "FolderSynchronization/RemoteSyncSide.h"

#include <wx/tokenzr.h>

void AddFTPItemToList(std::list<RemoteItem>& list, const RemoteItem& item, RemoteItemKeys* keys)
{
    if (keys) {
        // A refused insert means the item is listed. Keys must have been passed for every earlier
        // addition, or a duplicate slips in.
        if (!keys->emplace(item.account, item.path, item.folder).second)
            return;
    } else {
        for (const RemoteItem& listed : list)
            if (listed.account == item.account && listed.path == item.path &&
                listed.folder == item.folder)
                return;
    }
    list.push_back(item);
}

wxString RemoteParentPath(const wxString& path)
{
    return path.Contains("/") ? path.BeforeLast('/') : wxString();
}

void AddFTPItemWithFolders(std::list<RemoteItem>& list, const wxString& account,
                           const wxString& path, bool folder, RemoteItemKeys* keys)
{
    wxString way;
    // For "a/b/c.txt" this queues "a" and "a/b" as folders, then the file last.
    wxStringTokenizer parts(path.BeforeLast('/'), "/", wxTOKEN_STRTOK);
    while (path.Contains("/") && parts.HasMoreTokens()) {
        way += (way.empty() ? "" : "/") + parts.GetNextToken();
        AddFTPItemToList(list, {account, way, true}, keys);
    }
    AddFTPItemToList(list, {account, path, folder}, keys);
}

bool GetFTPRemoteDirName(const wxString& downloadFolder, const wxString& localPath,
                         wxString& remotePath)
{
    wxString folder = downloadFolder;
    while (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    // The character after the prefix must be "/": "/tmp/d" does not hold "/tmp/dx/f".
    if (folder.empty() || !localPath.StartsWith(folder) || localPath.length() <= folder.length() ||
        (folder != "/" && localPath[folder.length()] != '/'))
        return false;
    wxString rest = localPath.Mid(folder == "/" ? 1 : folder.length() + 1);
    if (rest.empty() || rest == ".." || rest.StartsWith("../") || rest.Contains("/../") ||
        rest.EndsWith("/.."))
        return false;
    remotePath = rest;
    return true;
}

bool IsConfinedRemotePath(const wxString& path)
{
    if (path.empty())
        return false;
    // The '\0' turns off wxSplit's escape character, so a backslash stays part of a name. Empty
    // parts are kept, which rejects "/a" and "a//b".
    const wxArrayString parts = wxSplit(path, '/', '\0');
    for (const wxString& part : parts)
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}
