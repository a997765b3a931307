#include "Net/forms/RemoteRelativePath.h"

#include <wx/tokenzr.h>

namespace orv {
namespace {

void GoUp(wxString& path)
{
    const size_t slash = path.rfind('/');
    if (slash != wxString::npos)
        path.Truncate(slash);
}

} // namespace

wxString ParseRelativePath(const wxString& base, const wxString& relative)
{
    // A folder written with its closing "/" ("/root/", as a listing names it) is the
    // same folder: its first ".." goes to its parent.
    wxString result = base;
    while (result.length() > 1 && result.EndsWith("/"))
        result.RemoveLast();
    wxStringTokenizer parts(relative, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        if (part == "..")
            GoUp(result);
        else if (part != ".")
            result += (result.EndsWith("/") ? "" : "/") + part;
    }
    if (result.empty() && base.StartsWith("/"))
        return "/";
    return result;
}

} // namespace orv
