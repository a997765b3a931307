#include "Net/forms/RemoteCachePath.h"

#include "files/FolderCreation.h"
#include "files/PathEnds.h"
#include "files/UrlUserInfo.h"

#include <wx/tokenzr.h>

namespace {

const int kPrivateFolder = 0700;

// True when local names something below root (root itself included) that no
// component can lead out of.
bool StaysInside(const wxString& root, const wxString& local)
{
    const wxString base = AddRemoveSlashes(root, 1, 0);
    if (!local.StartsWith(base) || local.find(wxUniChar(0)) != wxString::npos)
        return false;
    const wxString rest = local.Mid(base.length());
    if (rest.StartsWith("/"))
        return false;
    for (const wxString& part : wxSplit(rest, '/', '\0'))
        if (part == "." || part == "..")
            return false;
    return true;
}

struct RemoteParts
{
    wxString scheme;      // such as "ftp:"
    wxString hostFolders; // such as "host/dir"
    wxString name;
};

// At the scheme's "//" (not a later one), so that every host keeps its files below
// its own folder: ftp://hostA//hostB/f is not ftp://hostB/f.
bool Split(const wxString& path, RemoteParts& parts)
{
    const wxString work = AddRemoveSlashes(path, 0, 0);
    const size_t slash = work.rfind('/');
    if (slash == wxString::npos)
        return false;
    const wxString head = work.Left(slash);
    const size_t slashes = AuthoritySlashes(head);
    if (slashes == wxString::npos)
        return false;
    parts.scheme = head.Left(slashes);
    parts.hostFolders = head.Mid(slashes + 2);
    parts.name = work.Mid(slash + 1);
    return true;
}

// parts come from the path without user information.
wxString LocalCopy(const RemoteParts& parts, const wxString& root, const wxString& relative,
                   bool noCreate, bool folderOnly)
{
    wxString local = AddRemoveSlashes(root, 1, 0);
    if (!relative.empty())
        return local + AddRemoveSlashes(relative, 0, 1);
    wxString below = parts.hostFolders;
    if (noCreate)
        below.Replace("\\", "/");
    while (below.Replace("//", "/") > 0) {
    }
    local = AddRemoveSlashes(local + below, 1, 0);
    return folderOnly ? local : local + parts.name;
}

} // namespace

wxString UpdateFTPPath(const wchar_t* path, wxString* localRoot, const wxString& relative,
                       bool noCreate, bool folderOnly)
{
    if (!path)
        return wxString();
    const wxString text(path);
    if (IsAmbiguousUrl(text, true)) {
        // A password could end up in a folder name: nothing of it is kept.
        if (localRoot)
            localRoot->clear();
        ReportAmbiguousUrl();
        return wxString();
    }
    RemoteParts parts, stripped;
    if (!Split(text, parts) || !Split(StripUrlUserInfo(text, true), stripped))
        return text;
    if (localRoot) {
        const wxString root = *localRoot;
        const wxString local = LocalCopy(stripped, root, relative, noCreate, folderOnly);
        localRoot->clear();
        if (!root.empty() && StaysInside(root, local)) {
            if (relative.empty() && !noCreate)
                make_redir(local.BeforeLast('/').Append('/').wc_str(), kPrivateFolder);
            *localRoot = local;
        }
    }
    wxString remote = parts.scheme + "//" + parts.hostFolders + "/" + parts.name;
    remote.Replace("\\", "/");
    return remote;
}
