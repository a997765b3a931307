#include "folderpane/model/AddressBarRules.h"

namespace {

// Where a remote path's folders start: after "scheme://server/".
size_t RemoteRootEnd(const wxString& path)
{
    const size_t scheme = path.find("://");
    if (scheme == wxString::npos)
        return 0;
    const size_t server = path.find('/', scheme + 3);
    return server == wxString::npos ? path.size() : server + 1;
}

} // namespace

wxString ParentFolderOf(const wxString& path)
{
    wxString rest = path;
    if (rest.EndsWith("/"))
        rest.RemoveLast();
    const size_t root = RemoteRootEnd(path);
    const size_t cut = rest.rfind('/');
    // The parent must keep the remote server and, locally, the root.
    if (cut == wxString::npos || rest.empty() || (root > 0 && cut + 1 < root))
        return wxString();
    return rest.Left(cut + 1);
}

wxString FolderDialogStart(int browseSetting, const wxString& boxPath, const wxString& lastUsed,
                           const wxString& home)
{
    if (browseSetting == 0 && !lastUsed.empty())
        return lastUsed;
    return boxPath.empty() ? home : boxPath;
}
