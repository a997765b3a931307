// Remote paths come from servers, dropped texts and typed URLs. Input: the remote
// path on the first line, a relative cache name on the second. Every byte is one
// character. The local cache path must stay inside its root and hold no
// credentials; an address refused for its user information gives no local path;
// nothing is created (noCreate).
#include "Net/forms/RemoteCachePath.h"
#include "Net/forms/RemoteListingFilter.h"
#include "files/RemotePathForms.h"
#include "files/UrlUserInfo.h"

#include <wx/tokenzr.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const char kRoot[] = "/zd-fuzz-cache/root";

void CheckRemotePath(bool condition)
{
    if (!condition)
        std::abort();
}

// The host part after the scheme's "://" (or a leading "//") holds no "@", and no
// later "//" part holds a password ("u:p@h").
bool WithoutUserInfo(const wxString& url)
{
    const size_t colon = url.find("://");
    const size_t slashes = url.StartsWith("//") ? 0 : colon == wxString::npos ? colon : colon + 1;
    if (slashes == wxString::npos)
        return true;
    const size_t end = url.find_first_of("/?#", slashes + 2);
    if (url.substr(slashes + 2, end == wxString::npos ? wxString::npos : end - slashes - 2)
            .Find('@') != wxNOT_FOUND)
        return false;
    for (size_t next = url.find("//", slashes + 2); next != wxString::npos;
         next = url.find("//", next + 1)) {
        const wxString part = url.Mid(next + 2).BeforeFirst('/');
        const size_t at = part.rfind('@');
        if (at != wxString::npos && at + 1 < part.length() && part.Left(at).Contains(":"))
            return false;
    }
    return true;
}

void CheckUserInfo(const wxString& path)
{
    const wxString stripped = StripUrlUserInfo(path);
    CheckRemotePath(stripped.empty() == (IsAmbiguousUrl(path) || path.empty()));
    CheckRemotePath(WithoutUserInfo(stripped));
    CheckRemotePath(StripUrlUserInfo(stripped) == stripped);
    wxString dropped = path;
    RemoveFTPTrashFromPath(dropped);
    CheckRemotePath(dropped == path || WithoutUserInfo(dropped));
}

void CheckCachePath(const wxString& path, const wxString& relative, bool folderOnly)
{
    for (const wxString& rel : {wxString(), relative}) {
        wxString local = kRoot;
        UpdateFTPPath(path.wc_str(), &local, rel, true, folderOnly);
        if (IsAmbiguousUrl(wxString(path.wc_str()), true))
            CheckRemotePath(local.empty());
        if (local.empty() || local == kRoot) // refused, or no remote form: untouched
            continue;
        CheckRemotePath(local.StartsWith(wxString(kRoot) + "/"));
        const wxString rest = local.Mid(sizeof kRoot);
        CheckRemotePath(!rest.StartsWith("/"));
        for (const wxString& part : wxSplit(rest, '/', '\0'))
            CheckRemotePath(part != "." && part != "..");
        if (rel.empty() && rest.Contains("/")) // the host folder, then the name
            CheckRemotePath(rest.BeforeFirst('/').Find('@') == wxNOT_FOUND);
    }
    UpdateFTPPath(path.wc_str(), nullptr, relative, true, folderOnly);
}

void CheckSplitting(const wxString& path)
{
    for (int capacity = 1; capacity <= 6; ++capacity) {
        std::unique_ptr<wchar_t[]> first(new wchar_t[capacity]);
        std::unique_ptr<wchar_t[]> second(new wchar_t[capacity]);
        ZD_FTPSplitPath(path.wc_str(), first.get(), capacity, second.get(), capacity);
    }
    int found = 0, atRoot = 0;
    const wxString parent = GetFTPParent(path.wc_str(), found, atRoot);
    CheckRemotePath(parent.length() == wxString(path.wc_str()).length()); // a C text ends at a zero
    wxString dragged;
    unsigned char mode = 0;
    IsFTPStringDaD(path.wc_str(), dragged, mode);

    wxString root = kRoot, folder, name;
    if (GetPathAndNameFromFTPLocal(path, root, folder, name, false))
        CheckRemotePath(path.StartsWith(root + "/"));
    GetPathAndNameFromFTPLocal(path, root, folder, name, true);
    wxString latest;
    GetLatestLocalFTPDir(path, latest);

    const FTPListingFolder listing = GetFTPListingFolder(path);
    PlaceInFTPListingFolder(listing, path.AfterFirst('/'), path.AfterLast('/'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const wxString input(bytes.data(), wxConvISO8859_1, bytes.size());
    const wxString path = input.BeforeFirst('\n');
    const wxString relative = input.AfterFirst('\n').BeforeFirst('\n');
    CheckUserInfo(path);
    CheckCachePath(path, relative, size > 0 && (data[0] & 1));
    CheckSplitting(path);
    return 0;
}
