#include "FolderSynchronization/RemoteSyncSide.h"

#include <wx/intl.h>

namespace {

wxString NotAvailable()
{
    return wxGetTranslation("Synchronizing folders on a server is not available yet.");
}

} // namespace

bool NotAvailableRemoteSide::Fetch(const RemoteItem&, const wxString&, wxString& error)
{
    error = NotAvailable();
    return false;
}

bool NotAvailableRemoteSide::Apply(const std::list<RemoteItem>&, bool, wxString& error)
{
    error = NotAvailable();
    return false;
}

void AddFTPItemToList(std::list<RemoteItem>& list, const RemoteItem& item)
{
    for (const RemoteItem& listed : list)
        if (listed.account == item.account && listed.path == item.path &&
            listed.folder == item.folder)
            return;
    list.push_back(item);
}

bool GetFTPRemoteDirName(const wxString& downloadFolder, const wxString& localPath,
                         wxString& remotePath)
{
    wxString folder = downloadFolder;
    while (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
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
