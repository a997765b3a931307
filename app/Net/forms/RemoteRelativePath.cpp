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
    wxString result = base;
    wxStringTokenizer parts(relative, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        if (part == "..")
            GoUp(result);
        else if (part != ".")
            result += "/" + part;
    }
    if (result.empty() && base.StartsWith("/"))
        return "/";
    return result;
}

} // namespace orv
