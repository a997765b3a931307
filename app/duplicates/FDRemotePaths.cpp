/*
 * Derives display names, folder names and escaped addresses from remote paths by plain text work,
 * with accounts looked up in the lists passed in.
 */
#include "duplicates/FDRemotePaths.h"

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
    // An id missing from accounts ends like a path without a record.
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

wxString EscapedRemotePath(const wxString& relative)
{
    // One pass over the input, so an added "%" is not escaped again: "a%b#" gives "a%25b%23".
    wxString out;
    for (const wxUniChar c : relative) {
        if (c == '%')
            out += "%25";
        else if (c == '#')
            out += "%23";
        else if (c == '?')
            out += "%3F";
        else
            out += c;
    }
    return out;
}
