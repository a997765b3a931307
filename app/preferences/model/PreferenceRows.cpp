/*
 * Builds the table of preference controls once from PreferenceRows.def and answers lookups by
 * window id and the splitting of label texts.
 */
#include "preferences/model/PreferenceRows.h"

#include <wx/tokenzr.h>

const std::vector<PreferenceRow>& PreferenceRows()
{
    using K = PreferenceKind;
    using C = PreferenceConversion;
    using P = PreferencePlacement;
    // Each ZD_PREF line of the .def becomes one row, in file order; the vector is not changed
    // afterwards, so pointers to its rows stay valid.
    static const std::vector<PreferenceRow> rows = {
#define ZD_PREF(step, panel, place, id, label, kind, member, conversion, sessionRow, group,        \
                column, placement, gap)                                                            \
    {step,          panel,      place, id,     label,        K::kind, &zdConfig::member,           \
     C::conversion, sessionRow, group, column, P::placement, gap},
#include "preferences/model/PreferenceRows.def"
#undef ZD_PREF
    };
    return rows;
}

const PreferenceRow* FindPreferenceRow(int id)
{
    for (const PreferenceRow& row : PreferenceRows())
        if (row.id == id)
            return &row;
    return nullptr;
}

wxString PreferenceLabel(const PreferenceRow& row)
{
    return wxString::FromUTF8(row.label).BeforeFirst('|');
}

std::vector<wxString> PreferenceItems(const PreferenceRow& row)
{
    const wxString text = wxString::FromUTF8(row.label);
    if (!text.Contains("|"))
        return {};
    std::vector<wxString> items;
    // "Mode|Fast|Slow" gives the items "Fast" and "Slow"; the escape character 0 turns off
    // escaping, so a backslash is kept.
    for (const wxString& item : wxSplit(text.AfterFirst('|'), '|', 0))
        items.push_back(item);
    return items;
}
