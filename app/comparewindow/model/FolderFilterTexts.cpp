#include "comparewindow/model/FolderFilterTexts.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

wxString NormalisedIgnoreFilter(const wxString& text)
{
    wxString joined;
    wxStringTokenizer entries(text, ";", wxTOKEN_STRTOK);
    while (entries.HasMoreTokens()) {
        if (!joined.empty())
            joined += ";";
        joined += entries.GetNextToken();
    }
    return joined;
}

wxString FolderFiltersStatusText(const FolderFilterState& state)
{
    if (state.mode != 1 && state.mode != 2 && state.mode != 7)
        return wxString();
    const bool hide = state.hideBits > 0;
    const bool ignore = !state.ignoreFilter.empty();
    const bool match = !state.matchFilter.empty();
    if (!hide && !ignore && !match && !state.ignoreTimestamps)
        return wxString();
    wxString letters;
    auto add = [&letters](bool on, const char* letter) {
        if (!on)
            return;
        if (!letters.empty())
            letters += " | ";
        letters += letter;
    };
    add(hide, "H");
    add(ignore, "I");
    add(match, "M");
    // The timestamp option counts only where the basic method reads the times.
    add(state.ignoreTimestamps && state.compareMethod == 0, "T");
    return _("Active Filters:") + letters;
}
