/*
 * Matches base as a lower-case prefix, then cuts the result from the original path.
 */
#include "common/StripBasePath.h"

namespace orv {

wxString StripBasePath(const wxString& base, const wxString& path)
{
    const wxString lowerBase = base.Lower();
    const wxString lowerPath = path.Lower();
    if (lowerPath.Find(lowerBase) != 0)
        return wxString();
    wxString relative;
    if (lowerPath == lowerBase || lowerPath == lowerBase + "\\")
        relative = ".\\";
    else
        relative = path.Mid(base.length() + 1);
    // Also shortens ".\" to "."; for base "C:\Data", "c:\data\Sub\" becomes "Sub\" and then "Sub".
    while (!relative.empty() && (relative.Last() == '\\' || relative.Last() == '/'))
        relative.RemoveLast();
    return relative;
}

} // namespace orv
