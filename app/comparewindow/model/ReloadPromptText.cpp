/*
 * Cuts the path by character count, not at slashes, and appends the question.
 */
#include "comparewindow/model/ReloadPromptText.h"

#include <wx/intl.h>

namespace {

constexpr size_t kLineLength = 61;

} // namespace

wxString ReloadPromptText(const wxString& path)
{
    wxString text;
    for (size_t at = 0; at < path.length(); at += kLineLength) {
        // A path of 130 characters gives lines of 61, 61 and 8.
        if (at > 0)
            text += wxGetTranslation("\n");
        text += path.Mid(at, kLineLength);
    }
    text += "\n\n";
    text += _("has been changed by another application.\n\nDo you want to reload it?");
    return text;
}
