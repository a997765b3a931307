#include "duplicates/FDRemotePaths.h"

#include "files/RemotePathForms.h"

#include <wx/intl.h>

namespace {

bool Unavailable(wxString& reason)
{
    reason = _("Remote files are not available yet.");
    return false;
}

} // namespace

wxString GetRemotePath(const wxString& path)
{
    wxString rest = path;
    for (int i = 0; i < 3; ++i) {
        const int slash = rest.Find('/');
        if (slash == wxNOT_FOUND)
            break;
        rest = rest.Mid(slash + 1);
    }
    return rest;
}

wxString GetFTPAccountName(const FTPAccountsList& list,
                           const std::map<wxString, wxString>& accounts, const wxString& path,
                           wxString& localName, bool prefixMatch)
{
    if (path.empty() || accounts.empty())
        return wxString();
    wxString id;
    const bool found =
        prefixMatch ? list.FindAccountByPrefix(path, id) : list.FindAccountByPath(path, id);
    const auto account = found ? accounts.find(id) : accounts.end();
    if (account == accounts.end())
        return wxString();
    localName = account->second + GetRemotePath(path);
    return account->second;
}

wxString DownloadFolderName(const wxString& localName)
{
    wxString name = localName;
    name.Replace("/", "_");
    return name;
}

std::vector<wxString> RemoteSearchFolders(const std::vector<wxString>& folders)
{
    std::vector<wxString> remote;
    for (const wxString& folder : folders)
        if (IsFTPFile(folder.wc_str()))
            remote.push_back(folder);
    return remote;
}

wxString RemoteSearchRefusal(const std::vector<wxString>& remoteFolders)
{
    if (remoteFolders.empty())
        return wxString();
    wxString text = _("Searching remote folders is not available yet:");
    for (const wxString& folder : remoteFolders)
        text += "\n" + folder;
    return text;
}

bool UnavailableRemoteWork::Rename(const wxString&, const wxString&, wxString& reason)
{
    return Unavailable(reason);
}

bool UnavailableRemoteWork::Delete(const wxString&, wxString& reason)
{
    return Unavailable(reason);
}

bool UnavailableRemoteWork::Open(const wxString&, wxString& reason)
{
    return Unavailable(reason);
}

bool UnavailableRemoteWork::OpenContainingFolder(const wxString&, wxString& reason)
{
    return Unavailable(reason);
}
