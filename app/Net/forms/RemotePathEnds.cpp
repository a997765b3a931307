/*
 * Adds, collapses or strips separators at the two ends of a path and leaves those in the middle
 * alone.
 */
#include "Net/forms/RemotePathEnds.h"

namespace orv {

wxString FixLeadingCharacter(const wxString& separator, const wxString& path)
{
    if (path.empty())
        return separator.empty() ? wxString("/") : separator;
    if (separator.empty())
        return path;
    const wxUniChar ch = separator[0];
    size_t run = 0;
    while (run < path.length() && path[run] == ch)
        ++run;
    return wxString(ch) + path.Mid(run);
}

wxString WithoutTrailingSlash(const wxString& path)
{
    wxString bare = path;
    // Stopping at one character keeps the root: "//" gives "/", and an empty path stays empty.
    while (bare.length() > 1 && bare.EndsWith("/"))
        bare.RemoveLast();
    return bare;
}

wxString FixTrailingCharacter(const wxString& separator, const wxString& path)
{
    if (path.empty())
        return separator.empty() ? wxString("/") : separator;
    // The separator is added only when missing, so a second call changes nothing.
    if (!separator.empty() && path.Last() != separator[0])
        return path + separator[0];
    return path;
}

wxString StripBoth(const wxString& text, wxUniChar ch)
{
    size_t start = 0;
    size_t end = text.length();
    while (start < end && text[start] == ch)
        ++start;
    // Stopping at start matters for a text made of ch alone: "///" moves start to 3 and gives an
    // empty text.
    while (end > start && text[end - 1] == ch)
        --end;
    return text.Mid(start, end - start);
}

} // namespace orv
