/*
 * Converts between the filter text and rows of description and pattern, using string work alone
 * and keeping no state. Parsing splits the text at each "|", takes the fields two by two and cuts
 * the pattern off the label; composing trims the rows, drops incomplete ones and joins the rest.
 */
#include "dialogs/FilterListText.h"

namespace {

// An empty field in the middle is kept, so labels and patterns stay paired: "a||b" gives "a", ""
// and "b", while "a|" gives only "a".
std::vector<wxString> SplitFields(const wxString& text)
{
    std::vector<wxString> fields;
    if (text.empty())
        return fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        if (bar == wxString::npos) {
            if (start < text.length())
                fields.push_back(text.Mid(start));
            return fields;
        }
        fields.push_back(text.Mid(start, bar - start));
        start = bar + 1;
    }
}

// The composer writes "description (pattern)", and a pattern may hold a "(" of its
// own; other labels end their description at the last "(".
wxString DescriptionOfLabel(const wxString& label, const wxString& pattern)
{
    const wxString written = "(" + pattern + ")";
    // With label "Sources (x(1).c)" and pattern "x(1).c" the cut is at 16 - 8 = 8, giving
    // "Sources"; the last "(" would give "Sources (x".
    const int paren = !pattern.empty() && label.EndsWith(written)
                          ? static_cast<int>(label.length() - written.length())
                          : label.Find('(', true);
    if (paren == wxNOT_FOUND)
        return label;
    wxString description = label.Left(static_cast<size_t>(paren));
    description.Trim(true);
    return description;
}

} // namespace

std::vector<zdxFilterRow> ParseFilterText(const wxString& text)
{
    const std::vector<wxString> fields = SplitFields(text);
    std::vector<zdxFilterRow> rows;
    // With an odd number of fields the last label gets an empty pattern.
    for (size_t i = 0; i < fields.size(); i += 2) {
        const wxString pattern = i + 1 < fields.size() ? fields[i + 1] : wxString();
        rows.push_back({DescriptionOfLabel(fields[i], pattern), pattern});
    }
    return rows;
}

wxString ComposeFilterText(const std::vector<zdxFilterRow>& rows)
{
    wxString text;
    for (const zdxFilterRow& row : rows) {
        wxString description = row.description;
        description.Trim(true).Trim(false);
        wxString pattern = row.pattern;
        pattern.Trim(true).Trim(false);
        if (description.empty() || pattern.empty())
            continue;
        if (!text.empty())
            text += "|";
        text += description + " (" + pattern + ")|" + pattern;
    }
    return text;
}
