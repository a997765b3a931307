/*
 * Rewrites names and ids by plain character replacement and removal; different names can therefore
 * come out the same, as a:b and a?b both give a_b.
 */
#include "Net/forms/RemoteNameTexts.h"

namespace orv {

wxString SanitizePathComponent(wxString text)
{
    for (wxString::iterator c = text.begin(); c != text.end(); ++c) {
        if (wxString("?|<>:\\/\"*").Find(*c) != wxNOT_FOUND)
            *c = '_';
    }
    return text;
}

wxString LocalNameOf(wxString remoteName)
{
    remoteName.Replace("/", "_");
    return remoteName;
}

wxString TrimCurlyBraces(const wxString& text)
{
    wxString trimmed = text;
    // The braces are searched for anywhere, but the ends are what goes: a{b} gives {b.
    if (text.Contains("{") && !trimmed.empty())
        trimmed.Remove(0, 1);
    if (text.Contains("}") && !trimmed.empty())
        trimmed.RemoveLast();
    return trimmed;
}

} // namespace orv
